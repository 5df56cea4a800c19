/*
 * Builds one leaderboard row and keeps it showing a contestant's position, badge, stars and prize.
 * Create lays out the widgets and stores references to them, and UpdateEntry fills them again
 * whenever PiggyRaceManager rebuilds the list. The background image carries most of the widgets,
 * so AnimateEntry can slide them in while the row itself keeps its place. A press on the reward
 * control goes back through ShowBubbleParent to the manager, which positions the shared bubble.
 */
#include "events/panels/competitive/PiggyRaceEntryController.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "events/competitive/LiveEventContestant.h"
#include "events/panels/competitive/PiggyRaceManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/panels/PlayerAvatarController.h"
#include "meta/panels/SeededAvatarController.h"

namespace {

using W = MenuWidgets;
constexpr engine::Color kPlayerRow{1.0f, 0.80f, 0.86f, 1};
constexpr engine::Color kBotRow{0.90f, 0.86f, 0.84f, 1};
constexpr engine::Color kCoin{1.0f, 0.78f, 0.18f, 1};
// Indexed by the zero-based position, so the table needs exactly one colour for each of the
// kMedals places.
constexpr engine::Color kMedalColours[PiggyRaceEntryController::kMedals] = {
    {1.0f, 0.80f, 0.20f, 1}, {0.78f, 0.80f, 0.84f, 1}, {0.80f, 0.52f, 0.30f, 1}};
constexpr float kRowFont = 32;

}  // namespace

PiggyRaceEntryController* PiggyRaceEntryController::Create(engine::GameObject* parent, float width, float y,
                                                           bool footer) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const float h = kRowHeight;
  // Offsets are measured from the row's centre. At a width of 840 the left edge is -420, which
  // puts the medal and rank at -375, the badge at -300, the name at -110, the stars at 90 and the
  // reward button at 300.
  engine::GameObject* row = W::Box(footer ? "FooterPlayerEntry" : "ContestantEntry", parent, {width, h}, {0, y});
  auto* entry = row->AddComponent<PiggyRaceEntryController>();
  entry->IsFooterEntry = footer;
  entry->RectTransform = engine::RectTransform::Of(row);
  engine::GameObject* image = W::Panel("EntryImage", row, {width, h - 6}, kBotRow);
  entry->EntryImage = image->GetComponent<engine::Image>();
  entry->MedalIcon = W::Panel("Medal", image, {h - 16, h - 16}, kMedalColours[0], {-width / 2 + 45, 0});
  entry->RankText = W::Label("Rank", image, "1", {-width / 2 + 45, 0}, {80, h}, kRowFont, colours.darkText);
  entry->SeededAvatar = SeededAvatarController::Create(image, h - 8, -width / 2 + 120);
  // Both badges occupy the same spot, so only one may be active at a time; UpdateEntry switches
  // them by contestant.
  entry->PlayerAvatar = PlayerAvatarController::Create(image, h - 8, -width / 2 + 120);
  entry->PlayerAvatar->gameObject()->SetActive(false);
  entry->NameText = W::Label("Name", image, "", {-width / 2 + 310, 0}, {300, h}, kRowFont, colours.darkText);
  entry->PlayerAvatar->AttachedPlayerNameText = entry->NameText;
  entry->ProgressText = W::Label("Stars", image, "0", {width / 2 - 330, 0}, {120, h}, kRowFont, colours.darkText);
  // The callback holds a Ref rather than the raw pointer, so a press after the row is gone does
  // nothing.
  engine::Ref<PiggyRaceEntryController> self = entry;
  entry->RewardButton = W::Button("RewardButton", image, "", {width / 2 - 120, 0}, {200, h - 14}, kCoin, [self] {
                          if (self) self->ShowBubbleParent();
                        })->gameObject();
  entry->RewardText = W::Label("Reward", entry->RewardButton.Get(), "0", {}, {200, h - 14}, kRowFont, colours.darkText);
  entry->FloatingLabel = W::Box("FloatingLabel", row, {140, h}, {width / 2 - 230, 0});
  entry->FloatingLabelText = W::Label("Text", entry->FloatingLabel.Get(), "", {}, {140, h}, kRowFont, colours.play);
  entry->FloatingLabel->SetActive(false);
  return entry;
}

void PiggyRaceEntryController::UpdateEntry(int position, const std::string& name, int stars, int reward) {
  // The required widgets are checked before anything is written, so a row is never left half
  // updated. Medal and badges are optional and checked separately.
  if (!RankText || !NameText || !ProgressText || !RewardText || !EntryImage) return;
  RankText->SetText(std::to_string(position + 1));
  if (MedalIcon) {
    // Position counts from zero: 0 shows rank 1 in the first medal colour, while 3 shows rank 4
    // without a medal.
    MedalIcon->SetActive(position < kMedals);
    if (position < kMedals) MedalIcon->GetComponent<engine::Image>()->SetColor(kMedalColours[position]);
  }
  const bool player = name == LiveEventContestant::PLAYER_HANDLER;
  if (SeededAvatar) {
    SeededAvatar->gameObject()->SetActive(!player);
    if (!player) SeededAvatar->UpdateAvatar(name);
  }
  if (PlayerAvatar) {
    PlayerAvatar->gameObject()->SetActive(player);
    if (player) PlayerAvatar->UpdateAvatar();
  }
  if (!player) NameText->SetText(name);  // the player's badge writes the player's name
  ProgressText->SetText(std::to_string(stars));
  RewardText->SetText(std::to_string(reward));
  EntryImage->SetColor(player ? kPlayerRow : kBotRow);
}

// Shifts the image right by its own width, then after the delay eases it back to x = 0 in half a
// second, overshooting slightly. The caller staggers the rows through the delay.
void PiggyRaceEntryController::AnimateEntry(float delay) {
  if (!EntryImage) return;
  engine::RectTransform* rect = engine::RectTransform::Of(EntryImage->gameObject());
  rect->SetAnchoredPosition({rect->sizeDelta().x, rect->anchoredPosition().y});
  engine::Ref<engine::GameObject> image = EntryImage->gameObject();
  engine::Scheduler::After(delay, [image] {
    if (image) engine::Tweens::MoveLocalX(image->transform(), 0, 0.5f)->SetEase(engine::Ease::OutBack);
  }, this);
}

void PiggyRaceEntryController::ShowFloatingLabel(int value) {
  if (!FloatingLabel || !FloatingLabelText) return;
  FloatingLabelText->SetText("+" + std::to_string(value));
  FloatingLabel->SetActive(true);
  engine::Ref<engine::GameObject> label = FloatingLabel;
  engine::Scheduler::After(kFloatingLabelSeconds, [label] {
    if (label) label->SetActive(false);
  }, this);
}

void PiggyRaceEntryController::ShowBubbleParent() {
  if (PiggyRaceManager* manager = PiggyRaceManager::Instance()) {
    // The manager finds the row by comparing this rect pointer with its list, and places the
    // bubble next to the button.
    manager->ShowBubbleParent(RectTransform.Get(), RewardButton.Get(), IsFooterEntry);
  }
}
