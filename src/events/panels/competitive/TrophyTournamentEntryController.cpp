/*
 * Draws one contestant's row, which can change hands between a bot and the player. Create
 * therefore builds the widgets of both kinds on the same spots, and UpdateEntry picks among them
 * from the name it is given, so rows stay in place while their contents change. A press on the
 * gift hands the row itself to the TrophyTournamentManager, which works out the place.
 * AnimateEntry moves the row only and leaves its contents alone.
 */
#include "events/panels/competitive/TrophyTournamentEntryController.h"

#include <algorithm>

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/Button.h"
#include "events/competitive/LiveEventContestant.h"
#include "events/panels/competitive/TrophyTournamentManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/panels/PlayerAvatarController.h"
#include "meta/panels/SeededAvatarController.h"

namespace {

using W = MenuWidgets;
constexpr engine::Color kPlayerRow{1.0f, 0.87f, 0.55f, 1};
constexpr engine::Color kBotRow{0.86f, 0.84f, 0.80f, 1};
constexpr float kRowFont = 34;

}  // namespace

TrophyTournamentEntryController* TrophyTournamentEntryController::Create(engine::GameObject* parent, float width,
                                                                          float height, float y, bool footer) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  engine::GameObject* row = W::Sprite(footer ? "FooterPlayerEntry" : "ContestantEntry", parent, {width, height - 6},
                                      {0, y}, EntrySprites[0], kBotRow);
  auto* entry = row->AddComponent<TrophyTournamentEntryController>();
  entry->IsFooterEntry = footer;
  entry->EntryImage = row->GetComponent<engine::Image>();
  // The medal shares the number's spot; UpdateEntry hides the medal past third place, while the
  // number stays active.
  entry->MedalIcon = W::Picture("Medal", row, {height - 16, height - 16}, {-width / 2 + 50, 0}, MedalSprites[0]);
  entry->RankText = W::Label("Rank", row, "1", {-width / 2 + 50, 0}, {90, height}, kRowFont, colours.darkText);
  entry->SeededAvatar = SeededAvatarController::Create(row, height - 8, -width / 2 + 130);
  entry->PlayerAvatar = PlayerAvatarController::Create(row, height - 8, -width / 2 + 130);
  entry->PlayerAvatar->gameObject()->SetActive(false);
  entry->NameText = W::Label("Name", row, "", {-width / 2 + 330, 0}, {320, height}, kRowFont, colours.darkText);
  engine::Ref<TrophyTournamentEntryController> self = entry;
  entry->RewardButton = W::Button("RewardButton", row, "", {width / 2 - 190, 0}, {height - 14, height - 14},
                                  engine::Color{1, 1, 1, 1}, [self] {
                                    TrophyTournamentManager* manager = TrophyTournamentManager::Instance();
                                    if (self && manager) manager->ShowBubbleParent(*self);
                                  })->gameObject();
  W::Skin(entry->RewardButton.Get(), RewardSprites[0]);
  entry->ProgressText = W::Label("Progress", row, "0", {width / 2 - 70, 0}, {120, height}, kRowFont, colours.darkText);
  return entry;
}

void TrophyTournamentEntryController::UpdateEntry(int rank, const std::string& name, int progress, int rewardSkin) {
  // These four are needed together, so a row lacking one is left as it was instead of being half
  // updated. The other widgets are tested one by one.
  if (!RankText || !NameText || !ProgressText || !EntryImage) return;
  // rank counts from 0, so the leader's row reads 1.
  RankText->SetText(std::to_string(rank + 1));
  if (MedalIcon) {
    // The range test must come before the cast below, since a negative rank would turn into a huge
    // index.
    const bool medal = rank >= 0 && rank < kMedals;
    MedalIcon->gameObject()->SetActive(medal);
    if (medal) MedalIcon->SetSprite(MedalSprites[static_cast<size_t>(rank)]);
  }
  const bool player = name == LiveEventContestant::PLAYER_HANDLER;
  NameText->SetText(player ? Localization::GetTranslation("You") : name);
  if (SeededAvatar) {
    SeededAvatar->gameObject()->SetActive(!player);
    if (!player) SeededAvatar->UpdateAvatar(name);
  }
  if (PlayerAvatar) {
    PlayerAvatar->gameObject()->SetActive(player);
    if (player) PlayerAvatar->UpdateAvatar();
  }
  if (RewardButton) {
    const bool rewarded = rewardSkin >= 0;
    RewardButton->SetActive(rewarded);
    if (rewarded) {
      // Skins past the last picture use the last one: skin 6 gives min(6, 3) = 3. A negative skin
      // never reaches the cast, as rewarded is false for it.
      const size_t skin = std::min(static_cast<size_t>(rewardSkin), RewardSprites.size() - 1);
      RewardButton->GetComponent<engine::Image>()->SetSprite(RewardSprites[skin]);
    }
  }
  ProgressText->SetText(std::to_string(progress));
  // Art and tint are set in both cases because the row may have shown the other kind of contestant
  // before.
  EntryImage->SetSprite(EntrySprites[player ? 1 : 0]);
  EntryImage->SetColor(player ? kPlayerRow : kBotRow);
}

void TrophyTournamentEntryController::AnimateEntry(float delay) {
  if (!EntryImage) return;
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  // Read before the shift, since the tween has to bring the row back to this x.
  const engine::Vector2 home = rect->anchoredPosition();
  rect->SetAnchoredPosition({home.x + rect->sizeDelta().x, home.y});
  engine::Ref<engine::GameObject> row = gameObject();
  engine::Scheduler::After(delay, [row, home] {
    // The row may be gone by the time the delay has passed.
    if (!row) return;
    engine::Tweens::MoveLocalX(row->transform(), home.x, 0.5f)->SetEase(engine::Ease::OutBack);
  }, this);
}
