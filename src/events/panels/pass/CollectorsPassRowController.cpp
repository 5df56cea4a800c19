/*
 * Draws one tier row of the pass and pays out its two rewards. UpdateRow compares the row with the
 * tier reached and sets fill, sprites, claim buttons and checkmarks from that. It also stores
 * RowIndex, CurrentTier and the two reward copies that Claim and the bubble methods use later, so
 * a row must be drawn before it is pressed. The claimed flags are read anew through Utils::GetTier
 * by the draw, the claim and the tier bubble; drawn_ only remembers the last look.
 */
#include "events/panels/pass/CollectorsPassRowController.h"

#include "core/Nimbrel.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/PrefDate.h"
#include "engine/util/TextFormat.h"
#include "events/pass/CollectorsPassUtils.h"
#include "events/panels/pass/CollectorsPassManager.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/GrantJournal.h"

using Utils = CollectorsPassUtils;

namespace {

constexpr engine::LogTag kLogTag{"CollectorsPass"};

// An empty ref is skipped, so a row built without some part still draws, and SetActive runs only
// when the state changes.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

template <class T>
const T* At(const std::vector<T>& list, size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}

std::string ClaimKey(bool premium, int row) {
  const char* pattern = premium ? Utils::COLLECTORS_PASS_PREMIUM_TIER_CLAIMED : Utils::COLLECTORS_PASS_FREEMIUM_TIER_CLAIMED;
  return engine::TextFormat::Format(pattern, {std::to_string(row)}).value_or(pattern);
}

// A press on the reward itself: while it can be claimed the claim button stands in its place.
void SetPressable(const engine::Ref<engine::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

}  // namespace

void CollectorsPassRowController::UpdateRow(int rowIndex, int currentTier, float TierProgress, int TierMaximumProgress) {
  RowIndex = rowIndex;
  CurrentTier = currentTier;
  const int r = rowIndex, c = currentTier;
  // Rows below the current tier are full and rows above it empty: at tier 5 with progress 3 of 10,
  // row 4 gets 1, row 5 gets 0.3 and row 6 gets 0. The max keeps a target of 0 from dividing by
  // zero.
  const float fill = r < c ? 1.f : r == c ? TierProgress / static_cast<float>(std::max(1, TierMaximumProgress)) : 0.f;
  const Utils::Tier tier = Utils::GetTier(r);
  const Drawn now{c, fill, tier.FreemiumClaimed, tier.PremiumClaimed};
  if (ProgressSlider) ProgressSlider->SetValue(fill);
  // The rest of the row changes only with the tier or a claim, not with each frame's fill.
  if (FreemiumCollectionReward && now.tier == drawn_.tier && now.freemiumClaimed == drawn_.freemiumClaimed &&
      now.premiumClaimed == drawn_.premiumClaimed) {
    drawn_ = now;
    return;
  }
  // The first draw gets past the check because FreemiumCollectionReward is still null, whatever
  // drawn_ holds.
  drawn_ = now;
  if (Background) {
    engine::RectTransform* segment = engine::RectTransform::Of(Background->gameObject());
    // The last row's track segment gets no height, as no tier follows it; the width is kept.
    segment->SetSizeDelta({segment->sizeDelta().x, r == Utils::TIERS_COUNT - 1 ? 0.f : ROW_HEIGHT});
    Background->SetColor(r < c ? BackgroundClaimedColor : BackgroundUnclaimedColor);
  }
  Show(GoldenSeparator, r == c);
  if (Separator) Separator->SetSprite(r < c ? SeparatorClaimedSprite : SeparatorUnclaimedSprite);
  // Index into the sprite and colour lists: at tier 5, rows 0 to 5 take 0, row 6 takes 1 and later
  // rows take 2.
  const size_t look = r <= c ? 0 : r == c + 1 ? 1 : 2;
  if (TierIndicator) {
    if (const std::string* sprite = At(TierIndicatorSprites, look)) TierIndicator->SetSprite(*sprite);
  }
  Show(StartTierBud, r == 0);
  if (TierText) {
    TierText->gameObject()->SetActive(r > 0);
    TierText->SetText(std::to_string(r));
    if (const engine::Color* colour = At(TierTextMaterials, look)) TierText->SetColor(*colour);
  }
  if (SliderBackground) SliderBackground->SetSprite(r == c ? SliderBackgroundActiveSprite : SliderBackgroundInactiveSprite);
  // Both reward pointers of the tier must be set, for they are dereferenced here. The row then
  // holds its own copies, and Claim pays from them.
  FreemiumCollectionReward = std::make_shared<CollectionReward>(*tier.Freemium);
  PremiumCollectionReward = std::make_shared<CollectionReward>(*tier.Premium);
  if (FreemiumRewardVisualizer) FreemiumRewardVisualizer->VisualizeReward(FreemiumCollectionReward);
  if (PremiumRewardVisualizer) PremiumRewardVisualizer->VisualizeReward(PremiumCollectionReward);
  Show(FreemiumClaimButton, !tier.FreemiumClaimed && r <= c);
  Show(FreemiumCheckmark, tier.FreemiumClaimed);
  // Row 0 alone keeps FirstRowReward; another row destroys it on its first full draw, so it cannot
  // serve as row 0 afterwards.
  if (r == 0) {
    Show(FirstRowReward, true);
    for (auto& part : RewardVisualizerParts) Show(part, false);
  } else if (FirstRowReward) {
    engine::Objects::Destroy(FirstRowReward.Get());
    FirstRowReward = nullptr;
  }
  Show(PremiumClaimButton, !tier.PremiumClaimed && r <= c);
  Show(PremiumCheckmark, tier.PremiumClaimed);
  // At tier 5, an unclaimed row 3 takes no press here, while a claimed row 3 or a row 8 does. A
  // free bundle stays off in either case, and so does a premium one except on row 0.
  SetPressable(FreemiumTierButton, !FreemiumCollectionReward->IsBundle() && (tier.FreemiumClaimed || r > c));
  SetPressable(PremiumTierButton, (!PremiumCollectionReward->IsBundle() || r == 0) && (tier.PremiumClaimed || r > c));
}

void CollectorsPassRowController::Claim(bool premium) {
  std::shared_ptr<CollectionReward>& reward = premium ? PremiumCollectionReward : FreemiumCollectionReward;
  // Read again here rather than taken from drawn_, so the check below sees a claim made since the
  // last draw.
  const Utils::Tier tier = Utils::GetTier(RowIndex);
  if (!reward) {
    engine::Log::Warning(kLogTag, "a claim on row " + std::to_string(RowIndex) + " before it was drawn; nothing paid");
    return;
  }
  if (premium ? tier.PremiumClaimed : tier.FreemiumClaimed) return;  // a second tap in the same frame
  if (RowIndex > CurrentTier) {
    engine::Log::Warning(kLogTag, "a claim on row " + std::to_string(RowIndex) + " above the tier reached; refused");
    return;
  }
  // The reward and its claimed mark in one journal entry: paid once, also across a kill.
  std::vector<CollectionRewardItem> items;
  // A bundle of three items gives three journal lines and a single reward gives one; a reward
  // without an item leaves the list empty.
  if (reward->IsBundle()) {
    items = reward->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
  } else if (auto item = reward->GetRewardItem()) {
    items.push_back(*item);
  }
  std::vector<GrantJournal::Line> lines;
  for (const CollectionRewardItem& item : items) {
    GrantJournal::Line line = GrantJournal::BaseLine(item.kind(), item.RewardValue);
    line.Placement = static_cast<int>(PlacementType::CollectorsPass);
    lines.push_back(line);
  }
  const int entry = GrantJournal::Open(lines, {}, {GrantJournal::IntMark(ClaimKey(premium, RowIndex), 1)});
  if (entry == 0) {
    reward->Grant(PlacementType::CollectorsPass, true);  // no record to note it in: straight to the sinks
    engine::Prefs::SetInt(ClaimKey(premium, RowIndex), 1);
  } else {
    GrantJournal::CreditAll(entry, true);
    GrantJournal::Close(entry);
  }
  if (CollectionRewardVisualizer* widget = (premium ? PremiumRewardVisualizer : FreemiumRewardVisualizer).Get()) {
    widget->CollectionReward = reward;
    widget->FloatReward(0);
  }
  if (CollectorsPassManager* m = CollectorsPassManager::Instance()) m->UpdateRows(-1);
  // Reached only after the payout, so a refused or repeated tap sends no event.
  TrackCollectorsPassRewardEvent(premium);
}

void CollectorsPassRowController::ShowTierBubble(bool PremiumReward) {
  const Utils::Tier tier = Utils::GetTier(RowIndex);
  const bool claimed = PremiumReward ? tier.PremiumClaimed : tier.FreemiumClaimed;
  if (!claimed && RowIndex < CurrentTier) return;  // it has its claim button
  CollectorsPassManager* m = CollectorsPassManager::Instance();
  CollectionRewardVisualizer* widget = (PremiumReward ? PremiumRewardVisualizer : FreemiumRewardVisualizer).Get();
  if (!m || !widget) return;
  const float offset = PremiumReward ? CollectorsPassManager::kTierBubbleOffset : -CollectorsPassManager::kTierBubbleOffset;
  m->ShowTierBubble(widget->gameObject(), claimed ? 2 : 0, offset);
}

// Has no tier or claimed check, unlike ShowTierBubble; the reward it passes on is null until
// UpdateRow has drawn the row.
void CollectorsPassRowController::ShowBubbleParent(bool PremiumReward) {
  CollectorsPassManager* m = CollectorsPassManager::Instance();
  CollectionRewardVisualizer* widget = (PremiumReward ? PremiumRewardVisualizer : FreemiumRewardVisualizer).Get();
  if (!m || !widget) return;
  m->ShowBubbleParent(widget->gameObject(), PremiumReward ? PremiumCollectionReward : FreemiumCollectionReward);
}

void CollectorsPassRowController::TrackCollectorsPassRewardEvent(bool IsPremium) const {
  // A stored Level of 41 is sent as 42, and missing game data as 1. The row index goes out counted
  // from 0.
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  Nimbrel::TrackCustomEvent("collectors_pass_reward_claimed",
                            {{"level", (game ? game->Level : 0) + 1},
                             {"reward_index", RowIndex},
                             {"is_premium", IsPremium},
                             {"collectors_pass_date", engine::PrefDate::ToText(Utils::GetCurrentPassDates().start)}},
                            "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}
