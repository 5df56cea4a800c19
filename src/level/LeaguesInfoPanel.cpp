/*
 * Builds the league ladder panel and plays the player's arrival on the current league when it
 * opens. Make creates the widgets once and leaves them hidden; ToggleLeaguesInfoPanel fills in the
 * texts, shows the root and hands over to AnimateLeaguesInfoPanel, which sets the badges and
 * slides the markers up one step. A scheduled call to OnLadderArrived finishes the sequence. The
 * gift buttons lead to ShowGiftInfo, which reuses a single bubble for all leagues. The per-league
 * widget vectors share one index, the league number, and the methods rely on that.
 */
#include "level/LeaguesInfoPanel.h"

#include <algorithm>
#include <string>

#include "core/HapticTypes.h"
#include "core/Localization.h"
#include "core/UtilsVibrate.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/util/TextFormat.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/LeaguesManager.h"

using engine::GameObject;
using W = PanelWidgets;
using Utils = LeagueLeaderboardUtils;

namespace {

constexpr engine::Vector2 kBoxSize{980, 1500};
constexpr engine::Vector2 kIconSize{140, 140};
constexpr float kLadderX = -280, kLadderBottom = -560, kTextX = 190, kTextWidth = 540;
constexpr float kBubbleHeight = 150, kBubbleRise = 120;
constexpr engine::Color kCheck{0.10f, 0.50f, 0.22f, 1};
constexpr engine::Color kBubble{1, 1, 1, 1};
// The first two texts are used as they are; the third takes the promotion cap and the fourth the
// remain cap of the current league.
constexpr const char* kDescriptionKeys[] = {"Leagues_V3_Description_0", "Leagues_V3_Description_1",
                                            "Leagues_V3_Description_2", "Leagues_V3_Description_3"};

// If the pattern can't be formatted, the raw translation is returned, so the line still shows some
// text.
std::string Formatted(const char* key, int value) {
  const std::string pattern = Localization::GetTranslation(key, false);
  return engine::TextFormat::Format(pattern, {std::to_string(value)}).value_or(pattern);
}

// League 0 sits at -560 and each higher league one step further up. A league of -1 is a valid
// argument too and gives the spot one step below the ladder, where the markers start for league 0.
float LadderY(int league) { return kLadderBottom + LeaguesInfoPanel::kStep * static_cast<float>(league); }

}  // namespace

// Returns the panel hidden, with icons, badges and gift contents still to be set; the state that
// depends on the league is filled in at each opening.
LeaguesInfoPanel* LeaguesInfoPanel::Make(GameObject* canvas) {
  const auto& palette = PanelStyle::palette;
  const auto& sizes = PanelStyle::spacing;
  GameObject* root = W::Fill("LeaguesInfoPanel", canvas, palette.blocker);
  auto* panel = root->AddComponent<LeaguesInfoPanel>();
  panel->LeaguesInfoPanelRoot = root;
  GameObject* box = W::Frame("Box", root, kBoxSize, palette.card, Localization::GetTranslation("Leagues", false),
                             palette.gold);
  for (int i = 0; i < 4; ++i) {
    // The four lines are centred at 420, 160, -100 and -360, leaving a gap of 20 between boxes 240
    // high.
    const float y = 420 - 260 * static_cast<float>(i);
    GameObject* line = W::Box("Description" + std::to_string(i), box, {kTextWidth, 240}, {kTextX, y});
    panel->InfoPanelDescriptions.emplace_back(line);
    panel->InfoPanelDescriptionTexts.emplace_back(
        W::Label("Text", line, "", {}, {kTextWidth, 240}, sizes.smallFont, palette.text));
  }
  // The callbacks hold this Ref by value and test it before use, rather than capturing the raw
  // panel pointer.
  engine::Ref<LeaguesInfoPanel> self = panel;
  // One pass per league appends to each vector, so entry i belongs to league i throughout. Both
  // kinds of lock are created at the same spot, and AnimateLeaguesInfoPanel later picks at most
  // one of them.
  for (int i = 0; i < LeaguesManager::kLeagues; ++i) {
    const float y = LadderY(i);
    panel->LeagueIcons.emplace_back(W::Picture("League" + std::to_string(i), box, kIconSize, {kLadderX, y}, ""));
    GameObject* lock = W::Picture("Unlock" + std::to_string(i), box, {50, 50}, {kLadderX + 60, y - 50}, "LockGrey")
                           ->gameObject();
    panel->UnlockBadges.emplace_back(lock);
    GameObject* lockV2 = W::Picture("UnlockV2" + std::to_string(i), box, {50, 50}, {kLadderX + 60, y - 50}, "LockGold")
                             ->gameObject();
    panel->UnlockBadgesV2.emplace_back(lockV2);
    // The button captures i by value, so each one asks for its own league's gift after the loop
    // has ended.
    engine::Button* gift = W::Button("Gift" + std::to_string(i), box, "", {kLadderX + 140, y}, {80, 80}, palette.coin,
                                     [self, i] {
                                       if (self) self->ShowGiftInfo(i);
                                     });
    W::Picture("Icon", gift->gameObject(), {60, 60}, {}, "QuestGiftPinkBox");
    panel->GiftInfoButtons.emplace_back(gift->gameObject());
    panel->CheckBadges.emplace_back(W::Panel("Check" + std::to_string(i), box, {50, 50}, kCheck, {kLadderX - 60, y - 50}));
  }
  // It is 30 larger than an icon, leaving a border of 15 on each side. As it is created after the
  // icons, it has to be moved to the front of the sibling order to be drawn behind them.
  panel->HighlightIndicator = W::Panel("Highlight", box, {kIconSize.x + 30, kIconSize.y + 30}, palette.marker,
                                       {kLadderX, kLadderBottom});
  panel->HighlightIndicator->transform().SetAsFirstSibling();
  panel->InfoAvatarIndicator = W::Picture("Avatar", box, {90, 90}, {kLadderX - 150, kLadderBottom}, "AvatarBlueCircle")
                                   ->gameObject();
  W::Button("Close", box, Localization::GetTranslation("Close", false), {kTextX, -kBoxSize.y / 2 + 100}, {300, 110},
            palette.red, [self] {
              if (self) self->ToggleLeaguesInfoPanel(false);
            });

  // The gift bubble over the whole panel: a tap anywhere closes it.
  engine::Button* closer = W::Button("GiftInfo", root, "", {}, {1, 1}, palette.clear, [self] {
                                       if (self && self->GiftInfoPanel) self->GiftInfoPanel->SetActive(false);
                                     });
  W::Stretch(closer->gameObject());
  panel->GiftInfoPanel = closer->gameObject();
  // This small parent is what ShowGiftInfo moves to the tapped button; the bubble hangs from it,
  // 120 higher, and follows along.
  panel->GiftInfoBubbleParent = W::Box("BubbleParent", closer->gameObject(), {10, 10});
  panel->RewardInfoBubble = W::Panel("Bubble", panel->GiftInfoBubbleParent.Get(), {kBubbleMargin + 2 * kBubbleCell, kBubbleHeight},
                                     kBubble, {0, kBubbleRise});
  GameObject* bubble = panel->RewardInfoBubble.Get();
  GameObject* item = W::Box("Item", bubble, {kBubbleCell, kBubbleHeight}, {-kBubbleCell / 2, 0});
  panel->InfoRewardIcon = W::Picture("Icon", item, {80, 80}, {0, 20}, "");
  panel->InfoRewardText = W::Label("Amount", item, "", {0, -45}, {kBubbleCell, 50}, sizes.smallFont, palette.darkText);
  GameObject* coins = W::Box("Coins", bubble, {kBubbleCell, kBubbleHeight}, {kBubbleCell / 2, 0});
  W::Picture("Icon", coins, {80, 80}, {0, 20}, "CoinYellowCircle");
  panel->InfoRewardCoinsText = W::Label("Coins", coins, "", {0, -45}, {kBubbleCell, 50}, sizes.smallFont, palette.darkText);
  // The order matters: ShowGiftInfo treats entry 0 as the item and entry 1 as the coins.
  panel->RewardParents = {item, coins};
  panel->GiftInfoPanel->SetActive(false);
  root->SetActive(false);
  return panel;
}

// The clamp keeps the result usable as an index into the per-league tables, and a missing manager
// counts as the bottom league.
int LeaguesInfoPanel::League() const {
  const LeaguesManager* leagues = LeaguesManager::Instance();
  return leagues ? std::clamp(leagues->GetCurrentLeague(), 0, LeaguesManager::kLeagues - 1) : 0;
}

bool LeaguesInfoPanel::shown() const { return LeaguesInfoPanelRoot && LeaguesInfoPanelRoot->activeSelf(); }

// Closing just hides the root. Opening refreshes the texts first, since the league and its caps
// may have changed since the last time.
void LeaguesInfoPanel::ToggleLeaguesInfoPanel(bool active) {
  if (!LeaguesInfoPanelRoot) return;
  if (!active) {
    LeaguesInfoPanelRoot->SetActive(false);
    return;
  }
  const int league = League();
  const size_t l = static_cast<size_t>(league);
  const std::string texts[] = {Localization::GetTranslation(kDescriptionKeys[0], false),
                               Localization::GetTranslation(kDescriptionKeys[1], false),
                               Formatted(kDescriptionKeys[2], LeaguesManager::PromoteCap[l]),
                               Formatted(kDescriptionKeys[3], LeaguesManager::RemainCap[l])};
  for (size_t i = 0; i < InfoPanelDescriptionTexts.size() && i < 4; ++i) {
    if (InfoPanelDescriptionTexts[i]) InfoPanelDescriptionTexts[i]->SetText(texts[i]);
  }
  // No promotion out of the top league, no demotion out of the bottom one.
  if (InfoPanelDescriptions.size() == 4) {
    InfoPanelDescriptions[2]->SetActive(league != LeaguesManager::kLeagues - 1);
    InfoPanelDescriptions[3]->SetActive(league != 0);
  }
  // The bubble may still be marked active from an earlier opening, so it is closed before the root
  // is shown again.
  if (GiftInfoPanel) GiftInfoPanel->SetActive(false);
  LeaguesInfoPanelRoot->SetActive(true);
  AnimateLeaguesInfoPanel();
}

// Sets each league's badges from the current state, then replays the climb from the step below,
// whether or not the league has changed since the last opening.
void LeaguesInfoPanel::AnimateLeaguesInfoPanel() {
  const int league = League();
  const bool v2 = ABTestManager::LeaguesConfig.LeaguesV2;
  const LeaguesManager* leagues = LeaguesManager::Instance();
  for (int i = 0; i < static_cast<int>(LeagueIcons.size()); ++i) {
    const size_t k = static_cast<size_t>(i);
    if (LeagueIcons[k] && leagues) LeagueIcons[k]->SetSprite(leagues->GetLeagueIcon(i));
    // Leagues above the current one show a lock, the grey one under the old rules and the gold one
    // under V2; the current league and those below show none.
    if (k < UnlockBadges.size()) UnlockBadges[k]->SetActive(i > league && !v2);
    if (k < UnlockBadgesV2.size()) UnlockBadgesV2[k]->SetActive(i > league && v2);
    // Gifts appear under the V2 rules alone, not for the bottom league and not once claimed.
    if (k < GiftInfoButtons.size()) GiftInfoButtons[k]->SetActive(v2 && i > 0 && !Utils::GiftClaimed(i));
    // The check for the league just below the current one is held back for OnLadderArrived. In
    // league 3, leagues 0 and 1 are checked at once and league 2 gets its check when the markers
    // arrive.
    if (k < CheckBadges.size()) CheckBadges[k]->SetActive(i < league - 1);
  }
  UtilsVibrate::Vibrate(HapticTypes::LightImpact);
  IsRewardClaimedStored = Utils::GiftClaimed(league);
  const float from = LadderY(league - 1), to = LadderY(league);
  for (const auto& indicator : {HighlightIndicator, InfoAvatarIndicator}) {
    if (!indicator) continue;
    engine::Transform& t = indicator->transform();
    // Put back to the start by hand, because the previous opening may have left the marker at its
    // target and the tween would then have no distance to cover. The x position is kept, as the
    // two markers stand in different columns.
    t.SetLocalPosition({t.localPosition().x, from, 0});
    engine::Tweens::MoveLocalY(t, to, kMoveTime)->SetEase(engine::Ease::InBack)->SetLink(indicator.Get());
  }
  // Drops an arrival still pending from an earlier opening; otherwise reopening quickly would run
  // it in the middle of the new slide.
  engine::Scheduler::CancelAll(this);
  engine::Scheduler::After(kMoveTime, [this, league] { OnLadderArrived(league); }, this);
}

void LeaguesInfoPanel::OnLadderArrived(int league) {
  const size_t l = static_cast<size_t>(league);
  if (l < LeagueIcons.size() && LeagueIcons[l]) {
    engine::Transform& icon = LeagueIcons[l]->transform();
    engine::Tweens::Scale(icon, kPulse, kPulseTime)->SetEase(engine::Ease::InQuad)->SetLink(icon.gameObject());
    // Delayed by the length of the first tween, so the icon grows fully before it shrinks back to
    // 1.
    engine::Tweens::Scale(icon, 1.0f, kPulseTime)->SetDelay(kPulseTime)->SetEase(engine::Ease::OutQuad)->SetLink(icon.gameObject());
  }
  // The league test comes first because l is unsigned: for league 0, l - 1 would wrap round to a
  // huge index instead of -1.
  if (league >= 1 && l - 1 < CheckBadges.size() && CheckBadges[l - 1]) {
    GameObject* check = CheckBadges[l - 1].Get();
    check->SetActive(true);
    // Starts from nothing, so that the tween to full size is seen as a pop; without this the check
    // would appear at its full size straight away.
    check->transform().SetLocalScale({0, 0, 1});
    engine::Tweens::Scale(check->transform(), 1.0f, kCheckTime)->SetLink(check);
  }
  UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
}

// Fills the shared bubble for one league and shows it last, once contents, width and position are
// set. The range check comes before the table reads, which use the league as an index.
void LeaguesInfoPanel::ShowGiftInfo(int league) {
  if (league < 0 || league >= LeaguesManager::kLeagues) {
    engine::Log::Warning("[Leagues] no gift to show for league " + std::to_string(league));
    return;
  }
  const size_t g = static_cast<size_t>(league);
  const int kind = LeaguesManager::LeaguesRewardTypes[g];
  const int amount = LeaguesManager::LeaguesRewardValues[g];
  const int coins = LeaguesManager::LeaguesCoins[g];
  if (InfoRewardIcon) InfoRewardIcon->SetSprite(kRewardSprites[static_cast<size_t>(kind)]);
  if (InfoRewardText) InfoRewardText->SetText("x" + std::to_string(amount));
  if (InfoRewardCoinsText) InfoRewardCoinsText->SetText(std::to_string(coins));
  // A reward with an amount and coins makes two cells, one with just coins makes a single cell.
  // The count drives both the cell offsets and the width of the bubble.
  const int cells = (amount > 0 ? 1 : 0) + (coins > 0 ? 1 : 0);
  if (RewardParents.size() == 2) {
    RewardParents[0]->SetActive(amount > 0);
    RewardParents[1]->SetActive(coins > 0);
    // One cell stands in the middle, two side by side.
    const float half = cells == 2 ? kBubbleCell / 2 : 0;
    RewardParents[0]->transform().SetLocalPosition({-half, 0, 0});
    RewardParents[1]->transform().SetLocalPosition({half, 0, 0});
  }
  if (RewardInfoBubble) {
    engine::RectTransform* rect = engine::RectTransform::Of(RewardInfoBubble.Get());
    rect->SetSizeDelta({kBubbleMargin + kBubbleCell * static_cast<float>(cells), rect->sizeDelta().y});
  }
  if (GiftInfoBubbleParent && g < GiftInfoButtons.size() && GiftInfoButtons[g]) {
    // The bubble's parent and the gift button have different parents, so the position is copied in
    // world space rather than as a local offset.
    GiftInfoBubbleParent->transform().SetPosition(GiftInfoButtons[g]->transform().position());
  }
  if (GiftInfoPanel) GiftInfoPanel->SetActive(true);
}
