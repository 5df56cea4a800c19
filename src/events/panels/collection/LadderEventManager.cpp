/*
 * Runs a weekly reward ladder whose differences between events sit in setup_. Start reads the
 * stored flags and, if the level gate agrees, schedules OnStart; from there a one-second tick
 * follows the clock, resets the ladder in a new week and keeps timers and HUD current.
 * UpdateSliders turns collected progress into ladder progress plus a stored list of owed steps,
 * then queues the flight and slider run. After that, WaitUntilSequenceEmpty waits for a free menu
 * queue, and QueueNextPayout and ShowNextPayout pay group after group until the list is empty. The
 * list is read from Prefs each time, so it outlives this object.
 */
#include "events/panels/collection/LadderEventManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "data/EconomyManager.h"
#include "core/CollectionRewardLooks.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Slider.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/collection/LadderProgress.h"
#include "events/panels/collection/CollectionEventKit.h"
#include "events/panels/collection/RurorOrozudManager.h"
#include "events/panels/collection/VovoriVizaManager.h"
#include "menu/CollectionReward.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSkins.h"
#include "menu/RewardSystem.h"

using engine::Prefs;

namespace {

constexpr double kStartDelay = 0.1;
constexpr double kTickSeconds = 1;
constexpr float kSliderRun = 1;
constexpr double kTutorialBubbleDelay = 0.25;
// Shared by the weekend test, the countdown and the index update, so that the active state and the
// timer text refer to the same window.
constexpr float kWindowPadding = 0.5f;
constexpr float kSingleScale = 0.5f;
constexpr float kBundleScale = 0.2f;

std::string Join(const std::vector<int>& steps) {
  std::string text;
  for (int s : steps) text += (text.empty() ? "" : ",") + std::to_string(s);
  return text;
}

}  // namespace

template <class Self>
std::string LadderEventManager<Self>::SliderLabel(bool completed, int value, int size) {
  if (completed) return Localization::GetTranslation("Completed_Label");
  return std::to_string(value) + "/" + std::to_string(size);
}

// With 5 collected, a multiplier of 0.5 gives 2.5 and so 2; with 7 it gives 3.5 and so 4. At 1 and
// 0 the result is exact, so a run starts and ends on true values.
template <class Self>
int LadderEventManager<Self>::AnimatedAmount(float multiplier, int amount) {
  return static_cast<int>(std::nearbyint(static_cast<double>(multiplier) * amount));  // ties to even
}

// Steps 0 to 2 leave the column where it was laid out; from step 3 on it shifts by one row height
// per further step. `initial` must be the unshifted position, or the shift would be added twice.
template <class Self>
float LadderEventManager<Self>::ContainerPosition(float initial, int step) {
  if (step < 3) return initial;
  return initial - COLLECTION_REWARD_HEIGHT * (static_cast<float>(step) - MINIMUM_SCROLL_PADDING + 0.5f);
}

template <class Self>
int LadderEventManager<Self>::FirstBundleStep() const {
  const auto& table = L().GetRewards();
  for (size_t k = 0; k < table.size(); ++k) {
    if (table[k].IsBundle()) return static_cast<int>(k);
  }
  return -1;
}

// --- start and tick ---

template <class Self>
void LadderEventManager<Self>::Start() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  Level = (game ? game->Level : 0) + 1;
  IsFeatureActive = setup_.gate(Level);
  if (!IsFeatureActive) {
    if (Widget) Widget->SetActive(false);
    return;
  }
  StartPanelFirstShown = CollectionEventKit::ReadOrWrite(setup_.startPanelFirstShownKey, 0) == 1;
  WidgetFirstClicked = CollectionEventKit::ReadOrWrite(setup_.widgetFirstClickedKey, 0) == 1;
  // The default -1 differs from a week index of 0 or above, so a first visit goes through
  // WeeklyReset at the first tick that is active and due.
  WeekendIndex = CollectionEventKit::ReadOrWrite(setup_.weekIndexKey, -1);
  LastPrizeClaimed = CollectionEventKit::ReadOrWrite(setup_.lastPrizeClaimedKey, 0) == 1;
  TutorialBubbleShown = CollectionEventKit::ReadOrWrite(setup_.tutorialBubbleShownKey, 0) == 1;
  // The skin is asked for through a function, so it follows CurrentChestSkinIndex, which
  // ShowNextPayout sets just before a bundle is shown.
  if (setup_.bundleIsChest) {
    RewardSkins::SetChestSkin(
        ChestType::VovoriViza, [this] { return CurrentChestSkinIndex; }, this);
  } else {
    RewardSkins::SetGiftSkin(
        GiftType::RurorOrozud, [this] { return CurrentChestSkinIndex; }, this);
  }
  engine::Scheduler::After(kStartDelay, [this] { OnStart(); }, this, {.name = "OnStart", .unscaled = true});
}

template <class Self>
void LadderEventManager<Self>::OnStart() {
  TimeManager* time = TimeManager::Instance();
  if (!time) {
    engine::Log::Warning(std::string("[") + setup_.name + "] no clock; the ladder stays off");
    return;
  }
  time->RefreshWeekendDates();
  const bool weekend = time->IsWeekend(kWindowPadding, kWindowPadding);
  IsActive = setup_.weekdays ? !weekend : weekend;
  setup_.setOwnFlag(IsActive);
  UpdateWidget(IsActive);
  MenuManager* menu = MenuManager::Instance();
  if (Widget && menu && menu->TopHud) Widget->transform().SetParent(&menu->TopHud->transform(), true);
  // Comes before the owed-steps check below, since it may add steps and set runPending_. It also
  // comes before the first tick: progress left from a past week is applied and its steps are owed
  // before WeeklyReset clears the ladder.
  if (IsActive) UpdateSliders();
  if (!NotificationsCreated) {
    ScheduleNotifications();
    NotificationsCreated = true;
  }
  // What an earlier visit left unpaid (a new application pays after its run).
  if (!OwedSteps().empty() && !waiting_ && !runPending_) WaitUntilSequenceEmpty();
  UpdateTimer();
}

template <class Self>
void LadderEventManager<Self>::ScheduleNotifications() {
  const TimeManager* time = TimeManager::Instance();
  if (!time) return;
  for (const LadderSetup::Notice& n : {setup_.start, setup_.reminder}) {
    CollectionEventKit::ScheduleNotice(
        n.id, n.title, n.body,
        n.toWeekendEnd ? time->GetTimeToWeekendEnd(n.days) : time->GetTimeToWeekendStart(n.days));
  }
}

template <class Self>
void LadderEventManager<Self>::UpdateTimer() {
  Tick();
  // Drops a tick still pending under this name, so calling UpdateTimer twice does not leave two
  // chains running.
  engine::Scheduler::CancelNamed(this, "UpdateTimer");
  engine::Scheduler::After(kTickSeconds, [this] { UpdateTimer(); }, this, {.name = "UpdateTimer", .unscaled = true});
}

template <class Self>
void LadderEventManager<Self>::Tick() {
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  time->RefreshWeekendDates();
  const bool weekend = time->IsWeekend(kWindowPadding, kWindowPadding);
  IsActive = setup_.weekdays ? !weekend : weekend;
  if (IsActive) {
    // The short circuit reaches TryUpdateWeekendIndex only for a setup with resetAfterMondayNoon;
    // the others compare the index straight away. While the update returns false the old ladder
    // goes on, and the next tick asks again.
    const bool due = !setup_.resetAfterMondayNoon || time->TryUpdateWeekendIndex(kWindowPadding);
    if (due && WeekendIndex != time->GetCurrentWeekIndex()) WeeklyReset();
    const engine::TimeSpan left =
        setup_.weekdays ? time->GetTimeToWeekendStart(kWindowPadding) : time->GetTimeToWeekendEnd(kWindowPadding);
    const std::string text = TimerUtils::GetTimerString(left);
    for (auto& t : TimerTexts) {
      if (t) t->SetText(text);
    }
  }
  UpdateWidget(IsActive);
}

// Owed steps are left alone, so rewards earned before the reset are still paid after it.
template <class Self>
void LadderEventManager<Self>::WeeklyReset() {
  TimeManager* time = TimeManager::Instance();
  StartPanelFirstShown = false;
  Prefs::SetInt(setup_.startPanelFirstShownKey, 0);
  L().SetProgress(0);
  // Both values are zero before UpdateSliders, which then applies nothing, queues no run and just
  // redraws.
  L().SetAccumulatedProgress(0);
  UpdateSliders();
  WeekendIndex = time ? time->GetCurrentWeekIndex() : WeekendIndex;
  // Storing the new index keeps the next tick from resetting again.
  Prefs::SetInt(setup_.weekIndexKey, WeekendIndex);
  setup_.setOwnFlag(IsActive);
  setup_.clearOtherFlag();
  LastPrizeClaimed = false;
  Prefs::SetInt(setup_.lastPrizeClaimedKey, 0);
  Nimbrel::TrackCustomEvent(setup_.resetEvent, {{"week_index", WeekendIndex}}, "",
                            {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
  if (MenuSequence* queue = MenuSequence::Instance()) {
    queue->AddSequence(MenuSequence::Action::Method<LadderEventManager>(this, &LadderEventManager::ShowStartPanel));
    AddedToMenuSequence = true;
  }
}

template <class Self>
void LadderEventManager<Self>::UpdateWidget(bool active) {
  if (Widget) Widget->SetActive(active);
  const bool other = setup_.otherRunning();
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  // Both ladders move the same HUD columns, so each asks about the other too; otherwise the idle
  // one's tick would undo the height the running one needs.
  const float y = active || other ? HUDS_POSITION_ACTIVE : HUDS_POSITION_INACTIVE;
  for (engine::RectTransform* column : {menu->LeftHud.Get(), menu->RightHud.Get()}) {
    if (column) column->SetAnchoredPosition({column->anchoredPosition().x, y});
  }
}

// --- application and payout ---

template <class Self>
std::vector<int> LadderEventManager<Self>::OwedSteps() const {
  std::vector<int> steps;
  std::stringstream text(Prefs::GetString(setup_.owedStepsKey));
  std::string piece;
  const int count = static_cast<int>(L().GetRewards().size());
  // With five steps in the table, "2,x,9,4" gives 2 and 4: x is no number and 9 is out of range.
  // ShowNextPayout indexes the table with the result without a further test and relies on this
  // filter.
  while (std::getline(text, piece, ',')) {
    char* end = nullptr;
    const long step = std::strtol(piece.c_str(), &end, 10);
    if (piece.empty() || *end != '\0' || step < 0 || step >= count) {
      engine::Log::Warning(std::string("[") + setup_.name + "] owed step \"" + piece + "\" is no step; dropped");
      continue;
    }
    steps.push_back(static_cast<int>(step));
  }
  return steps;
}

template <class Self>
void LadderEventManager<Self>::WriteOwed(const std::vector<int>& steps) {
  Prefs::SetString(setup_.owedStepsKey, Join(steps));
}

template <class Self>
void LadderEventManager<Self>::UpdateSliders() {
  EconomyManager* economy = EconomyManager::Instance();
  const bool x2 = economy && economy->GetX2Rewards();
  const bool done = L().IsCompleted(0);
  const int raw = L().GetAccumulatedProgress();
  // `raw` is what was collected and drives the flight; `amount`, doubled under x2, is what the
  // ladder gains. With raw 7, the flight gets 7 and the ladder is asked to move by 14.
  const int amount = x2 ? raw * 2 : raw;
  int applied = 0;
  if (raw != 0) {
    std::vector<int> owed = OwedSteps();
    if (!done && amount > 0) {
      const int before = L().GetCurrentRewardData(0).first;
      const int from = L().GetProgress();
      L().SetProgress(from + amount);
      // Measured from the stored progress, so it stays right if SetProgress keeps less than it was
      // given; the widget's run later covers just this much.
      applied = L().GetProgress() - from;
      const int last = static_cast<int>(L().GetRewards().size()) - 1;
      const bool completed = L().GetProgress() >= L().GetMaximumProgress();
      // Every step crossed is paid, those before the last one too when this fills the ladder.
      const int after = completed ? last : L().GetCurrentRewardData(0).first;
      // With steps of 10 each, going from 8 to 22 moves the current step from 0 to 2, and steps 0
      // and 1 become owed.
      for (int i = before; i < after; ++i) owed.push_back(i);
      // The loop stops short of the last step, so that one is added here, once between resets:
      // WeeklyReset clears the flag.
      if (completed && !LastPrizeClaimed) {
        owed.push_back(last);
        LastPrizeClaimed = true;
        Prefs::SetInt(setup_.lastPrizeClaimedKey, 1);
        Track(setup_.lastClaimedEvent, -1);
      }
    }
    // Applied and owed in one step: a quit from here on neither applies it again nor loses it.
    WriteOwed(owed);
    // Kept in storage for AnimateWidgetSlider, which takes and zeroes it when the run starts.
    Prefs::SetInt(setup_.owedAmountKey, applied);
    L().SetAccumulatedProgress(0);
    Prefs::Save();
  }
  ShowSliders(applied);
  if (raw > 0) {
    MenuSequence* queue = MenuSequence::Instance();
    MenuManager* menu = MenuManager::Instance();
    // With no run queued runPending_ stays false, and OnStart begins the payout wait itself.
    if (!queue || !menu) return;
    engine::Ref<LadderEventManager> self = this;
    runPending_ = true;
    queue->AddSequenceEff(engine::Callback<>::Closure(
        [self, raw] {
          MenuManager* m = MenuManager::Instance();
          auto end = [] {
            if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequenceEff();
          };
          // With no icon to fly or no menu the slider still runs, because its end clears
          // runPending_ and starts the payout.
          if (!self || !m || !self->WidgetCollectibleIcon) {
            if (self) self->AnimateWidgetSlider();
            return end();
          }
          (m->*(self->setup_.fly))(&self->WidgetCollectibleIcon->transform(), raw,
                                   engine::Callback<>::Closure([self, end] {
                                     if (self) self->AnimateWidgetSlider();
                                     end();
                                   }));
        },
        this));
  }
}

template <class Self>
void LadderEventManager<Self>::ShowStepReward(engine::Image* icon, engine::Text* amount, int step) {
  const auto& rewards = L().GetRewards();
  if (step < 0 || static_cast<size_t>(step) >= rewards.size()) return;
  CollectionReward reward(rewards[static_cast<size_t>(step)]);
  int kind = 0, value = 0;
  if (reward.IsBundle()) {
    kind = -1;
  } else if (auto item = reward.GetRewardItem()) {
    kind = item->kind();
    value = item->RewardValue;
  }
  if (icon)
    icon->SetSprite(kind < 0 ? (setup_.bundleIsChest ? "ChestBrownBox" : "GiftGreenBox")
                             : CollectionRewardLooks::Sprite(kind));
  if (amount) amount->SetText(kind < 0 ? "" : std::to_string(value));
}

template <class Self>
void LadderEventManager<Self>::SetWidgetSlider(int step, int value, const std::string& label) {
  if (WidgetSlider) {
    WidgetSlider->SetMaxValue(static_cast<float>(std::max(1, L().GetProgressPerReward(step))));
    WidgetSlider->SetValue(static_cast<float>(value));
  }
  if (WidgetSliderText) WidgetSliderText->SetText(label);
}

// `amount` is progress already applied but not yet shown by the widget. After going from 8 to 22
// with steps of 10, the panels show step 2 at 2/10, while an amount of 14 holds the widget at step
// 0 with 8/10.
template <class Self>
void LadderEventManager<Self>::ShowSliders(int amount) {
  const bool done = L().IsCompleted(0);
  const auto [i, r] = L().GetCurrentRewardData(0);
  const int s = L().GetProgressPerReward(i);
  const std::string label = SliderLabel(done && amount <= 0, r, s);
  for (auto [slider, text] : {std::pair{StartSlider.Get(), StartSliderText.Get()},
                              std::pair{ProgressSlider.Get(), ProgressSliderText.Get()}}) {
    if (slider) {
      slider->SetMaxValue(static_cast<float>(std::max(1, s)));
      slider->SetValue(static_cast<float>(r));
    }
    if (text) text->SetText(label);
  }
  ShowStepReward(StartRewardIcon.Get(), nullptr, i);
  if (GrandPrizeCoinsText && !L().GetRewards().empty()) {
    CollectionReward grand(L().GetRewards().back());
    auto item = grand.GetRewardItem();
    GrandPrizeCoinsText->SetText(item ? std::to_string(item->RewardValue) : "");
  }
  if (amount <= 0) {
    SetWidgetSlider(i, r, label);
    ShowStepReward(WidgetRewardIcon.Get(), nullptr, i);
  } else {
    // The widget waits at the state before the application until its run moves it.
    const auto [i2, r2] = L().GetCurrentRewardData(amount);
    SetWidgetSlider(i2, r2, SliderLabel(false, r2, L().GetProgressPerReward(i2)));
    ShowStepReward(WidgetRewardIcon.Get(), nullptr, i2);
  }
}

template <class Self>
void LadderEventManager<Self>::AnimateWidgetSlider() {
  // Taken and then zeroed, so that one gain is animated once; a negative stored value counts as 0.
  animatedAmount_ = std::max(0, Prefs::GetInt(setup_.owedAmountKey));
  Prefs::SetInt(setup_.owedAmountKey, 0);
  multiplier_ = 1;
  engine::Ref<LadderEventManager> self = this;
  auto apply = [self](float m) {
    if (!self) return;
    self->multiplier_ = m;
    // `d` is the part still held back, shrinking to 0 as the multiplier falls from 1. With 14
    // gained and progress at 22, a multiplier of 0.5 holds back 7 and shows 15, which is step 1 at
    // 5/10 when steps take 10.
    const int d = AnimatedAmount(m, self->animatedAmount_);
    const auto [i, r] = self->L().GetCurrentRewardData(d);
    self->SetWidgetSlider(i, r, SliderLabel(self->L().IsCompleted(d), r, self->L().GetProgressPerReward(i)));
  };
  apply(1);
  engine::Tweens::To([self] { return self ? self->multiplier_ : 0.f; }, apply, 0.f, kSliderRun)->OnComplete([self] {
    if (!self) return;
    self->runPending_ = false;
    // The payout wait begins after the run. Testing waiting_ avoids a second polling chain beside
    // one already going.
    if (!self->OwedSteps().empty() && !self->waiting_) self->WaitUntilSequenceEmpty();
  });
}

template <class Self>
void LadderEventManager<Self>::WaitUntilSequenceEmpty() {
  waiting_ = true;
  MenuSequence* queue = MenuSequence::Instance();
  // Polls until the queue is empty and no payout of this ladder is already in it; with no queue at
  // all it goes on polling. waiting_ stays true meanwhile for the callers that test it.
  if (queue && queue->IsSequenceEmpty() && !payoutQueued_) {
    waiting_ = false;
    QueueNextPayout();
    // The slider run does not touch the icon, so it moves on to the current step's reward here.
    ShowStepReward(WidgetRewardIcon.Get(), nullptr, L().GetCurrentRewardData(0).first);
    return;
  }
  engine::Scheduler::After(kTickSeconds, [this] { WaitUntilSequenceEmpty(); }, this,
                           {.name = "WaitUntilSequenceEmpty", .unscaled = true});
}

template <class Self>
void LadderEventManager<Self>::QueueNextPayout() {
  if (OwedSteps().empty()) return;
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) return;
  payoutQueued_ = true;
  queue->AddSequence(engine::Callback<>::Closure([this] { ShowNextPayout(); }, this));
}

template <class Self>
void LadderEventManager<Self>::ShowNextPayout() {
  payoutQueued_ = false;
  MenuSequence* queue = MenuSequence::Instance();
  // This method runs while holding a queue turn, so an early return has to hand it back.
  auto release = [queue] {
    if (queue) queue->RemoveSequence();
  };
  const std::vector<int> owed = OwedSteps();
  const auto& table = L().GetRewards();
  std::vector<int> group, rest;
  for (int step : owed) {
    // Single rewards go first, up to kListSlots together; a bundle is shown alone once no single
    // is left. Owed steps 0, 1, 3, 4 with 3 a bundle and enough slots pay 0, 1 and 4 now and 3 on
    // the next turn.
    if (!table[static_cast<size_t>(step)].IsBundle() && group.size() < static_cast<size_t>(kListSlots)) {
      group.push_back(step);
    } else {
      rest.push_back(step);
    }
  }
  bool bundle = false;
  if (group.empty() && !rest.empty()) {
    group.push_back(rest.front());
    rest.erase(rest.begin());
    bundle = true;
  }
  if (group.empty()) return release();
  RewardSystem* system = RewardSystem::Instance();
  RewardLayer* layer = system ? system->InitRewardLayer() : nullptr;
  // Has to stay ahead of the journal entry: up to here the stored list is unchanged and the whole
  // group is still owed.
  if (!layer) {
    engine::Log::Warning(std::string("[") + setup_.name + "] no reward layer; the owed steps wait for the next visit");
    return release();
  }
  // The rewards as the level rules give them now, written with the steps left owed.
  std::vector<std::shared_ptr<CollectionReward>> rewards;
  std::vector<GrantJournal::Line> lines;
  std::vector<ChestReward> records;
  for (int step : group) {
    auto reward = std::make_shared<CollectionReward>(table[static_cast<size_t>(step)]);
    if (bundle) {
      for (const CollectionRewardItem& item :
           reward->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{})) {
        // records.size() is read before the push, so a line and its record share one index.
        lines.push_back(GrantJournal::BaseLine(item.kind(), item.RewardValue, static_cast<int>(records.size())));
        records.push_back(item.ToChestReward());
      }
      // Set before ShowChest or ShowGift, since the skin function registered in Start reads it.
      CurrentChestSkinIndex = reward->BundleSkinIndex;
    } else if (auto item = reward->GetRewardItem()) {
      lines.push_back(GrantJournal::BaseLine(item->kind(), item->RewardValue, static_cast<int>(records.size())));
      records.push_back(item->ToChestReward());
    }
    rewards.push_back(reward);
  }
  // The mark carries the owed list without this group. `finish` queues the next payout by reading
  // that list again, so it has to hold just `rest` by then, or the same group would be paid twice.
  const int id = GrantJournal::Open(lines, {}, {GrantJournal::TextMark(setup_.owedStepsKey, Join(rest))});
  layer->UseGrantEntry(id);
  engine::Ref<LadderEventManager> self = this;
  const PlacementType placement = setup_.placement;
  auto finish = engine::Callback<>::Closure([self, rewards, group, placement] {
    // The closure shares ownership of the rewards, so they are granted even if the manager is
    // gone; tracking and the next payout need it alive.
    for (size_t k = 0; k < rewards.size(); ++k) {
      rewards[k]->Grant(placement, false);
      if (self) self->Track(self->setup_.claimedEvent, group[k]);
    }
    // The turn is returned before the next payout asks for one, so payouts pass through the queue
    // one at a time.
    if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequence();
    if (self) self->QueueNextPayout();
  });
  engine::GameObject* start = WidgetRewardIcon ? WidgetRewardIcon->gameObject() : nullptr;
  if (bundle) {
    RewardLayer::Records nine;
    for (size_t k = 0; k < records.size() && k < nine.size(); ++k) nine[k] = records[k];
    if (setup_.bundleIsChest) {
      layer->ShowChest(ChestType::VovoriViza, start, kBundleScale, nine, false, finish);
    } else {
      layer->ShowGift(GiftType::RurorOrozud, start, kBundleScale, nine, false, finish);
    }
  } else if (records.size() == 1) {
    MenuManager* menu = MenuManager::Instance();
    engine::Transform* target = menu && menu->PlayButtonTransform ? &menu->PlayButtonTransform->transform() : nullptr;
    layer->ShowActiveReward(records[0], target, finish, 0, start, kSingleScale, true, "", false);
  } else {
    layer->ShowActiveRewards(records, finish, 0, "");
  }
}

template <class Self>
void LadderEventManager<Self>::Track(const char* event, int rewardIndex) {
  Nimbrel::Properties properties;
  if (rewardIndex >= 0) properties["reward_index"] = rewardIndex;
  properties["week_index"] = WeekendIndex;
  Nimbrel::TrackCustomEvent(event, properties, "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

// --- panels ---

template <class Self>
void LadderEventManager<Self>::ToggleStartPanel(bool open) {
  if (open) {
    // Read before the flag is set below: the very first showing hides the slider, later ones show
    // it.
    if (StartSliderParent) StartSliderParent->SetActive(StartPanelFirstShown);
    if (!StartPanelFirstShown) {
      StartPanelFirstShown = true;
      Prefs::SetInt(setup_.startPanelFirstShownKey, 1);
    }
    ShowSliders(0);
  } else if (AddedToMenuSequence) {
    AddedToMenuSequence = false;
    if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
  }
  if (StartPanel) StartPanel->SetActive(open);
}

template <class Self>
void LadderEventManager<Self>::ToggleProgressPanel(bool open) {
  if (open) {
    PopulateProgressPanel();
    ShowSliders(0);
    if (!TutorialBubbleShown) {
      engine::Scheduler::After(
          kTutorialBubbleDelay,
          [this] {
            // Opening the panel twice within the delay schedules two calls; the second stops here.
            if (TutorialBubbleShown) return;
            const int step = FirstBundleStep();
            if (TutorialBubble && step >= 0 && static_cast<size_t>(step) < CollectionRewards.size() &&
                CollectionRewards[static_cast<size_t>(step)].root) {
              // Over the first bundle's node, telling what it holds.
              engine::Vector3 at = CollectionRewards[static_cast<size_t>(step)].root->transform().position();
              TutorialBubble->transform().SetPosition(at);
              TutorialBubble->SetActive(true);
            }
            // Set even when no bubble could be placed, for instance in a ladder without a bundle,
            // so the attempt is made once.
            TutorialBubbleShown = true;
            Prefs::SetInt(setup_.tutorialBubbleShownKey, 1);
          },
          this, {.name = "TutorialBubble", .unscaled = true});
    }
  } else if (TutorialBubble) {
    TutorialBubble->SetActive(false);
  }
  if (ProgressPanel) ProgressPanel->SetActive(open);
}

template <class Self>
void LadderEventManager<Self>::OnWidgetPressed() {
  ToggleProgressPanel(true);
  if (!WidgetFirstClicked) {
    // A player who has not begun sees what the ladder is about beside it.
    if (L().GetProgress() == 0 && StartPanel) {
      // Opened directly and not through ToggleStartPanel, so this look does not count as the
      // panel's first showing.
      if (StartSliderParent) StartSliderParent->SetActive(StartPanelFirstShown);
      StartPanel->SetActive(true);
    }
    WidgetFirstClicked = true;
    Prefs::SetInt(setup_.widgetFirstClickedKey, 1);
  }
}

template <class Self>
void LadderEventManager<Self>::PopulateProgressPanel() {
  if (CollectionRewards.empty() && MakeNode && Container) {
    for (size_t k = 0; k < L().GetRewards().size(); ++k) {
      Node node = MakeNode(Container->gameObject());
      if (node.root) {
        // The last step first in sibling order, and on top of the column.
        node.root->transform().SetAsFirstSibling();
        if (auto* rect = engine::RectTransform::Of(node.root.Get())) {
          rect->SetAnchoredPosition({0, COLLECTION_REWARD_HEIGHT * static_cast<float>(k)});
        }
      }
      // Added even without a root, so that index k remains step k for UpdateRewards and the
      // tutorial bubble.
      CollectionRewards.push_back(node);
    }
  }
  UpdateRewards();
  if (!Container) return;
  // Remembered the first time, before any shift. Later positions are computed from it, so
  // reopening the panel does not move the column further each time.
  if (!IsInitialContainerVerticalPositionSet) {
    InitialContainerVerticalPosition = Container->anchoredPosition().y;
    IsInitialContainerVerticalPositionSet = true;
  }
  Container->SetAnchoredPosition(
      {0, ContainerPosition(InitialContainerVerticalPosition, L().GetCurrentRewardData(0).first)});
}

template <class Self>
void LadderEventManager<Self>::UpdateRewards() {
  const int current = L().GetCurrentRewardData(0).first;
  const bool completed = L().IsCompleted(0);
  const auto& table = L().GetRewards();
  for (size_t k = 0; k < CollectionRewards.size() && k < table.size(); ++k) {
    Node& node = CollectionRewards[k];
    const int step = static_cast<int>(k);
    if (node.number) node.number->SetText(std::to_string(step + 1));
    if (node.connector) node.connector->SetActive(step != 0);
    if (node.dot) node.dot->SetSprite(current >= step ? "DotGreenCircle" : "DotGreyCircle");
    if (node.marker) node.marker->SetActive(step == current && !completed);
    // At step 2 of an unfinished ladder, 0 and 1 are checked, 2 carries the marker and its reward,
    // and 3 onwards are locked. A completed ladder checks all its nodes and shows neither marker
    // nor lock.
    const bool paid = completed || step < current;
    if (node.check) node.check->SetActive(paid);
    if (node.lock) node.lock->SetActive(!paid && step > current);
    if (node.reward) node.reward->SetActive(!paid);
    ShowStepReward(node.rewardIcon.Get(), node.amount.Get(), step);
  }
}

#ifdef ORBILUNE_DEBUG_BUILD
template <class Self>
void LadderEventManager<Self>::DebugAdd() {
  if (!IsActive) return;
  L().SetAccumulatedProgress(setup_.debugAmount);
  UpdateSliders();
}

template <class Self>
void LadderEventManager<Self>::DebugFillTierNow() {
  if (!IsActive) return;
  // Gives the whole length of the current step, not what is left of it: at 4/10 it adds 10, and x2
  // doubles that.
  L().SetAccumulatedProgress(L().GetProgressPerReward(L().GetCurrentRewardData(0).first));
  UpdateSliders();
}
#endif

// The template's bodies live in this .cpp, so a further ladder manager needs its own line here or
// it will not link.
template class LadderEventManager<RurorOrozudManager>;
template class LadderEventManager<VovoriVizaManager>;
