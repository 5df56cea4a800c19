/*
 * Builds one row of a ranking, fills it with a contestant's data and can slide it to another
 * rank's height. Create fixes the resting place from the row's index, and UpdateEntry rewrites the
 * contents without moving the row. AnimateEntry returns the row home when the slide ends, so the
 * caller has to write the new standings into the rows afterwards.
 */
#include "events/panels/competitive/BlitzBattleEntryController.h"

#include <cmath>

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "events/competitive/LiveEventContestant.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/panels/PlayerAvatarController.h"
#include "meta/panels/SeededAvatarController.h"

namespace {

using W = MenuWidgets;
constexpr engine::Color kPlayerRow{1.0f, 0.87f, 0.55f, 1};
constexpr engine::Color kBotRow{0.86f, 0.84f, 0.80f, 1};
constexpr engine::Color kGold{1.0f, 0.80f, 0.20f, 1};
constexpr float kRowHeight = 128;
constexpr float kRowFont = 38;

}  // namespace

BlitzBattleEntryController* BlitzBattleEntryController::Create(engine::GameObject* parent, float width, int row) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  // Rows 0 to 4 rest at 288, 144, 0, -144 and -288.
  const float y = kTopRowY - static_cast<float>(row) * ENTRY_SPAN;
  engine::GameObject* go = W::Panel("BlitzBattleEntry", parent, {width, kRowHeight}, kBotRow, {0, y});
  auto* entry = go->AddComponent<BlitzBattleEntryController>();
  entry->EntryImage = go->GetComponent<engine::Image>();
  entry->MedalIcon = W::Panel("Medal", go, {84, 84}, kGold, {-width / 2 + 60, 0});
  entry->RankText = W::Label("Rank", go, "1", {-width / 2 + 60, 0}, {100, kRowHeight}, kRowFont, colours.darkText);
  entry->SeededAvatar = SeededAvatarController::Create(go, kRowHeight - 16, -width / 2 + 170);
  // Both avatars take the same place; UpdateEntry switches between them by whether the row is the
  // player's.
  entry->PlayerAvatar = PlayerAvatarController::Create(go, kRowHeight - 16, -width / 2 + 170);
  entry->PlayerAvatar->gameObject()->SetActive(false);
  const float nameLeft = -width / 2 + 250;
  entry->NameText = W::Label("Name", go, Localization::GetTranslation("You"),
                             {nameLeft + NAME_TEXT_WIDTH_EXTENDED / 2, 0}, {NAME_TEXT_WIDTH_EXTENDED, kRowHeight},
                             kRowFont, colours.darkText);
  entry->RewardButton = W::Panel("RewardButton", go, {90, 90}, colours.red, {width / 2 - 200, 0});
  entry->ProgressText = W::Label("Progress", go, "0", {width / 2 - 80, 0}, {140, kRowHeight}, kRowFont,
                                 colours.darkText);
  return entry;
}

void BlitzBattleEntryController::UpdateEntry(int Rank, const std::string& Name, int Progress) {
  if (!RankText || !NameText || !ProgressText || !EntryImage) return;
  RankText->SetText(std::to_string(Rank + 1));
  if (MedalIcon) MedalIcon->SetActive(Rank == 0);
  // The player is recognised by a reserved name, which is replaced below by the translated "You".
  const bool player = Name == LiveEventContestant::PLAYER_HANDLER;
  if (SeededAvatar) {
    SeededAvatar->gameObject()->SetActive(!player);
    if (!player) SeededAvatar->UpdateAvatar(Name);
  }
  if (PlayerAvatar) {
    PlayerAvatar->gameObject()->SetActive(player);
    if (player) PlayerAvatar->UpdateAvatar();
  }
  NameText->SetText(player ? Localization::GetTranslation("You") : Name);
  // The first row's name is narrower to clear the reward control. In a row 820 wide the name
  // starts at -160 and the control at 165: a width of 256 ends at 96, while 360 would end at 200.
  const float width = Rank == 0 ? NAME_TEXT_WIDTH_REGULAR : NAME_TEXT_WIDTH_EXTENDED;
  engine::RectTransform* name = engine::RectTransform::Of(NameText->gameObject());
  // Positions refer to the label's centre, so the left edge is worked out first and kept. Going
  // from 360 to 256 wide, the centre moves from 20 to -32 and the edge stays at -160.
  const float left = name->anchoredPosition().x - name->sizeDelta().x / 2;
  name->SetSizeDeltaAndAnchoredPosition({width, name->sizeDelta().y}, {left + width / 2, name->anchoredPosition().y});
  if (RewardButton) RewardButton->SetActive(Rank == 0);
  ProgressText->SetText(std::to_string(Progress));
  EntryImage->SetColor(player ? kPlayerRow : kBotRow);
}

void BlitzBattleEntryController::AnimateEntry(int Rank, int OldProgress, int NewProgress, float Duration) {
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  // The row must be at rest here: called during an earlier slide, this would take a halfway point
  // for home.
  const engine::Vector2 home = rect->anchoredPosition();
  engine::Ref<engine::RectTransform> moving = rect;
  // Only y is driven. A row resting at -144 that goes to rank 1 slides up to 144.
  engine::Tweens::To([moving] { return moving ? moving->anchoredPosition().y : 0.f; },
                     [moving](float y) {
                       if (moving) moving->SetAnchoredPosition({moving->anchoredPosition().x, y});
                     },
                     kTopRowY - static_cast<float>(Rank) * ENTRY_SPAN, Duration)
      ->SetTarget(rect)
      ->OnComplete([moving, home] {
        if (moving) moving->SetAnchoredPosition(home);
      });
  if (RewardButton) RewardButton->SetActive(Rank == 0);
  engine::Ref<engine::Text> text = ProgressText;
  // The count shares the slide's target, so killing the tweens of the row's rect ends both.
  engine::Tweens::Float(static_cast<float>(OldProgress), static_cast<float>(NewProgress), Duration, [text](float v) {
    if (text) text->SetText(std::to_string(static_cast<int>(std::lround(v))));
  })->SetTarget(rect);
}
