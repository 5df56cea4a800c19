/*
 * Runs a timed pass in the menu, from its start panel to the payout when it ends. Keys won in
 * levels wait as accumulated progress, are added to the pass's progress when their icon flight is
 * done, and tiers, fills and scroll positions are then derived from that progress through
 * GetTierInfo. After the opening setup a one-second tick compares the current pass dates with the
 * start date in the game record, settles a finished pass and redraws the indicator. Pop-ups wait
 * their turn in MenuSequence, and an entry holds its place until it is removed. Claimable counts
 * and stored flags are cached in members, so code that changes the prefs must refresh them too.
 */
#include "events/panels/pass/CollectorsPassManager.h"

#include <algorithm>
#include <cmath>

#include "core/CollectionRewardType.h"
#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "core/Localization.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/TimeManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "engine/util/TextFormat.h"
#include "events/pass/CollectorsPassUtils.h"
#include "events/panels/collection/AllRewardsPanelController.h"
#include "events/panels/collection/CollectionEventKit.h"
#include "events/panels/pass/CollectorsPassRowController.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/GrantJournal.h"
#include "menu/LivesButton.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "menu/NotificationsUtils.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSystem.h"
#include "meta/panels/AvatarCustomizationManager.h"
#include "shop/ShopManager.h"

using engine::Prefs;
using Utils = CollectorsPassUtils;

namespace {

constexpr engine::LogTag kLogTag{"CollectorsPass"};
constexpr double kStartDelay = 0.1;
constexpr double kTickSeconds = 1;
// Equals the icon's 0.5 s delay plus its 0.5 s jump, so without the double-rewards tag the keys
// are added just as the icon lands.
constexpr double kEffectSeconds = 1;    // the keys are added this far into their flight
constexpr float kIconDelay = 0.5f;      // the (first) icon leaves after this
constexpr float kIconSeconds = 0.5f;
constexpr float kIconJump = 192;
constexpr float kTagJump = 128;
constexpr float kTagSeconds = 0.5f;
constexpr float kSecondIconDelay = 1.5f;
constexpr float kFillSeconds = 1;
constexpr float kPanelPause = 1;        // the list waits this long, then moves
constexpr float kPanelTweenSeconds = 2;
constexpr int kHeaderStepKeys = 10;     // the chest's texts name 100 coins per 10 keys
constexpr float kBubbleSmallHeight = 168;
constexpr float kBubbleTallHeight = 272;

// Without a game record the level counts as 0, so the start gate, which adds 1, compares the
// feature's start level with 1.
int Level() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return game ? game->Level : 0;
}

// Only a stored 1 reads as set; a key without a value falls back to 0 and so reads as not set.
bool Flag(const char* key) { return CollectionEventKit::ReadOrWrite(key, 0) == 1; }
// Does not save by itself. ProcessEnd depends on this: it makes a row of writes and puts them on
// disk in one step.
void Write(const char* key, int value) { Prefs::SetInt(key, value); }

// An empty reference is skipped, so callers can switch optional widgets without testing them
// first.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// The number goes into the key before the lookup: "CP_Tier_Prompt_{0}" with 2 looks up
// "CP_Tier_Prompt_2". If formatting fails, the raw pattern is used as the key.
std::string Translate(const char* pattern, int index) {
  return Localization::GetTranslation(engine::TextFormat::Format(pattern, {std::to_string(index)}).value_or(pattern));
}

// Prefs and the step hook, as the claim-all panel saves: a kill test stops the run here.
void Saved() {
  Prefs::Save();
  if (GrantJournal::onStepSaved) GrantJournal::onStepSaved();
}

// Whole amounts are printed without decimals, so 4 gives "4". Others lose their trailing zeros:
// 2.5 is first "2.500000" and then "2.5".
std::string KeysText(float keys) {
  const float whole = std::floor(keys);
  if (whole == keys) return std::to_string(static_cast<int>(whole));
  std::string text = std::to_string(keys);
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

}  // namespace

// --- queries ---

int CollectorsPassManager::GetClaimableRewardsCount() const {
  // The argument -1 asks for the tier of the stored progress; other values are used to draw an
  // animation's in-between states.
  const int tier = Utils::GetTierInfo(-1).CurrentTier;
  int count = 0;
  // The current tier is included, and a tier adds up to two, one per track. With current tier 2
  // and only one of the six rewards claimed, the count is 5.
  for (int r = 0; r <= tier; ++r) {
    count += Utils::GetFreemiumTierClaimed(r) ? 0 : 1;
    count += Utils::GetPremiumTierClaimed(r) ? 0 : 1;
  }
  return count;
}

bool CollectorsPassManager::IsFinished() const { return Utils::GetTierInfo(-1).IsFinished; }

float CollectorsPassManager::ScrollPosition(float OverrideProgress) {
  const Utils::TierInfo info = Utils::GetTierInfo(OverrideProgress);
  // The last tier is pinned to the end of the list before the division below, which therefore runs
  // for lower tiers only.
  if (info.CurrentTier >= Utils::TIERS_COUNT - 1) return CONTENT_MAXIMUM_POSITION;
  // Puts the exact progress point in the middle of the view: tier 3 with 5 of 10 keys is 3.5 rows
  // down, plus the padding above the rows, minus half the view's height. The result is then kept
  // between 0 and the maximum, so the list never scrolls past either end.
  const float y = (static_cast<float>(info.CurrentTier) + info.KeysInTier / static_cast<float>(info.KeysOfTier)) *
                      CONTENT_ROW_HEIGHT +
                  CONTENT_INITIAL_PADDING - SCROLLVIEW_HALF_HEIGHT;
  return y < 0 ? 0 : std::min(y, CONTENT_MAXIMUM_POSITION);
}

engine::Vector2 CollectorsPassManager::BubbleSize(int n) {
  // The width grows with the item count up to the column limit; one item more wraps into a second
  // row, which changes the height from 168 to 272 and leaves the width as it is.
  return {static_cast<float>(std::min(n, BUBBLE_MAXIMUM_COLUMN_COUNT) * BUBBLE_CELL_SIZE + BUBBLE_HORIZONTAL_MARGIN),
          n <= BUBBLE_MAXIMUM_COLUMN_COUNT ? kBubbleSmallHeight : kBubbleTallHeight};
}

engine::TimeSpan CollectorsPassManager::StartedNoticeDelay(engine::DateTime now, engine::DateTime start,
                                                           engine::DateTime end) {
  // Before the start the notice belongs to this pass. From the start moment on it belongs to the
  // next one, whose start is taken as one day after this end.
  const engine::DateTime base = now < start ? start : end.AddDays(1);
  return base.AddHours(START_DELAY_HOURS) - now;
}

engine::TimeSpan CollectorsPassManager::ReminderNoticeDelay(engine::DateTime now, engine::DateTime end) {
  // Turns negative once the reminder's moment has passed; nothing is clamped here, so the
  // scheduling call receives the negative delay.
  return end.AddHours(REMINDER_DELAY_HOURS) - now;
}

// --- start and tick ---

void CollectorsPassManager::Start() {
  const CollectorsPassConfig& config = ABTestManager::CollectorsPassConfig;
  // A closed gate ends the setup here: the indicator is hidden and neither the tick nor the
  // notifications are started. The saved level is compared one higher, so a record of 9 meets a
  // start level of 10.
  IsFeatureActive = config.CollectorsPass && Level() + 1 >= config.FeatureStartLevel;
  if (!IsFeatureActive) {
    Show(CollectorsPassIndicator, false);
    return;
  }
  ReadStored();
  // Emptied so that the first opening of the progress panel builds its rows anew; InstantiateRows
  // does nothing while the list has entries.
  CollectorsPassRows.clear();
  // Has to be known before the fill is drawn below, because a waiting reward makes the indicator
  // show a full bar.
  ClaimableRewardsCount = GetClaimableRewardsCount();
  // Without this, keys won between passes or after the last tier would be added to the next pass.
  if (!Utils::IsCollectorsPassActive() || IsFinished()) {
    if (Utils::GetAccumulatedProgress() != 0) engine::Log::Info(kLogTag, "keys left while no pass ran are dropped");
    Utils::SetAccumulatedProgress(0);
  }
  // Read before a flight can move the tag, since the end of its jump puts it back at this
  // position.
  if (X2RewardTag) tagHome_ = X2RewardTag->transform().position();
  TryAnimateIndicatorFill();
  // Picks up a bank that an earlier run stored as owed but did not pay out.
  QueueOwedBank();
  // Unscaled, so a stopped game clock does not hold back the indicator's placement and the first
  // tick.
  engine::Scheduler::After(kStartDelay, [this] { OnStart(); }, this, {.name = "OnStart", .unscaled = true});
}

// These members mirror the prefs and are read on later ticks instead of them. A change must set
// both the member and its pref, as ProcessEnd does.
void CollectorsPassManager::ReadStored() {
  HideCollectorsPassNotificationBud = Flag("HideCollectorsPassNotificationBud");
  CollectorsPassStartPanelFirstShown = Flag("CollectorsPassStartPanelFirstShown");
  CollectorsPassStoredProgress = CollectionEventKit::ReadOrWrite("CollectorsPassStoredProgress", 0);
  CollectorsPassStoredCoins = CollectionEventKit::ReadOrWrite("CollectorsPassStoredCoins", 0);
}

void CollectorsPassManager::OnStart() {
  if (TimeManager* time = TimeManager::Instance()) time->RefreshWeekendDates();
  MenuManager* menu = MenuManager::Instance();
  if (CollectorsPassIndicator && menu && menu->RightHud) {
    engine::Transform& column = menu->RightHud->transform();
    CollectorsPassIndicator->transform().SetParent(&column, false);
    // The child count already includes the indicator, so this makes it the last but one. A column
    // of 4 becomes 5 and the index is 3; in an empty column the result would be -1, hence the
    // floor of 0.
    CollectorsPassIndicator->transform().SetSiblingIndex(std::max(0, column.childCount() - 2));
  }
  // Once the flag is set, later calls skip the scheduling, so reopening the menu does not ask for
  // the same notices again.
  if (!NotificationsCreated) {
    ScheduleNotifications();
    NotificationsCreated = true;
  }
  UpdateTimer();
}

void CollectorsPassManager::ScheduleNotifications() {
  const engine::DateTime now = engine::DeviceClock::Now();
  const Utils::PassDates dates = Utils::GetCurrentPassDates();
  CollectionEventKit::ScheduleNotice(NotificationsUtils::COLLECTORS_PASS_START_NOTIFICATION_ID,
                                     "CP_Started_Notification_Title", "CP_Started_Notification_Body",
                                     StartedNoticeDelay(now, dates.start, dates.end));
  CollectionEventKit::ScheduleNotice(NotificationsUtils::COLLECTORS_PASS_REMINDER_NOTIFICATION_ID,
                                     "CP_Reminder_Notification_Title", "CP_Reminder_Notification_Body",
                                     ReminderNoticeDelay(now, dates.end));
}

void CollectorsPassManager::UpdateTimer() {
  TimerStep();
  // Drops a pending tick before the next is set, so an extra direct call does not leave two timers
  // running side by side.
  engine::Scheduler::CancelNamed(this, "UpdateTimer");
  engine::Scheduler::After(kTickSeconds, [this] { UpdateTimer(); }, this, {.name = "UpdateTimer", .unscaled = true});
}

// One tick. The order matters: the end of the recorded pass is settled first, and only then is the
// new start date written over the old one, because ProcessEnd still reads the old date from the
// game record.
void CollectorsPassManager::TimerStep() {
  if (TimeManager* time = TimeManager::Instance()) time->RefreshWeekendDates();
  auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  if (!game) {
    engine::Log::Warning(kLogTag, "no game record; the pass waits");
    return;
  }
  const engine::DateTime now = engine::DeviceClock::Now();
  const Utils::PassDates dates = Utils::GetCurrentPassDates();
  const bool active = Utils::IsCollectorsPassActive();
  const engine::DateTime seen = game->CollectorsPassStartDate;
  // A pass is over when the recorded start is no longer the current one or when no pass is active.
  // MinValue means none was ever recorded, so there is nothing to settle, and the processed flag
  // keeps later ticks from settling it again.
  if ((seen != dates.start || !active) && seen != engine::DateTime::MinValue && !Utils::GetCollectorsPassEndProcessed()) {
    // The end went out in a run that stopped before it recorded the new pass: not again.
    if (Prefs::GetString(kEndedStart) == engine::PrefDate::ToText(seen)) {
      Utils::SetCollectorsPassEndProcessed(true);
      Prefs::Save();
    } else {
      ProcessEnd();
    }
  }
  // A new pass is recorded only after its start has gone by. Clearing the processed flag arms the
  // end of this pass, and that happens only while it is active; otherwise the next tick would find
  // an inactive, unprocessed pass and end it at once.
  if (dates.start != game->CollectorsPassStartDate && now > dates.start) {
    game->CollectorsPassStartDate = dates.start;
    game->Save();
    if (active) {
      Utils::SetCollectorsPassEndProcessed(false);
      Prefs::Save();
    }
  }
  if (active) {
    const std::string text = TimerUtils::GetTimerString(dates.end - now);
    for (auto& t : TimerTexts) {
      if (t) t->SetText(text);
    }
    if (!CollectorsPassStartPanelFirstShown) {
      if (MenuSequence* queue = MenuSequence::Instance()) {
        queue->AddSequence(MenuSequence::Action::Method(this, &CollectorsPassManager::ShowStartPanel));
        AddedToMenuSequence = true;
      }
      // Set in the same tick as the queueing; otherwise the next tick, a second later, would queue
      // the start panel again. ProcessEnd clears it for the next pass.
      CollectorsPassStartPanelFirstShown = true;
      Write("CollectorsPassStartPanelFirstShown", 1);
    }
  }
  // Uses the cached count instead of walking the tiers every second, so whoever claims or adds
  // something has to refresh ClaimableRewardsCount.
  UpdateIndicator(active, ClaimableRewardsCount);
}

// Settles the recorded pass in three stages: collect what is owed, reset the pass with its flags,
// and store both together. A run stopped before the save leaves the old pass unsettled and the
// next run repeats it whole; after the save, the stored start date keeps it from being repeated.
void CollectorsPassManager::ProcessEnd() {
  auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const std::string endedStart = game ? engine::PrefDate::ToText(game->CollectorsPassStartDate) : "";
  // The panels are closed while the old progress is still in place, since closing the progress
  // panel redraws the indicator from it.
  ToggleProgressPanel(false);
  ToggleInfoPanel(false);
  auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
  // The golden frame is lent for the pass only; a player still wearing it goes back to frame 0.
  // Other frames are left alone.
  if (player && player->CurrentFrameId == Utils::GOLDEN_FRAME_ID) {
    player->CurrentFrameId = 0;
    player->Save();
    if (AvatarCustomizationManager* avatars = AvatarCustomizationManager::Instance()) avatars->UpdatePlayerAvatars();
  }
  if (LivesButton* lives = LivesButton::Instance()) lives->OnCollectorsPassExpired();
  // What the pass owes is worked out before the reset; it goes out in the reset's own save.
  ClaimableRewardsCount = GetClaimableRewardsCount();
  std::vector<CollectionReward> rewards;
  std::vector<bool> filter;
  if (ClaimableRewardsCount > 0) {
    const int tier = Utils::GetTierInfo(-1).CurrentTier;
    // Lists both tracks in full, freemium first, so a reward's index is premium * TIERS_COUNT + r.
    // The filter runs parallel to it, and true marks a reward that is not owed because its tier
    // was not reached or it was already claimed. The rewards are copied, so the reset below does
    // not touch them.
    for (int premium = 0; premium < 2; ++premium) {
      for (int r = 0; r < Utils::TIERS_COUNT; ++r) {
        const Utils::Tier row = Utils::GetTier(r);
        rewards.emplace_back(premium ? *row.Premium : *row.Freemium);
        filter.push_back(r > tier || (premium ? row.PremiumClaimed : row.FreemiumClaimed));
      }
    }
  }
  // Read before the reset, which would otherwise leave nothing to pay.
  const int bank = Utils::GetTierInfo(-1).BonusCoins;
  const int progress = Utils::GetProgress();
  Utils::ResetCollectorsPass();
  // Added to what is already owed, not written over it: 300 unpaid coins and a new bank of 200
  // make 500.
  Write(kOwedBankCoins, Prefs::GetInt(kOwedBankCoins, 0) + bank);
  Write(ShopManager::kDeradovuviZirePurchased, 0);
  HideCollectorsPassNotificationBud = CollectorsPassStartPanelFirstShown = false;
  CollectorsPassStoredProgress = CollectorsPassStoredCoins = 0;
  Write("HideCollectorsPassNotificationBud", 0);
  Write("CollectorsPassStartPanelFirstShown", 0);
  Write("CollectorsPassStoredProgress", 0);
  Write("CollectorsPassStoredCoins", 0);
  Utils::SetCollectorsPassEndProcessed(true);
  // Belongs to the same save as the owed rewards. TimerStep compares this text with the recorded
  // start and, when they match, only marks the end as processed.
  Prefs::SetString(kEndedStart, endedStart);
  AllRewardsPanelController* panel = AllRewardsPanel ? AllRewardsPanel.Get() : AllRewardsPanelController::Instance();
  if (!rewards.empty() && panel) {
    // Stored with everything above in one save.
    panel->ShowPanel("Collectors_Pass_Rewards", rewards, filter, {}, PlacementType::CollectorsPass);
  } else {
    if (!rewards.empty()) engine::Log::Error(kLogTag, "no claim-all panel in this menu; the pass's unclaimed rewards are lost");
    // Needed on this path only, because the claim-all panel saves for itself on the other one.
    Saved();
  }
  // Queued after the save, so the coins are already stored as owed when their pop-up comes up, and
  // before the end panel's entry.
  QueueOwedBank();
  ShowEndPanel();
  ClaimableRewardsCount = GetClaimableRewardsCount();
  SetIndicatorFill(0);
  engine::Log::Info(kLogTag, "the pass ended at " + std::to_string(progress) + " keys with " + std::to_string(bank) +
                                 " bank coins");
}

// --- the bank ---

void CollectorsPassManager::QueueOwedBank() {
  // Both Start and ProcessEnd come here; the flag keeps one manager from queueing two pop-ups for
  // the same stored sum.
  if (bankQueued_ || Prefs::GetInt(kOwedBankCoins, 0) <= 0) return;
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) {
    engine::Log::Warning(kLogTag, "no menu queue; the bank waits for the next visit");
    return;
  }
  bankQueued_ = true;
  queue->AddSequence(MenuSequence::Action::Method(this, &CollectorsPassManager::ShowBankPopup));
}

void CollectorsPassManager::ShowBankPopup() {
  // Cleared first, so a bank that becomes owed after this pop-up can be queued again.
  bankQueued_ = false;
  // The sum is read when the pop-up's turn comes, not when it was queued, so coins added in
  // between are paid with it.
  const int coins = Prefs::GetInt(kOwedBankCoins, 0);
  MenuSequence* queue = MenuSequence::Instance();
  if (coins <= 0) {
    // Paid by the journal entry an earlier run left.
    if (queue) queue->RemoveSequence();
    return;
  }
  const CollectionRewardItem item(CollectionRewardItem::CollectionRewardType::Coins, coins);
  GrantJournal::Line line = GrantJournal::BaseLine(item.kind(), coins, 0);
  line.Placement = static_cast<int>(PlacementType::CollectorsPass);
  // The owed bank is cleared in the step that credits it.
  const int entry = GrantJournal::Open({line}, {}, {GrantJournal::IntMark(kOwedBankCoins, 0)});
  RewardSystem* system = RewardSystem::Instance();
  RewardLayer* layer = system ? system->InitRewardLayer() : nullptr;
  if (!layer) {
    engine::Log::Warning(kLogTag, "no reward layer; the bank is credited without its pop-up");
    // Entry 0 means there is no journal entry: the coins are granted and the owed sum cleared by
    // hand, in one save. With an entry, crediting it also applies the mark that sets the owed sum
    // to 0.
    if (entry == 0) {
      CollectionReward(item).Grant(PlacementType::CollectorsPass, false);
      Prefs::SetInt(kOwedBankCoins, 0);
      Prefs::Save();
    } else {
      GrantJournal::CreditAll(entry, false);
      GrantJournal::Close(entry);
    }
    if (queue) queue->RemoveSequence();
    return;
  }
  // Ties the pop-up to the opened entry, so it must come before the reward is shown.
  layer->UseGrantEntry(entry);
  // Captures the item by value and not the manager, so it still works if the manager is gone by
  // then. The queue moves on only here, after the pop-up is finished.
  auto finish = engine::Callback<>::Closure([item] {
    CollectionReward(item).Grant(PlacementType::CollectorsPass, false);
    if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequence();
  });
  layer->ShowActiveReward(item.ToChestReward(), nullptr, finish, 1, nullptr, 1, true,
                          Localization::GetTranslation("Collectors_Chest_Rewards"), false);
}

// --- the keys of the last won level ---

void CollectorsPassManager::TryAnimateIndicatorFill() {
  // Draws the indicator at its old fill and sends the waiting keys to it. With 4 of 10 keys in the
  // tier and 3 waiting, the fill goes from 0.4 to 0.7; with 8 waiting it stops at 1. If a reward
  // is waiting to be claimed, both ends are 1 and the bar stays full.
  const Utils::TierInfo info = Utils::GetTierInfo(-1);
  const int a = Utils::GetAccumulatedProgress();
  // At least 1, so a tier without a key count cannot cause a division by zero.
  const float size = static_cast<float>(std::max(1, info.KeysOfTier));
  const float from = ClaimableRewardsCount <= 0 ? info.KeysInTier / size : 1.f;
  const float to = ClaimableRewardsCount <= 0 ? std::min((info.KeysInTier + static_cast<float>(a)) / size, 1.f) : 1.f;
  if (info.IsFinished) Utils::SetAccumulatedProgress(0);
  if (a <= 0 || info.IsFinished) {
    SetIndicatorFill(to);
    return;
  }
  // Holds the buds back while the bar is still filling; the one-second tick would otherwise redraw
  // them in the middle of it. UpdateIndicatorFill lifts this when its tween completes.
  BypassIndicatorBudsUpdate = from < 1;
  SetIndicatorFill(from);
  engine::Ref<CollectorsPassManager> self = this;
  const float seconds = from >= 1 ? 0.f : kFillSeconds;
  // The keys stay stored as accumulated until this callback runs, so a run stopped during the
  // flight still has them at the next visit. With double rewards 3 waiting keys add 6.
  AnimateIndicatorFloatingIcon(a, [self, a, to, seconds] {
    const bool x2 = EconomyManager::Instance() && EconomyManager::Instance()->GetX2Rewards();
    // Added and cleared in one save: a kill never adds them twice.
    Utils::SetProgress(Utils::GetProgress() + a * (x2 ? 2 : 1));
    Utils::SetAccumulatedProgress(0);
    Prefs::Save();
    if (self) self->UpdateIndicatorFill(to, seconds);
  });
}

// OnComplete stores the keys, so it also has to run when there is no flight; without a queue it is
// called at once, before this method returns.
void CollectorsPassManager::AnimateIndicatorFloatingIcon(int ProgressToAdd, std::function<void()> OnComplete) {
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) {
    engine::Log::Warning(kLogTag, "no menu queue; the keys are added without their flight");
    OnComplete();
    return;
  }
  engine::Ref<CollectorsPassManager> self = this;
  queue->AddSequenceEff(engine::Callback<>::Closure(
      [self, ProgressToAdd, OnComplete] {
        if (!self) return;
        const bool x2 = EconomyManager::Instance() && EconomyManager::Instance()->GetX2Rewards();
        float delay = kIconDelay;
        if (x2 && self->X2RewardTag && self->FloatingIcon) {
          // The double-rewards tag jumps onto the key first and sends a second key after it.
          engine::GameObject* tag = self->X2RewardTag.Get();
          tag->SetActive(true);
          engine::Tweens::Jump(tag->transform(), self->FloatingIcon->transform().position(), kTagJump, 1, kTagSeconds)
              ->SetDelay(kIconDelay)
              ->SetLink(self->gameObject())
              ->OnComplete([self, ProgressToAdd] {
                if (!self) return;
                self->CreateFloatingIcon(ProgressToAdd, kIconSeconds, kIconDelay);
                self->X2RewardTag->SetActive(false);
                // Put back after the jump, otherwise the next flight would start from the key
                // icon.
                self->X2RewardTag->transform().SetPosition(self->tagHome_);
              });
          if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(engine::Random::Range(0, 3));
          delay = kSecondIconDelay;
        }
        self->CreateFloatingIcon(ProgressToAdd, kIconSeconds, delay);
        engine::Scheduler::After(
            kEffectSeconds,
            [OnComplete] {
              // The keys are stored before the queue entry is removed, so the next effect starts
              // from the updated progress. This runs on its own timer, so the keys are added even
              // when no icon could be created.
              OnComplete();
              if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequenceEff();
            },
            self.Get(), {.name = "KeysAdded", .unscaled = true});
      },
      this));
}

void CollectorsPassManager::CreateFloatingIcon(int LabelValue, float Duration, float Delay) {
  if (!FloatingIcon || !FloatingIconTemplate || !CollectorsPassIndicator) {
    engine::Log::Warning(kLogTag, "no key icon or indicator to fly to");
    return;
  }
  engine::Transform* parent = FloatingIcon->transform().parent();
  // The copy is made under the icon's own parent, or under the icon itself when it has none, and
  // then moved to the icon's position.
  engine::GameObject* clone = FloatingIconTemplate(parent ? parent->gameObject() : FloatingIcon.Get(),
                                                   "+" + std::to_string(LabelValue));
  clone->transform().SetPosition(FloatingIcon->transform().position());
  clone->SetActive(true);
  ++FloatingIconsCreated;
  engine::Ref<engine::GameObject> icon = clone;
  engine::Ref<CollectorsPassManager> self = this;
  // Taken when the copy is made, before the delay, so the jump goes to where the indicator is now
  // and does not follow it.
  const engine::Vector3 target = CollectorsPassIndicator->transform().position();
  engine::Tweens::Jump(clone->transform(), target, kIconJump, 1, Duration)
      ->SetDelay(Delay)
      ->SetLink(clone)
      ->OnComplete([icon, self, target] {
        if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayGift(0);
        UtilsVibrate::Vibrate(HapticTypes::LightImpact);
        if (FXManager* effects = FXManager::Instance(); effects && self) effects->StarsSlamUI(target, &self->transform(), 1);
        if (icon) engine::Objects::Destroy(icon.Get());
      });
}

void CollectorsPassManager::UpdateIndicatorFill(float To, float Duration) {
  engine::Ref<CollectorsPassManager> self = this;
  // Starts from the fill drawn last, so the bar goes on from where it is without a jump.
  engine::Tweens::To([self] { return self ? self->fill_ : 0.f; },
                     [self](float v) {
                       if (self) self->SetIndicatorFill(v);
                     },
                     To, Duration)
      ->SetLink(gameObject())
      ->OnComplete([self] {
        if (!self) return;
        self->ClaimableRewardsCount = self->GetClaimableRewardsCount();
        // Lifted before the call below, which would otherwise return without drawing the buds.
        self->BypassIndicatorBudsUpdate = false;
        self->UpdateIndicator(Utils::IsCollectorsPassActive(), self->ClaimableRewardsCount);
      });
}

void CollectorsPassManager::SetIndicatorFill(float Value) {
  // Kept even when there is no fill image, because the tween reads its running value from here.
  fill_ = std::clamp(Value, 0.f, 1.f);
  if (IndicatorFill) IndicatorFill->SetFillAmount(fill_);
}

void CollectorsPassManager::UpdateIndicator(bool IsActive, int ClaimableRewards) {
  Show(CollectorsPassIndicator, IsActive);
  // Visibility has been applied by now, so the bypass holds back only the buds and never the
  // hiding of the indicator.
  if (!IsActive || BypassIndicatorBudsUpdate) return;
  CollectionEventKit::ShowIndicatorState(*this, HideCollectorsPassNotificationBud, ClaimableRewards, IsFinished());
}

#ifdef ORBILUNE_DEBUG_BUILD
void CollectorsPassManager::DebugAddCollectorsKey() {
  // Sets the waiting keys to 1, replacing any that were there, and then takes the same path as
  // keys from a won level.
  Utils::SetAccumulatedProgress(1);
  TryAnimateIndicatorFill();
}
#endif

// --- the small panels ---

void CollectorsPassManager::OnIndicatorPressed() {
  // The first press hides the bud for the rest of this pass; ProcessEnd brings it back for the
  // next one.
  if (!HideCollectorsPassNotificationBud) {
    HideCollectorsPassNotificationBud = true;
    Write("HideCollectorsPassNotificationBud", 1);
  }
  ToggleProgressPanel(true);
}

void CollectorsPassManager::ToggleStartPanel(bool IsActive) {
  CollectionEventKit::ToggleStartPanel(StartPanel.Get(), AddedToMenuSequence, CollectorsPassStartPanelFirstShown,
                                       "CollectorsPassStartPanelFirstShown", IsActive);
}

void CollectorsPassManager::ToggleInfoPanel(bool IsActive) { Show(InfoPanel, IsActive); }

void CollectorsPassManager::ShowEndPanel() {
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) return;
  engine::Ref<CollectorsPassManager> self = this;
  // The entry stays at the head of the queue while the panel is open; HideEndPanel removes it.
  queue->AddSequence(engine::Callback<>::Closure(
      [self] {
        if (self) Show(self->EndPanel, true);
      },
      this));
}

void CollectorsPassManager::HideEndPanel() {
  // Only an open panel owns a queue entry. Without this check a second call would remove an entry
  // belonging to some other pop-up.
  if (!EndPanel || !EndPanel->activeSelf()) return;
  Show(EndPanel, false);
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
}

// --- the progress panel ---

void CollectorsPassManager::ToggleProgressPanel(bool IsActive) {
  if (IsActive) {
    UpdateProgressPanel();
    // The rows must exist before UpdateRows or the scroll animation below can draw them.
    InstantiateRows();
    const int p = Utils::GetProgress();
    // Compares with the progress shown at the last opening. With 12 stored and 20 now, the list
    // moves from 12 to 20 and 20 is stored at once, so closing early does not replay the move; the
    // next opening is drawn still. The bonus coins work the same way.
    if (p == CollectorsPassStoredProgress) {
      UpdateRows(-1);
      UpdateScrollView(-1);
    } else {
      AnimateScrollView(static_cast<float>(CollectorsPassStoredProgress), static_cast<float>(p));
      CollectorsPassStoredProgress = p;
      Write("CollectorsPassStoredProgress", p);
    }
    const int coins = Utils::GetTierInfo(-1).BonusCoins;
    if (coins == CollectorsPassStoredCoins) {
      UpdateBonusCoinsSlider(static_cast<float>(coins));
    } else {
      AnimateBonusCoinsSlider(static_cast<float>(CollectorsPassStoredCoins), static_cast<float>(coins));
      CollectorsPassStoredCoins = coins;
      Write("CollectorsPassStoredCoins", coins);
    }
  } else {
    // Counted again because rewards may have been claimed while the panel was open.
    ClaimableRewardsCount = GetClaimableRewardsCount();
    const Utils::TierInfo info = Utils::GetTierInfo(-1);
    SetIndicatorFill(ClaimableRewardsCount > 0 ? 1.f : info.KeysInTier / static_cast<float>(std::max(1, info.KeysOfTier)));
    UpdateIndicator(Utils::IsCollectorsPassActive(), ClaimableRewardsCount);
    HidePromptBubbles();
    Show(BubblesRaycastBlocker, false);
    Show(RewardsBubbleParent, false);
  }
  Show(ProgressPanel, IsActive);
}

void CollectorsPassManager::UpdateProgressPanel() {
  const Utils::TierInfo info = Utils::GetTierInfo(-1);
  const int t = info.CurrentTier;
  // On the last tier the goal changes from the next tier to bonus coins, so the labels, the
  // description and the chest's row switch together.
  const bool last = t >= Utils::TIERS_COUNT - 1;
  // A finished pass shows a full bar without using the tier's key count.
  if (ProgressSlider) ProgressSlider->SetValue(info.IsFinished ? 1.f : info.KeysInTier / static_cast<float>(info.KeysOfTier));
  Show(ProgressSliderTierLabel, !last);
  Show(ProgressSliderCoinsLabel, last);
  if (ProgressSliderText) {
    ProgressSliderText->gameObject()->SetActive(!info.IsFinished);
    ProgressSliderText->SetText(KeysText(info.KeysInTier) + "/" + std::to_string(info.KeysOfTier));
  }
  Show(ProgressSliderFinishedText, info.IsFinished);
  // Tiers count from 0 in the code, so tier 0 shows as 1.
  if (ProgressSliderTierText) ProgressSliderTierText->SetText(std::to_string(t + 1));
  if (LastRowDescriptionText) {
    // Chooses the description by state: 1 before the last tier, 3 on it, 5 once the pass is
    // finished.
    const int description = !last ? 1 : info.IsFinished ? 5 : 3;
    const std::string text = Translate("Collectors_Chest_Description_{0}", description);
    // Falls back to the unformatted translation, so a broken pattern still shows some text.
    LastRowDescriptionText->SetText(
        engine::TextFormat::Format(text, {std::to_string(Utils::LAST_TIER_COINS), std::to_string(kHeaderStepKeys)})
            .value_or(text));
  }
  if (LastRowSlider) LastRowSlider->gameObject()->SetActive(last);
  if (CollectorsChestButton) CollectorsChestButton->SetInteractable(!last);
}

void CollectorsPassManager::InstantiateRows() {
  if (!CollectorsPassRows.empty()) return;
  if (!CollectorsPassRow || !Content) {
    engine::Log::Warning(kLogTag, "no row template or list to fill; the panel shows no rows");
    return;
  }
  for (int r = 0; r < Utils::TIERS_COUNT; ++r) CollectorsPassRows.push_back(CollectorsPassRow(Content->gameObject()));
  // New rows are added at the end of the list, so the chest's row has to be moved below them
  // again.
  if (LastRow) LastRow->transform().SetAsLastSibling();
}

// Hands the same tier state to the rows, with the row's index as its tier. The keys can be
// fractions here, since the animation passes in-between progress.
void CollectorsPassManager::UpdateRows(float OverrideProgress) {
  const Utils::TierInfo info = Utils::GetTierInfo(OverrideProgress);
  for (size_t r = 0; r < CollectorsPassRows.size(); ++r) {
    if (CollectorsPassRowController* row = CollectorsPassRows[r].Get()) {
      row->UpdateRow(static_cast<int>(r), info.CurrentTier, info.KeysInTier, info.KeysOfTier);
    }
  }
}

void CollectorsPassManager::UpdateScrollView(float OverrideProgress) {
  if (Content) Content->SetAnchoredPosition({0, ScrollPosition(OverrideProgress)});
}

void CollectorsPassManager::AnimateScrollView(float FromProgress, float ToProgress) {
  // Dragging is switched off for the move, because the tween sets the list's position on each step
  // and would fight the player's finger.
  if (ScrollView) ScrollView->SetEnabled(false);
  scrolling_ = true;
  // The old state is drawn right away, since the tween waits a second before its first step and
  // the list would show something else until then.
  UpdateScrollView(FromProgress);
  UpdateRows(FromProgress);
  scrollDrawn_ = FromProgress;
  engine::Ref<CollectorsPassManager> self = this;
  engine::Tweens::To([self] { return self ? self->scrollDrawn_ : 0.f; },
                     [self](float v) {
                       if (!self) return;
                       self->scrollDrawn_ = v;
                       self->UpdateRows(v);
                       self->UpdateScrollView(v);
                     },
                     ToProgress, kPanelTweenSeconds)
      ->SetDelay(kPanelPause)
      ->SetUpdate(true)
      ->SetLink(gameObject())
      ->OnKill([self] {
        if (!self) return;
        self->scrolling_ = false;
        if (self->ScrollView) self->ScrollView->SetEnabled(true);
      });
}

void CollectorsPassManager::UpdateBonusCoinsSlider(float BonusCoins) {
  if (LastRowSlider) LastRowSlider->SetValue(BonusCoins / static_cast<float>(Utils::LAST_TIER_TOTAL_COINS));
  if (LastRowSliderText) {
    // Rounded for the text only, so the slider moves smoothly while the label shows whole coins.
    LastRowSliderText->SetText(std::to_string(static_cast<int>(std::nearbyint(BonusCoins))) + "/" +
                               std::to_string(Utils::LAST_TIER_TOTAL_COINS));
  }
}

void CollectorsPassManager::AnimateBonusCoinsSlider(float CoinsFrom, float CoinsTo) {
  // Draws the old amount during the pause. Pause and length are the same as the list's, so the two
  // move together when both have changed.
  UpdateBonusCoinsSlider(CoinsFrom);
  coinsDrawn_ = CoinsFrom;
  engine::Ref<CollectorsPassManager> self = this;
  engine::Tweens::To([self] { return self ? self->coinsDrawn_ : 0.f; },
                     [self](float v) {
                       if (!self) return;
                       self->coinsDrawn_ = v;
                       self->UpdateBonusCoinsSlider(v);
                     },
                     CoinsTo, kPanelTweenSeconds)
      ->SetDelay(kPanelPause)
      ->SetUpdate(true)
      ->SetLink(gameObject());
}

// --- bubbles ---

void CollectorsPassManager::PlaceBubble(engine::RectTransform* bubble,
                                        const std::vector<engine::Ref<engine::GameObject>>& tips,
                                        engine::GameObject* anchor, float horizontalOffset) const {
  const engine::Vector3 a = anchor->transform().position();
  // The middle of the screen: the panel's sheet covers it.
  const float half = ProgressPanel ? ProgressPanel->transform().position().y : 0;
  // An anchor in the upper half gets its bubble below it, one in the lower half above it, which
  // keeps the bubble towards the middle of the screen. Tip 0 belongs to the downward case and tip
  // 1 to the upward one.
  const bool downwards = a.y > half;
  bubble->SetPivot({bubble->pivot().x, downwards ? BUBBLE_PIVOT_TOP : BUBBLE_PIVOT_BOTTOM});
  if (!tips.empty()) Show(tips[0], downwards);
  if (tips.size() > 1) Show(tips[1], !downwards);
  // The order matters: the pivot is set first, since it is the point placed on the anchor, and the
  // offset comes last, since setting the position would overwrite it.
  bubble->transform().SetPosition(a);
  bubble->SetAnchoredPosition(bubble->anchoredPosition() +
                              engine::Vector2{horizontalOffset, downwards ? -kBubbleDistance : kBubbleDistance});
}

void CollectorsPassManager::ShowTierBubble(engine::GameObject* ButtonRect, int StringIndex, float HorizontalOffset) {
  if (!TierBubble || !ButtonRect) {
    engine::Log::Warning(kLogTag, "a tier bubble without its bubble or anchor");
    return;
  }
  PlaceBubble(TierBubble.Get(), TierBubbleTips, ButtonRect, HorizontalOffset);
  if (TierBubbleText) TierBubbleText->SetText(Translate("CP_Tier_Prompt_{0}", StringIndex));
  Show(BubblesRaycastBlocker, true);
  TierBubble->gameObject()->SetActive(true);
}

void CollectorsPassManager::ShowBubbleParent(engine::GameObject* ButtonRect, std::shared_ptr<CollectionReward> Reward) {
  if (!RewardsBubble || !ButtonRect || !Reward) {
    engine::Log::Warning(kLogTag, "a rewards bubble without its bubble, anchor or reward");
    return;
  }
  // A reward without bundle items counts as an empty list: the cells are hidden and the bubble
  // shrinks to its margin.
  const std::vector<CollectionRewardItem> items =
      Reward->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
  const int n = static_cast<int>(items.size());
  PlaceBubble(RewardsBubble.Get(), RewardsBubbleTips, ButtonRect, 0);
  for (size_t k = 0; k < ProgressRewardVisualizers.size(); ++k) {
    CollectionRewardVisualizer* cell = ProgressRewardVisualizers[k].Get();
    if (!cell) continue;
    // The cells are a fixed set that is reused. With 3 items cells 0 to 2 are filled, and the rest
    // are hidden so they do not keep an earlier bundle's rewards.
    const bool shown = static_cast<int>(k) < n;
    cell->gameObject()->SetActive(shown);
    if (shown) cell->VisualizeReward(std::make_shared<CollectionReward>(items[k]));
  }
  RewardsBubble->SetSizeDelta(BubbleSize(n));
  Show(BubblesRaycastBlocker, true);
  Show(RewardsBubbleParent, true);
}

void CollectorsPassManager::OnCollectorsChestPressed() {
  if (CollectorsChestBubbleText) CollectorsChestBubbleText->SetText(Translate("Collectors_Chest_Bubble_{0}", 1));
  Show(BubblesRaycastBlocker, true);
  Show(CollectorsChestBubble, true);
}

// Leaves the raycast blocker and the rewards bubble as they are; a caller that wants those gone
// hides them itself, as closing the progress panel does.
void CollectorsPassManager::HidePromptBubbles() {
  if (TierBubble) TierBubble->gameObject()->SetActive(false);
  Show(CollectorsChestBubble, false);
}
