/*
 * Runs the weekday tier event from its stored state. Start() reads that state and sets up the
 * indicator, OnStart() follows shortly after, and from then on a one-second tick shows or hides
 * the indicator and ends an event whose week is over. Progress, claims and coffees live in
 * VuzaZidUtils; the manager caches the maximum, the claimable count and the tier its small bar
 * measures, and these have to be refreshed after a change. Opening the progress panel builds the
 * ladder if needed and animates from the progress last shown to the current one.
 */
#include "events/panels/collection/VuzaZidManager.h"

#include <algorithm>
#include <cmath>

#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/panels/collection/AllRewardsPanelController.h"
#include "events/panels/collection/CollectionEventKit.h"
#include "events/panels/collection/VuzaZidTierController.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/GiftType.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "menu/NotificationsUtils.h"
#include "menu/RewardSkins.h"

using engine::Prefs;
using Utils = VuzaZidUtils;

namespace {

constexpr engine::LogTag kLogTag{"VuzaZid"};
constexpr double kStartDelay = 0.1;
constexpr double kTickSeconds = 1;
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseStagger = 0.25f;
constexpr float kFillSeconds = 1;
constexpr float kCoffeeSeconds = 0.5f;
constexpr float kCoffeeStagger = 0.25f;
constexpr double kTutorialBubbleDelay = 0.25;
// Half a second per point, but not less than the minimum below: one point takes 1 s, six points
// take 3 s.
constexpr float kTierTweenPerPoint = 0.5f;
constexpr float kTierTweenMinimum = 1;
constexpr float kBubbleSmallHeight = 168;
constexpr float kBubbleTallHeight = 272;

// Gives 0 when there is no game data. Both callers add 1 before they compare or report the level.
int Level() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return game ? game->Level : 0;
}

bool Flag(const char* key, bool fallback) { return CollectionEventKit::ReadOrWrite(key, fallback ? 1 : 0) == 1; }
// Neither overload calls Prefs::Save(), so a method that changes several keys can write them
// together and save once at the end.
void Write(const char* key, int value) { Prefs::SetInt(key, value); }
void Write(const char* key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// --- tables ---

const std::vector<int>& VuzaZidManager::Thresholds() const { return Utils::GetBalanceData(VuzaZidBalanceIndex).first; }

// Thresholds are running totals, so a tier's size is the difference from the one before: {3, 8,
// 15} gives sizes 3, 5 and 7. An index outside the table gives 1, which keeps the divisions by
// this value defined.
int VuzaZidManager::TierSize(int tier) const {
  const std::vector<int>& t = Thresholds();
  if (tier < 0 || static_cast<size_t>(tier) >= t.size()) return 1;
  return tier == 0 ? t[0] : t[static_cast<size_t>(tier)] - t[static_cast<size_t>(tier) - 1];
}

int VuzaZidManager::GetMaximumProgress() const { return Thresholds().empty() ? 0 : Thresholds().back(); }

// Returns how many tiers are complete and the threshold of the last complete one. With thresholds
// {3, 8, 15} and progress 9.5, taking off 3 and 5 leaves 1.5, less than the 7 of the third tier,
// so the result is {2, 8}. Fractions are accepted because the panel's tween passes values between
// two points.
std::pair<int, int> VuzaZidManager::GetProgressData(float Progress) const {
  const std::vector<int>& t = Thresholds();
  float p = std::min(Progress, static_cast<float>(GetMaximumProgress()));
  int completed = 0, reached = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const int size = TierSize(static_cast<int>(i));
    if (p < static_cast<float>(size)) break;
    reached = t[i];
    p -= static_cast<float>(size);
    completed = static_cast<int>(i) + 1;
  }
  return {completed, reached};
}

// Tiers are equally tall whatever their size, so a point is worth less height in a larger tier.
// With thresholds {3, 8} and progress 4.5, the first tier gives one TIER_HEIGHT, the next point a
// fifth and the half point a tenth: 1.3 in total. Progress beyond the last threshold gives the
// full ladder height.
float VuzaZidManager::GetBarHeight(float Progress) const {
  float left = Progress, height = 0;
  for (size_t i = 0; i < Thresholds().size(); ++i) {
    const int size = TierSize(static_cast<int>(i));
    const float segment = TIER_HEIGHT / static_cast<float>(size);
    for (int s = 0; s < size; ++s) {
      if (left < 1) return height + left * segment;
      left -= 1;
      height += segment;
    }
  }
  return height;
}

// Counts complete tiers whose gift is unclaimed. ClaimableRewardsCount caches this result, so it
// must be recounted whenever progress or a claim changes.
int VuzaZidManager::GetClaimableRewardsCount() const {
  const int completed = GetProgressData(static_cast<float>(Utils::GetProgress())).first;
  int count = 0;
  for (int i = 0; i < completed; ++i) count += Utils::IsRewardClaimed(i) ? 0 : 1;
  return count;
}

// Compares with the cached maximum, which depends on the balance index and is set in Start() and
// StartEvent().
bool VuzaZidManager::IsFinished() const { return Utils::GetProgress() >= MaximumProgress; }

// Hands out a fresh copy, so the balance table cannot be changed through it. An index outside the
// table gives null.
std::shared_ptr<CollectionReward> VuzaZidManager::TierReward(int TierIndex) const {
  const auto& rewards = Utils::GetBalanceData(VuzaZidBalanceIndex).second;
  if (TierIndex < 0 || static_cast<size_t>(TierIndex) >= rewards.size()) return nullptr;
  return std::make_shared<CollectionReward>(rewards[static_cast<size_t>(TierIndex)]);
}

// --- start and tick ---

void VuzaZidManager::Start() {
  IsFeatureActive =
      ABTestManager::VuzaZidConfig.VuzaZid && Level() + 1 >= ABTestManager::VuzaZidConfig.FeatureStartLevel;
  if (!IsFeatureActive) {
    Show(VuzaZidIndicator, false);
    return;
  }
  // Has to come first: the thresholds used below depend on the stored balance index.
  ReadStored();
  // Remembered before the panel moves the content, because AdjustContentPosition() measures from
  // this resting place.
  if (Content) ContentInitialPosition = Content->anchoredPosition().y;
  // With no event running the coffees are full. Current and previous are set alike so that
  // UpdateCoffees() sees no change to animate.
  if (!VuzaZidStarted) {
    Utils::SetCoffees(Utils::MAXIMUM_COFFEES_COUNT);
    Utils::SetPreviousCoffees(Utils::MAXIMUM_COFFEES_COUNT);
  }
  ShowIndicatorCoffees(Utils::GetCoffees());
  // The icons pulse back and forth without end, each starting 0.25 s after the one before, so they
  // move as a wave.
  for (size_t k = 0; k < IndicatorPlaroidIcons.size(); ++k) {
    if (!IndicatorPlaroidIcons[k]) continue;
    engine::Transform& t = IndicatorPlaroidIcons[k]->transform();
    engine::Tweens::Scale(t, kPulseScale, kPulseSeconds)
        ->SetDelay(static_cast<float>(k) * kPulseStagger)
        ->SetLoops(-1, engine::LoopType::Yoyo);
  }
  // Needed before TryAnimateIndicatorFill(), which compares progress with it.
  MaximumProgress = GetMaximumProgress();
  ClaimableRewardsCount = GetClaimableRewardsCount();
  // Passed as a function, so the skin index is read when asked for and later changes to it count.
  RewardSkins::SetGiftSkin(GiftType::VuzaZid, [this] { return CurrentChestSkinIndex; }, this);
  if (VuzaZidStarted) TryAnimateIndicatorFill();
  engine::Scheduler::After(kStartDelay, [this] { OnStart(); }, this, {.name = "OnStart", .unscaled = true});
}

// The fallbacks describe a player who has not had the event yet: not started, already ended, and
// week -1. EndEvent() skips the balance step for that -1.
void VuzaZidManager::ReadStored() {
  VuzaZidStartPanelFirstShown = Flag("VuzaZidStartPanelFirstShown", false);
  VuzaZidWeekendIndex = CollectionEventKit::ReadOrWrite("VuzaZidWeekendIndex", -1);
  VuzaZidStarted = Flag("VuzaZidStarted", false);
  VuzaZidEnded = Flag("VuzaZidEnded", true);
  HideVuzaZidNotificationBud = Flag("HideVuzaZidNotificationBud", false);
  VuzaZidBalanceIndex = CollectionEventKit::ReadOrWrite(Utils::kBalanceIndex, 0);
  VuzaZidWinStreak = CollectionEventKit::ReadOrWrite(Utils::kWinStreak, 0);
  VuzaZidLoseStreak = CollectionEventKit::ReadOrWrite(Utils::kLoseStreak, 0);
  StoredProgress = CollectionEventKit::ReadOrWrite("StoredProgress", 0);
  IndicatorFillBase = CollectionEventKit::ReadOrWrite("IndicatorFillBase", 0);
  // Clamped so that a stored value outside the tiers cannot be used as an index.
  IndicatorFillTier = std::clamp(CollectionEventKit::ReadOrWrite("IndicatorFillTier", 0), 0, Utils::TIERS_COUNT - 1);
  FinishedPanelShown = Flag("FinishedPanelShown", false);
  VuzaZidTutorialBubbleShown = Flag("VuzaZidTutorialBubbleShown", false);
}

void VuzaZidManager::OnStart() {
  TimeManager* time = TimeManager::Instance();
  if (!time) {
    engine::Log::Warning(kLogTag, "no clock; the event stays off");
    // Leaving here also means that UpdateTimer() is not called, so the tick does not begin.
    return;
  }
  time->RefreshWeekendDates();
  IsWeekday = !time->IsWeekend(Utils::FEATURE_PADDING_DAYS_BEFORE, Utils::FEATURE_PADDING_DAYS_AFTER);
  // VuzaZidUtils keeps its own copies of these values. They are set here, after loading, and again
  // when an event starts; the started flag is also cleared when one ends.
  Utils::VuzaZidStarted = VuzaZidStarted;
  Utils::IsFinished = Utils::GetProgress() >= MaximumProgress;
  Utils::VuzaZidBalanceIndex = VuzaZidBalanceIndex;
  MenuManager* menu = MenuManager::Instance();
  if (VuzaZidIndicator && menu && menu->LeftHud) {
    VuzaZidIndicator->transform().SetParent(&menu->LeftHud->transform(), false);
    VuzaZidIndicator->transform().SetAsFirstSibling();
  }
  // Points a level left while no event ran are wiped; a finished event keeps its maximum.
  if (!VuzaZidStarted) {
    Utils::SetProgress(0);
  } else if (Utils::GetProgress() >= MaximumProgress) {
    Utils::SetProgress(MaximumProgress);
  }
  if (!NotificationsCreated) {
    ScheduleNotifications();
    NotificationsCreated = true;
  }
  UpdateTimer();
}

void VuzaZidManager::ScheduleNotifications() {
  const TimeManager* time = TimeManager::Instance();
  if (!time) return;
  // The clock calls take their padding in days, so hours are converted: 6 hours become 0.25 days.
  constexpr float kHour = 1.f / 24;
  CollectionEventKit::ScheduleNotice(
      NotificationsUtils::FARM_DAY_START_NOTIFICATION_ID, "FD_Started_Notification_Title",
      "FD_Started_Notification_Body",
      time->GetTimeToWeekendEnd(Utils::FEATURE_PADDING_DAYS_AFTER + START_DELAY_HOURS * kHour));
  // Before the window closes on Friday 12:00, while the gifts can still be won.
  CollectionEventKit::ScheduleNotice(
      NotificationsUtils::FARM_DAY_REMINDER_NOTIFICATION_ID, "FD_Reminder_Notification_Title",
      "FD_Reminder_Notification_Body",
      time->GetTimeToWeekendStart(Utils::FEATURE_PADDING_DAYS_BEFORE + REMINDER_DELAY_HOURS * kHour));
}

// Does one step and books the next. The pending call is cancelled first, so calling this by hand
// replaces the tick instead of starting a second one beside it.
void VuzaZidManager::UpdateTimer() {
  TimerStep();
  engine::Scheduler::CancelNamed(this, "UpdateTimer");
  engine::Scheduler::After(kTickSeconds, [this] { UpdateTimer(); }, this, {.name = "UpdateTimer", .unscaled = true});
}

void VuzaZidManager::TimerStep() {
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  time->RefreshWeekendDates();
  const bool weekend = time->IsWeekend(Utils::FEATURE_PADDING_DAYS_BEFORE, Utils::FEATURE_PADDING_DAYS_AFTER);
  IsWeekday = !weekend;
  const int week = time->GetCurrentWeekIndex();
  // The week index catches a player who was away for the whole weekend: an event started in week
  // 10 and opened again on a weekday of week 11 would otherwise seem to be still running. This
  // comes before the drawing below, so the indicator shows the state after the end.
  if (VuzaZidStarted && !VuzaZidEnded && (weekend || VuzaZidWeekendIndex != week)) EndEvent(week);
  if (IsWeekday) {
    const std::string text = TimerUtils::GetTimerString(time->GetTimeToWeekendStart(Utils::FEATURE_PADDING_DAYS_BEFORE));
    for (auto& t : TimerTexts) {
      if (t) t->SetText(text);
    }
    // The flag is set as soon as the panel is queued, not when it appears. Otherwise the tick
    // would queue it again a second later.
    if (!VuzaZidStartPanelFirstShown) {
      if (MenuSequence* queue = MenuSequence::Instance()) {
        queue->AddSequence(MenuSequence::Action::Method(this, &VuzaZidManager::ShowStartPanel));
        AddedToMenuSequence = true;
      }
      VuzaZidStartPanelFirstShown = true;
      Write("VuzaZidStartPanelFirstShown", true);
    }
  }
  UpdateIndicator(IsWeekday, ClaimableRewardsCount);
}

// Pays what is owed, resets the stored flags, then settles the balance for the next event. The
// order matters: the claim reads the tiers of the current balance index, which ApplyBalance() may
// replace, and the tracking call needs the old week index, which is overwritten after it.
void VuzaZidManager::EndEvent(int weekIndex) {
  const int progress = Utils::GetProgress();
  const bool finished = progress >= MaximumProgress;
  // Counted now, not as last counted: what the tiers owe is what the claim-all pays.
  ClaimableRewardsCount = GetClaimableRewardsCount();
  if (ClaimableRewardsCount >= 1) ClaimAllRewards();
  VuzaZidStarted = false;
  VuzaZidEnded = true;
  HideVuzaZidNotificationBud = false;
  FinishedPanelShown = false;
  Write("VuzaZidStarted", false);
  Write("VuzaZidEnded", true);
  Write("HideVuzaZidNotificationBud", false);
  Write("FinishedPanelShown", false);
  if (VuzaZidWeekendIndex != -1) {
    Utils::ApplyBalance(finished);
    const Utils::Balance balance = Utils::GetBalance();
    // Copied back because ReadStored() does not run again in this session; StartEvent() takes its
    // thresholds from this index.
    VuzaZidWinStreak = balance.WinStreak;
    VuzaZidLoseStreak = balance.LoseStreak;
    VuzaZidBalanceIndex = balance.Index;
    Nimbrel::TrackCustomEvent(
        "farm_day_phase_ended",
        {{"progress", progress}, {"is_finished", finished}, {"week_index", VuzaZidWeekendIndex}}, "",
        {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
  }
  VuzaZidWeekendIndex = weekIndex;
  Write("VuzaZidWeekendIndex", weekIndex);
  // One write: a kill before it ends the event again, once.
  Prefs::Save();
  Utils::VuzaZidStarted = false;
  engine::Log::Info(kLogTag, "the event ended at " + std::to_string(progress) + " of " +
                                 std::to_string(MaximumProgress) + " points");
}

// --- the player's actions ---

void VuzaZidManager::OnIndicatorPressed() {
  // The first press puts the dot away for good as far as this event goes; EndEvent() brings it
  // back for the next one.
  if (!HideVuzaZidNotificationBud) {
    HideVuzaZidNotificationBud = true;
    Write("HideVuzaZidNotificationBud", true);
  }
  if (VuzaZidStarted) {
    ToggleProgressPanel(true);
  } else {
    ToggleStartPanel(true);
  }
}

void VuzaZidManager::ToggleStartPanel(bool IsActive) {
  CollectionEventKit::ToggleStartPanel(StartPanel.Get(), AddedToMenuSequence, VuzaZidStartPanelFirstShown,
                                       "VuzaZidStartPanelFirstShown", IsActive);
}

void VuzaZidManager::ToggleInfoPanel(bool IsActive) { Show(InfoPanel, IsActive); }

// Resets the stored state first and draws afterwards, since opening the progress panel reads
// progress, claims and thresholds. The week index is stored too, because TimerStep() ends the
// event once the clock's week differs from it.
void VuzaZidManager::StartEvent() {
  TimeManager* time = TimeManager::Instance();
  VuzaZidStarted = true;
  VuzaZidEnded = false;
  StoredProgress = IndicatorFillBase = IndicatorFillTier = 0;
  VuzaZidWeekendIndex = time ? time->GetCurrentWeekIndex() : VuzaZidWeekendIndex;
  Write("VuzaZidStarted", true);
  Write("VuzaZidEnded", false);
  Write("StoredProgress", 0);
  Write("IndicatorFillBase", 0);
  Write("IndicatorFillTier", 0);
  Write("VuzaZidWeekendIndex", VuzaZidWeekendIndex);
  Utils::VuzaZidStarted = true;
  Utils::IsFinished = false;
  Utils::VuzaZidBalanceIndex = VuzaZidBalanceIndex;
  Utils::SetProgress(0);
  // Old claims must be cleared, or the tiers of the new event would count as already paid.
  for (int i = 0; i < Utils::TIERS_COUNT; ++i) Utils::SetRewardClaimed(i, false);
  Utils::SetCoffees(Utils::MAXIMUM_COFFEES_COUNT);
  Utils::SetPreviousCoffees(Utils::MAXIMUM_COFFEES_COUNT);
  Utils::SetPlayIndicatorAnimation(false);
  Prefs::Save();
  ShowIndicatorCoffees(Utils::MAXIMUM_COFFEES_COUNT);
  // The previous event's end may have changed the balance index, so the maximum is worked out
  // again.
  MaximumProgress = GetMaximumProgress();
  ClaimableRewardsCount = 0;
  SetIndicatorFill(0);
  // The old ladder was built for the old thresholds, and PopulateContainer() does nothing while
  // segments exist. It therefore has to go before the panel opens.
  ThrowAwayLadder();
  ToggleProgressPanel(true);
  ToggleStartPanel(false);
  UpdateProgressIndicator(0, false);
  Nimbrel::TrackCustomEvent("farm_day_phase_started", {{"level", Level() + 1}, {"week_index", VuzaZidWeekendIndex}},
                            "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

// Hands the tiers to the claim-all panel as parallel lists of gifts, filter flags and claim keys.
// If it finds no panel it returns without changing anything. Afterwards it recounts and closes the
// progress panel.
void VuzaZidManager::ClaimAllRewards() {
  AllRewardsPanelController* panel = AllRewardsPanel ? AllRewardsPanel.Get() : AllRewardsPanelController::Instance();
  if (!panel) {
    // Nothing is marked claimed: the gifts wait on their tiers.
    engine::Log::Error(kLogTag, "no claim-all panel in this menu; the unclaimed gifts stay on their tiers");
    return;
  }
  const auto& rewards = Utils::GetBalanceData(VuzaZidBalanceIndex).second;
  const int completed = GetProgressData(static_cast<float>(Utils::GetProgress())).first;
  std::vector<CollectionReward> list;
  std::vector<bool> filter;
  std::vector<GrantJournal::Setting> claimed;
  for (int i = 0; i < Utils::TIERS_COUNT && static_cast<size_t>(i) < rewards.size(); ++i) {
    list.emplace_back(rewards[static_cast<size_t>(i)]);
    // True leaves a tier out, because it was not reached or is already claimed. With three
    // complete tiers and tier 1 claimed, the flags are false, true, false, then true for the rest.
    filter.push_back(i >= completed || Utils::IsRewardClaimed(i));
    // Added for the filtered tiers too, so that one index fits the three lists. The claim is
    // handed over as a setting and not written here.
    claimed.push_back({Utils::ClaimedKey(i), 1});
  }
  panel->ShowPanel("Farm_Day_Rewards", list, filter, {}, PlacementType::VuzaZid, claimed);
  ClaimableRewardsCount = GetClaimableRewardsCount();
  UpdateFooter();
  ToggleProgressPanel(false);
}

void VuzaZidManager::SetIndicatorFill(float Value) {
  // Kept apart from the image, so the tween has a value to read even when there is no image.
  fill_ = std::clamp(Value, 0.f, 1.f);
  if (IndicatorFill) IndicatorFill->SetFillAmount(fill_);
}

float VuzaZidManager::IndicatorFillValue() const { return fill_; }

#ifdef ORBILUNE_DEBUG_BUILD
void VuzaZidManager::DebugAddVuzaZidWin() {
  Utils::IncreaseProgress();
  TryAnimateIndicatorFill();
}
#endif

// Points the small bar at the first unclaimed tier. With thresholds {3, 8, 15} and tiers 0 and 1
// claimed, the base becomes 8 and the tier 2, so the bar counts from 8 over 7 points. Tiers
// claimed out of order leave it on the earliest gap.
void VuzaZidManager::RecalculateFillParameters() {
  int first = -1;
  for (int i = 0; i < Utils::TIERS_COUNT; ++i) {
    if (!Utils::IsRewardClaimed(i)) {
      first = i;
      break;
    }
  }
  // With everything claimed the last base and tier stay, and the bar remains full at maximum
  // progress.
  if (first < 0) return;
  IndicatorFillBase = first == 0 ? 0 : Thresholds()[static_cast<size_t>(first) - 1];
  IndicatorFillTier = first;
  Write("IndicatorFillBase", IndicatorFillBase);
  Write("IndicatorFillTier", IndicatorFillTier);
}

void VuzaZidManager::Track(const char* event, int rewardIndex) {
  Nimbrel::TrackCustomEvent(event, {{"reward_index", rewardIndex}, {"week_index", VuzaZidWeekendIndex}}, "",
                            {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

void VuzaZidManager::TrackVuzaZidRewardClaimedEvent(int TierIndex) { Track("farm_day_reward_claimed", TierIndex); }

// Expects the tier to be marked as claimed already, because both the fill parameters and the count
// read that mark. The footer uses the new count, so it comes after the recount.
void VuzaZidManager::OnTierClaimed(int TierIndex) {
  RecalculateFillParameters();
  TrackVuzaZidRewardClaimedEvent(TierIndex);
  ClaimableRewardsCount = GetClaimableRewardsCount();
  UpdateFooter();
  Prefs::Save();
}

void VuzaZidManager::UpdateFooter() {
  // The cached count is used, so callers refresh it first. The footer needs both a finished event
  // and a gift still unclaimed.
  Show(PanelFooter, Utils::GetProgress() >= MaximumProgress && ClaimableRewardsCount > 0);
}

// --- the indicator ---

void VuzaZidManager::ShowIndicatorCoffees(int coffees) {
  // Counts from the end of the list: with three icons and two coffees, icons 2 and 1 show and icon
  // 0 is hidden.
  const int n = static_cast<int>(IndicatorPlaroidIcons.size());
  // The icons go from index 0 upwards as coffees are lost.
  for (int k = 0; k < n; ++k) Show(IndicatorPlaroidIcons[static_cast<size_t>(n - 1 - k)], k < coffees);
  // Entry 0 is the place for one coffee. Zero coffees use it as well instead of running below the
  // list.
  const size_t place = static_cast<size_t>(std::max(coffees - 1, 0));
  if (IndicatorPlaroidIconsParent && place < IndicatorPlaroidIconsPositions.size()) {
    IndicatorPlaroidIconsParent->SetAnchoredPosition(IndicatorPlaroidIconsPositions[place]);
  }
}

// Gives the bar's fill one point ago and now, both capped at 1. With base 3, a tier of 5 points
// and progress 5, two points are in, so the pair is 0.2 and 0.4. The first value can be negative
// when no point is in; SetIndicatorFill() clamps it.
std::pair<float, float> VuzaZidManager::FillRange() const {
  const float s = static_cast<float>(std::max(1, TierSize(IndicatorFillTier)));
  const float d = static_cast<float>(Utils::GetProgress() - IndicatorFillBase);
  return {std::min((d - 1) / s, 1.f), std::min(d / s, 1.f)};
}

void VuzaZidManager::TryAnimateIndicatorFill() {
  const auto [from, to] = FillRange();
  // A finished event skips the flight and goes straight to the final fill.
  if (Utils::GetProgress() >= MaximumProgress) Utils::SetPlayIndicatorAnimation(false);
  if (!Utils::GetPlayIndicatorAnimation()) {
    SetIndicatorFill(to);
    return;
  }
  // While the bar is still going to move, UpdateIndicator() must leave the dot and the claim state
  // alone, or they would announce the gift before the bar gets there. A bar that was full already
  // has nothing to wait for.
  BypassIndicatorBudsUpdate = from < 1;
  SetIndicatorFill(from);
  // The callbacks run later, so they hold a checked reference and stop if the manager is gone by
  // then.
  engine::Ref<VuzaZidManager> self = this;
  const float target = to, seconds = from >= 1 ? 0.f : kFillSeconds;
  AnimateIndicatorFloatingIcon([self, target, seconds] {
    if (!self) return;
    // Cleared when the icon lands, not at take-off, so a flight that is cut short is played again
    // next time.
    Utils::SetPlayIndicatorAnimation(false);
    engine::Tweens::To([self] { return self ? self->fill_ : 0.f; },
                       [self](float v) {
                         if (self) self->SetIndicatorFill(v);
                       },
                       target, seconds)
        ->SetLink(self->gameObject())
        ->OnComplete([self] {
          if (!self) return;
          self->ClaimableRewardsCount = self->GetClaimableRewardsCount();
          // Must be released before the next call, which would otherwise return early and leave
          // the dot and claim state stale.
          self->BypassIndicatorBudsUpdate = false;
          self->UpdateIndicator(self->IsWeekday, self->ClaimableRewardsCount);
        });
  });
}

void VuzaZidManager::AnimateIndicatorFloatingIcon(std::function<void()> OnComplete) {
  CollectionEventKit::FlyToIndicator(this, FloatingIcon.Get(), VuzaZidIndicator.Get(), std::move(OnComplete));
}

void VuzaZidManager::UpdateIndicator(bool IsActive, int ClaimableRewards) {
  Show(VuzaZidIndicator, IsActive);
  // Showing or hiding the indicator itself is not held back by the animation; the details on it
  // are.
  if (!IsActive || BypassIndicatorBudsUpdate) return;
  CollectionEventKit::ShowIndicatorState(*this, HideVuzaZidNotificationBud, ClaimableRewards,
                                         VuzaZidStarted && Utils::GetProgress() >= MaximumProgress);
}

// --- the progress panel ---

void VuzaZidManager::ToggleProgressPanel(bool IsActive) {
  if (!IsActive) {
    // Gifts may have been claimed while the panel was open, so the count and the small bar are
    // brought up to date before it closes.
    ClaimableRewardsCount = GetClaimableRewardsCount();
    const float size = static_cast<float>(std::max(1, TierSize(IndicatorFillTier)));
    SetIndicatorFill(std::min(static_cast<float>(Utils::GetProgress() - IndicatorFillBase) / size, 1.f));
    UpdateIndicator(IsWeekday, ClaimableRewardsCount);
    Show(RewardsBubbleParent, false);
    Show(ProgressPanel, false);
    return;
  }
  // The ladder has to exist before the next step, which draws progress on its segments and tiers.
  PopulateContainer();
  TryAnimateTiersIndicator();
  UpdateCoffees();
  const bool finished = Utils::GetProgress() >= MaximumProgress;
  if (DescriptionText) {
    DescriptionText->SetText(Localization::GetTranslation(finished ? "Finished_Label" : "Farm_Day_Progress_Description"));
  }
  // Shown once per event: the flag is stored here and reset by EndEvent(). It stays unset when
  // there is no finished panel to call.
  if (finished && !FinishedPanelShown && FinishedPanel) {
    FinishedPanel();
    FinishedPanelShown = true;
    Write("FinishedPanelShown", true);
  }
  UpdateFooter();
  if (!VuzaZidTutorialBubbleShown) {
    engine::Scheduler::After(
        kTutorialBubbleDelay,
        [this] {
          // Checked again because the panel can be reopened within the delay, which books a second
          // call.
          if (VuzaZidTutorialBubbleShown) return;
          // Entry 0 is the ladder's foot, so entry 1 is the first tier with a gift.
          if (Tiers.size() > 1 && Tiers[1]) ShowBubbleParent(Tiers[1]->Gift.Get(), Tiers[1]->CollectionReward);
          VuzaZidTutorialBubbleShown = true;
          Write("VuzaZidTutorialBubbleShown", true);
        },
        this, {.name = "TutorialBubble", .unscaled = true});
  }
  Show(ProgressPanel, true);
}

void VuzaZidManager::ThrowAwayLadder() {
  // Starts at 1 because entry 0 is VuzaZidTier, which was not created by PopulateContainer() and
  // is used again by the next ladder.
  for (size_t i = 1; i < Tiers.size(); ++i) {
    if (Tiers[i]) engine::Objects::Destroy(Tiers[i]->gameObject());
  }
  for (auto& s : Segments) {
    if (s) engine::Objects::Destroy(s->gameObject());
  }
  for (auto* list : {&Ticks, &GiftParents}) {
    for (auto& go : *list) {
      if (go) engine::Objects::Destroy(go.Get());
    }
    list->clear();
  }
  // Empty lists are what lets PopulateContainer() build again.
  Tiers.clear();
  Segments.clear();
}

void VuzaZidManager::PopulateContainer() {
  // An existing ladder is kept, so reopening the panel costs nothing. After a change of
  // thresholds, ThrowAwayLadder() has to run first.
  if (!Segments.empty()) return;
  Tiers.clear();
  Tiers.push_back(VuzaZidTier);
  const std::vector<int>& t = Thresholds();
  float y = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const int size = TierSize(static_cast<int>(i));
    if (size <= 0) continue;
    // A tier of 4 points becomes four segments of a quarter TIER_HEIGHT, the same division
    // GetBarHeight() uses, so the bar's end meets the ticks.
    const float height = TIER_HEIGHT / static_cast<float>(size);
    for (int s = 0; s < size; ++s) {
      engine::Image* segment = Segment && Container ? Segment(Container->gameObject()) : nullptr;
      if (segment) {
        if (auto* rect = engine::RectTransform::Of(segment->gameObject())) {
          rect->SetSizeDeltaAndAnchoredPosition({rect->sizeDelta().x, height}, {rect->anchoredPosition().x, y});
        }
        Segments.push_back(segment);
      }
      engine::GameObject* tick = Tick && Container ? Tick(Container->gameObject()) : nullptr;
      if (tick) {
        if (auto* rect = engine::RectTransform::Of(tick)) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        Ticks.push_back(tick);
      }
      y += height;
    }
    VuzaZidTierController* tier = MakeTier && Container ? MakeTier(Container->gameObject()) : nullptr;
    // By now y has passed the tier's last segment, so the marker sits at its upper end.
    if (tier && tier->Rect) tier->Rect->SetAnchoredPosition({tier->Rect->anchoredPosition().x, y});
    // Added even when null, so that tier i stays at entry i + 1.
    Tiers.push_back(tier);
  }
  if (Container) Container->SetSizeDelta({Container->sizeDelta().x, y});
}

void VuzaZidManager::UpdateSegmentsAndTiers(float Progress, bool BypassSegmentsUpdate) {
  const auto [completed, reached] = GetProgressData(Progress);
  if (!BypassSegmentsUpdate && SegmentSprites.size() >= 2) {
    for (size_t k = 0; k < Segments.size(); ++k) {
      // A segment changes when its whole tier is complete, not point by point: with 8 reached,
      // segments 0 to 7 use sprite 0 and those from 8 on use sprite 1.
      if (Segments[k]) Segments[k]->SetSprite(SegmentSprites[static_cast<int>(k) >= reached ? 1 : 0]);
    }
  }
  // The foot of the ladder has no gift, so it is drawn as complete and claimed, with tier index
  // -1.
  if (!Tiers.empty() && Tiers[0]) Tiers[0]->UpdateTier(0, -1, true, true, nullptr);
  const std::vector<int>& t = Thresholds();
  for (size_t i = 0; i < t.size() && i + 1 < Tiers.size(); ++i) {
    if (!Tiers[i + 1]) continue;
    const int tier = static_cast<int>(i);
    Tiers[i + 1]->UpdateTier(t[i], tier, tier < completed, Utils::IsRewardClaimed(tier), TierReward(tier));
  }
  if (CoffeeIconsParent) {
    const bool shown = Progress < static_cast<float>(MaximumProgress);
    CoffeeIconsParent->gameObject()->SetActive(shown);
    if (shown) {
      const float room = (Container ? Container->sizeDelta().y : 0) - GetBarHeight(Progress);
      // The icons move to the other side of their anchor when one tier's height or less is left
      // over the bar.
      const float y = room > TIER_HEIGHT ? COFFEE_ICONS_PARENT_PADDING : -COFFEE_ICONS_PARENT_PADDING;
      CoffeeIconsParent->SetAnchoredPosition({CoffeeIconsParent->anchoredPosition().x, y});
    }
  }
}

void VuzaZidManager::UpdateProgressIndicator(float Progress, bool BypassSegmentsUpdate) {
  // The tween in TryAnimateTiersIndicator() reads its current value from here.
  drawn_ = Progress;
  UpdateSegmentsAndTiers(Progress, BypassSegmentsUpdate);
  if (IndicatorText) IndicatorText->SetText(std::to_string(static_cast<int>(std::floor(Progress))));
  // Has to precede AdjustContentPosition(), which reads the bar's height back from this rectangle.
  if (BarParent) BarParent->SetSizeDelta({BarParent->sizeDelta().x, GetBarHeight(Progress)});
  AdjustContentPosition(Progress);
}

void VuzaZidManager::AdjustContentPosition(float) {
  if (!Content) return;
  const float bar = BarParent ? BarParent->sizeDelta().y : 0;
  const float container = Container ? Container->sizeDelta().y : 0;
  // The content stays at rest while the bar is within the first tier and then moves down by the
  // excess: a bar of 2.5 tiers shifts it by 1.5. It does not go below the negative container
  // height.
  Content->SetAnchoredPosition({0, std::max(ContentInitialPosition - std::max(bar - TIER_HEIGHT, 0.f), -container)});
}

void VuzaZidManager::TryAnimateTiersIndicator() {
  const int p = Utils::GetProgress();
  if (p == StoredProgress) {
    UpdateProgressIndicator(static_cast<float>(p), false);
    return;
  }
  const int old = StoredProgress;
  // Stored before the tween runs, so closing the panel midway does not replay the same points at
  // the next opening.
  StoredProgress = p;
  Write("StoredProgress", p);
  // Sets the segment sprites for the final progress at once. The tween leaves those alone, but
  // still updates the tiers as the bar passes them.
  UpdateSegmentsAndTiers(static_cast<float>(p), false);
  // The tween sets the content's position on its updates, so scrolling by hand is blocked until it
  // completes.
  if (ScrollView) ScrollView->SetEnabled(false);
  tweening_ = true;
  drawn_ = static_cast<float>(old);
  engine::Ref<VuzaZidManager> self = this;
  const float seconds = std::max(std::abs(static_cast<float>(p - old)) * kTierTweenPerPoint, kTierTweenMinimum);
  engine::Tweens::To([self] { return self ? self->drawn_ : 0.f; },
                     [self](float v) {
                       if (self) self->UpdateProgressIndicator(v, true);
                     },
                     static_cast<float>(p), seconds)
      ->SetLink(gameObject())
      ->OnComplete([self] {
        if (!self) return;
        self->tweening_ = false;
        if (self->ScrollView) self->ScrollView->SetEnabled(true);
      });
}

void VuzaZidManager::UpdateCoffees() {
  const int c = Utils::GetCoffees(), q = Utils::GetPreviousCoffees();
  for (int k = 0; k < static_cast<int>(CoffeeIcons.size()); ++k) {
    if (!CoffeeIcons[static_cast<size_t>(k)]) continue;
    engine::Transform& t = CoffeeIcons[static_cast<size_t>(k)]->transform();
    // A tween from an earlier opening would go on changing the scale set below.
    engine::Tweens::Kill(&t);
    if (q == c) {
      const float s = k < c ? 1.f : 0.f;
      t.SetLocalScale({s, s, 1});
      continue;
    }
    // Shows the previous count first, so the difference can be animated from there.
    const float s = k < q ? 1.f : 0.f;
    t.SetLocalScale({s, s, 1});
    if (q < c && k >= q && k < c) {
      engine::Tweens::Scale(t, 1.f, kCoffeeSeconds)->SetDelay(static_cast<float>(k) * kCoffeeStagger);
    } else if (c < q && k >= c && k < q) {
      // Losses run from the highest icon down: index 2 starts at once, index 1 after 0.25 s. The 2
      // is the last index of a row of three. Gains run upwards from the lowest new one.
      engine::Tweens::Scale(t, 0.f, kCoffeeSeconds)->SetDelay(static_cast<float>(2 - k) * kCoffeeStagger);
    }
  }
  // Recorded at once, so the change is animated for one opening only.
  Utils::SetPreviousCoffees(c);
}

void VuzaZidManager::ShowBubbleParent(engine::GameObject* ButtonRect, std::shared_ptr<CollectionReward> Reward) {
  if (!Reward || !RewardsBubble) return;
  // A reward without a bundle counts as an empty list, which leaves the cells hidden.
  const std::vector<CollectionRewardItem> items =
      Reward->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
  const int n = static_cast<int>(items.size());
  RewardsBubble->SetPivot({RewardsBubble->pivot().x, BUBBLE_PIVOT_TOP});
  if (!RewardsBubbleTips.empty()) Show(RewardsBubbleTips[0], true);
  if (RewardsBubbleTips.size() > 1) Show(RewardsBubbleTips[1], false);
  for (size_t k = 0; k < ProgressRewardVisualizers.size(); ++k) {
    CollectionRewardVisualizer* cell = ProgressRewardVisualizers[k].Get();
    if (!cell) continue;
    const bool shown = static_cast<int>(k) < n;
    cell->gameObject()->SetActive(shown);
    if (shown) cell->VisualizeReward(std::make_shared<CollectionReward>(items[k]));
  }
  if (ButtonRect) {
    // Placed on the button in world space first; the drop is then applied in the bubble's own
    // anchored units, so the order cannot be swapped.
    RewardsBubble->transform().SetPosition(ButtonRect->transform().position());
    RewardsBubble->SetAnchoredPosition(RewardsBubble->anchoredPosition() - engine::Vector2{0, kBubbleDrop});
  }
  RewardsBubble->SetSizeDelta(BubbleSize(n));
  Show(RewardsBubbleParent, true);
}

engine::Vector2 VuzaZidManager::BubbleSize(int n) {
  // The width grows with the items until a row is full, then stays. One more item than that
  // switches to the taller height for a second row.
  return {static_cast<float>(std::min(n, BUBBLE_MAXIMUM_COLUMN_COUNT)) * BUBBLE_CELL_SIZE + BUBBLE_HORIZONTAL_MARGIN,
          n <= BUBBLE_MAXIMUM_COLUMN_COUNT ? kBubbleSmallHeight : kBubbleTallHeight};
}
