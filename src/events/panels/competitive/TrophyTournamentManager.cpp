/*
 * Runs the menu side of the trophy tournament: an indicator in the HUD, a panel to join, and a
 * panel with the leaderboard and the claim. BuildWidgets creates it all once, hidden where needed,
 * and OnTimerStep then keeps texts, indicator and open leaderboard up to date. The contest's state
 * lives in event_, while contestants, ranks and date windows come from TrophyTournamentUtils.
 * StartEvent generates the rivals and joins; EndEvent reads the final rank, closes the panel and
 * claims. The list, its footer row and the results header share one vertical space, which
 * UpdateScrollViewHeight divides.
 */
#include "events/panels/competitive/TrophyTournamentManager.h"

#include <cmath>
#include <string>

#include "core/CollectionRewardType.h"
#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/time/Calendar.h"
#include "engine/time/DeviceClock.h"
#include "events/competitive/LiveEventRanking.h"
#include "events/panels/competitive/ContestWidgets.h"
#include "events/panels/competitive/TrophyTournamentEntryController.h"
#include "menu/CollectionRewardItem.h"
#include "menu/GiftType.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "menu/NotificationsManager.h"
#include "menu/NotificationsUtils.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSkins.h"
#include "menu/RewardSystem.h"
#include "menu/TopBar.h"

namespace {

using W = MenuWidgets;
using engine::DateTime;
using engine::TimeSpan;
using Utils = TrophyTournamentUtils;

constexpr engine::Vector2 kIndicatorSize{150, 150};
constexpr engine::Vector2 kPanelSize{900, 1400};
// One row is as high as the room the footer takes, so the list grows by exactly one row when the
// footer is hidden.
constexpr float kRowHeight = TrophyTournamentManager::SCROLL_VIEW_PLAYER_DELTA;
constexpr float kRowWidth = 820;
// The list's bottom edge while the footer row shows under it (the box's units).
constexpr float kListBottom = -kPanelSize.y / 2 + 300;
// The panel is 1400 high and centred on 0, so this is 700 - 190 = 510, and kListBottom is -700 +
// 300 = -400.
constexpr float kHeaderTop = kPanelSize.y / 2 - 190;  // the results header's top, under the timer
constexpr engine::Vector2 kHeaderIcon{110, 110};
constexpr float kTrophyIconRaised = 32;
constexpr float kTrophyIconLowered = 16;
constexpr engine::Color kTrophyGold{0.96f, 0.72f, 0.16f, 1};
constexpr engine::Color kBud{0.92f, 0.22f, 0.20f, 1};

TimeSpan WholeSeconds(TimeSpan span) { return TimeSpan::FromSeconds(std::floor(span.TotalSeconds())); }

}  // namespace

void TrophyTournamentManager::Build(const MenuEvents::Places& places) {
  ContestWidgets::AddManager(places, "TrophyTournamentManager", &TrophyTournamentManager::BuildWidgets);
}

// Closes one layer per call, the topmost first: the bubble, then the start panel, then the
// progress panel. True tells the caller that something was closed.
bool TrophyTournamentManager::Dismiss() {
  TrophyTournamentManager* manager = Instance();
  if (!manager || !manager->event_.IsFeatureActive()) return false;
  if (manager->RewardsBubble.IsShown()) {
    manager->HideBubbleParent();
    return true;
  }
  if (manager->StartPanel && manager->StartPanel->activeSelf()) {
    manager->ToggleStartPanel(false);
    return true;
  }
  if (manager->ProgressPanel && manager->ProgressPanel->activeSelf()) {
    // Leaving a finished contest counts as collecting it. EndEvent closes the panel itself, so the
    // toggle is for a contest that still runs.
    if (manager->HasEnded()) {
      manager->EndEvent();
    } else {
      manager->ToggleProgressPanel(false);
    }
    return true;
  }
  return false;
}

// Level counts from 0 while FeatureStartLevel counts from 1: with a start level of 20, Level 19 is
// the first to pass. Without game data the gate stays shut.
bool TrophyTournamentManager::PassesGate() const {
  const TrophyTournamentConfig& config = ABTestManager::TrophyTournamentConfig;
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return config.TrophyTournament && game && game->Level + 1 >= config.FeatureStartLevel;
}

void TrophyTournamentManager::OnEnable() {
  LoadPool();
  // The gift pop-up of a claim draws the claimed place's art (the layer keeps to ranks 0 to 3).
  RewardSkins::SetGiftSkin(GiftType::TrophyTournament, [this] { return CurrentBundleSkinIndex; }, this);
  // The pool and the gift skin are set before this exit, so they are in place even when the event
  // does not enable.
  if (!event_.Enable()) return;
  IsWeekend = TimeManager::Instance() ? TimeManager::Instance()->IsWeekend(0, 0) : false;
}

void TrophyTournamentManager::LoadPool() { Pool.LoadAsset(kPoolAsset); }

// Without a TimeManager the weekend is taken as the start of the device's week plus five days,
// which is Saturday for a week that starts on Monday.
DateTime TrophyTournamentManager::WeekendStart() const {
  if (TimeManager* clock = TimeManager::Instance()) return clock->GetWeekendStartDate();
  return engine::Calendar::WeekStart(engine::DeviceClock::Now()).AddDays(5);
}

// The window depends on IsWeekend, so that field has to be current before this is called;
// OnTimerStep refreshes it first for this reason.
TrophyTournamentUtils::Window TrophyTournamentManager::GetCurrentEventDates() const {
  return Utils::CurrentWindow(engine::DeviceClock::Now(), WeekendStart(), IsWeekend, event_.state().debugDeltaHours);
}

// Leaves out the debug hours that GetCurrentEventDates passes on, so the notifications are planned
// from the device clock alone.
int TrophyTournamentManager::GetCurrentEventIndex() const {
  return Utils::CurrentWindow(engine::DeviceClock::Now(), WeekendStart(), IsWeekend).index;
}

// True when now lies inside the window, both ends included, and IsEventActive equals the argument.
// Passing false thus asks whether a contest can be joined now; a false answer then means either no
// window or a contest already active.
bool TrophyTournamentManager::IsCurrentEventStarted(bool isStarted) const {
  const Utils::Window window = GetCurrentEventDates();
  const DateTime now = engine::DeviceClock::Now();
  return window.index >= 0 && window.start <= now && now <= window.end && IsEventActive() == isStarted;
}

// Copies the dates to static fields, where code without access to event_ can read them.
void TrophyTournamentManager::OnStateLoaded(const LiveEvent::State& state) {
  Utils::TrophyTournamentStartDate = state.startDate;
  Utils::TrophyTournamentEndDate = state.endDate;
}

void TrophyTournamentManager::OnFirstStep() {
  if (TimeManager* clock = TimeManager::Instance()) {
    clock->RefreshWeekendDates();
    IsWeekend = clock->IsWeekend(0, 0);
  }
  // Moves the indicator behind the entries its parent already has. leftHud_ is set by
  // BuildWidgets, so this does nothing before the widgets exist.
  if (TrophyTournamentIndicator && leftHud_) TrophyTournamentIndicator->transform().SetAsLastSibling();
}

// Works out the notices without sending them, so the plan depends on the clock and the weekend
// dates alone. At most two result: a reminder for the contest that runs and a start notice for the
// next one.
std::vector<TrophyTournamentManager::Notice> TrophyTournamentManager::PlannedNotifications() const {
  std::vector<Notice> notices;
  const DateTime now = engine::DeviceClock::Now();
  const DateTime saturday = WeekendStart();
  // One contest length before the weekend: the first contest of the week ends here and the second
  // begins.
  const DateTime wednesday = saturday.AddDays(-Utils::EVENT_DURATION_DAYS);
  // A reminder six hours before a contest ends, when that is still ahead.
  auto remind = [&](DateTime end) {
    const TimeSpan left = WholeSeconds(end - now);
    // Whole hours decide, the exact time is sent. With 20.5 hours left, 20 - 6 is above 0 and the
    // notice comes in 14.5 hours; with 6.9 hours left, 6 - 6 is 0 and there is none.
    const int hours = static_cast<int>(std::floor(left.TotalHours()));
    if (hours + REMINDER_DELAY_HOURS > 0) notices.push_back({NotificationsUtils::TROPHY_TOURNAMENT_REMINDER_NOTIFICATION_ID,
                                                             false, left + TimeSpan::FromHours(REMINDER_DELAY_HOURS)});
  };
  auto start = [&](DateTime at) {
    const TimeSpan left = WholeSeconds(at - now);
    // A start that is now or already past gives no notice, as its delay would not be positive.
    if (left.Ticks() > 0) notices.push_back({NotificationsUtils::TROPHY_TOURNAMENT_START_NOTIFICATION_ID, true, left});
  };
  // Index -1 means that no window is open, so what comes next is the contest after the weekend.
  // Index 0 is the first contest, with a second to announce. Otherwise the second runs and the
  // weekend follows, so there is only its end to remind of.
  switch (GetCurrentEventIndex()) {
    case -1:
      start(saturday.AddDays(2));  // Monday 00:00
      break;
    case 0:
      remind(wednesday);
      start(wednesday);
      break;
    default:
      remind(saturday);
      break;
  }
  return notices;
}

void TrophyTournamentManager::ScheduleNotifications() {
  NotificationsManager* notifications = NotificationsManager::Instance();
  if (!notifications) return;
  // The two kinds of notice carry different ids, so a reminder and a start notice from one plan
  // can be told apart.
  for (const Notice& notice : PlannedNotifications()) {
    const char* title = notice.started ? "TT_Started_Notification_Title" : "TT_Reminder_Notification_Title";
    const char* body = notice.started ? "TT_Started_Notification_Body" : "TT_Reminder_Notification_Body";
    notifications->CreateNotification(notice.id, Localization::GetTranslation(title),
                                      Localization::GetTranslation(body), notice.delay);
  }
}

void TrophyTournamentManager::OnTimerStep() {
  // Comes first because GetCurrentEventDates below takes IsWeekend as input.
  if (TimeManager* clock = TimeManager::Instance()) IsWeekend = clock->IsWeekend(0, 0);
  const std::string timer = HasEnded() ? Localization::GetTranslation("Finished")
                                       : TimerUtils::GetTimerString(GetCurrentEventDates().end - engine::DeviceClock::Now());
  // BuildWidgets adds three texts to this list, on the indicator, the start panel and the progress
  // panel, and they all show the same string.
  for (auto& text : TimerTexts) {
    if (text) text->SetText(timer);
  }
  if (IsProgressPanelActive) {
    // The full leaderboard is refilled on every PROGRESS_PANEL_UPDATE_FREQUENCY-th step while the
    // panel is open. With a frequency of 5, four steps only count and the fifth refills and starts
    // again from 0.
    if (++ProgressPanelUpdateCooldown >= PROGRESS_PANEL_UPDATE_FREQUENCY) {
      UpdateContestantEntries();
      ProgressPanelUpdateCooldown = 0;
    }
    // Runs on each step, outside the cooldown, so the claim button appears on the first step after
    // the contest ends.
    UpdateProgressHeader(HasEnded());
  }
  const LiveEvent::State& state = event_.state();
  // The indicator goes away only at the weekend and only once the state is ended, so a finished
  // contest that is not yet claimed can still be reached then. The last argument marks a contest
  // that was joined and no longer runs.
  UpdateIndicator(!(IsWeekend && state.ended), IsEventActive(), state.started && !IsEventActive());
  if (TimeManager* clock = TimeManager::Instance()) clock->RefreshWeekendDates();
}

// Draws the indicator in three states: not joined, running and finished. The rank label belongs to
// the last two, and the trophy is raised in them as well.
void TrophyTournamentManager::UpdateIndicator(bool isActive, bool isEventActive, bool hasEnded) {
  if (!TrophyTournamentIndicator) return;
  TrophyTournamentIndicator->SetActive(isActive);
  if (IndicatorNotificationBud) IndicatorNotificationBud->SetActive(!event_.state().hideNotificationBud);
  // The bud is set before this exit and the rest is skipped, as a hidden indicator needs no texts
  // or pictures.
  if (!isActive) return;
  const bool shown = isEventActive || hasEnded;
  if (TrophyIconParent) {
    engine::RectTransform::Of(TrophyIconParent.Get())->SetAnchoredPosition({0, shown ? kTrophyIconRaised : kTrophyIconLowered});
  }
  if (RankLabel) RankLabel->SetActive(shown);
  // Without a contest the rank is -1, so the test for rank 0 further down also hides the leader's
  // medal.
  const int rank = shown ? Utils::GetPlayerRank() : -1;
  if (shown && RankLabelText) RankLabelText->SetText(std::to_string(rank + 1));
  // The leader gets the second label picture, all other places the first.
  if (shown && RankLabelImage) RankLabelImage->SetSprite(RankLabelSprites[rank == 0 ? 1 : 0]);
  if (RankMedal) RankMedal->SetActive(rank == 0);
  if (IndicatorRibbon) IndicatorRibbon->SetSprite(IndicatorRibbonSprites[hasEnded ? 1 : 0]);
  if (IndicatorRibbonText) {
    IndicatorRibbonText->SetText(Localization::GetTranslation(hasEnded ? "Finished" : "TT_Indicator_Label"));
  }
}

// Opens the panel that fits the state and puts the notification bud out.
void TrophyTournamentManager::OnIndicatorPressed() {
  event_.HideBud();
  // Hidden here too, since UpdateIndicator would take the change over only at the next timer step.
  if (IndicatorNotificationBud) IndicatorNotificationBud->SetActive(false);
  // A contest past its end date but not claimed has ended still false, so it opens the progress
  // panel, where the claim button is.
  if (event_.state().ended) {
    ShowStartPanel();
  } else {
    ShowProgressPanel();
  }
}

void TrophyTournamentManager::ShowStartPanel() { ToggleStartPanel(true); }

// The event is told first and the widget comes last, so marking the panel as shown and releasing
// the queue happen even when StartPanel was not built.
void TrophyTournamentManager::ToggleStartPanel(bool active) {
  if (active) {
    event_.MarkStartPanelShown();
  } else {
    event_.ReleaseQueue();
  }
  if (StartPanel) StartPanel->SetActive(active);
}

void TrophyTournamentManager::OnStartButtonPressed() {
  // Covers a press while a contest is already joined: it leads to the leaderboard and must not
  // generate new rivals or pay the lives again.
  if (event_.state().started && !event_.state().ended) {
    ToggleStartPanel(false);
    ShowProgressPanel();
    return;
  }
  // The panel can stay open while its window runs out, so the window is checked at the press and
  // not when the panel opens.
  if (!IsCurrentEventStarted(false)) {
    engine::Log::Info("[TrophyTournament] no contest window runs now; nothing to join");
    ToggleStartPanel(false);
    return;
  }
  StartEvent();
}

void TrophyTournamentManager::StartEvent() {
  // JoinDates gets the window, the moment of joining and the configured advantage hours. Join
  // below stores the dates it returns, which may differ from the window's own.
  const Utils::Window dates = Utils::JoinDates(GetCurrentEventDates(), engine::DeviceClock::Now(),
                                               ABTestManager::TrophyTournamentConfig.MaximumAdvantageHours);
  // Uses the pool that OnEnable loaded and runs before Join, so the contest does not open without
  // rivals.
  Utils::GenerateContestants(&Pool);
  const CollectionRewardItem lives(CollectionRewardType::UnlimitedLives, kWelcomeLivesMinutes);
  // The entry number returned stands for the paid lives and must end up in one of two places: with
  // the layer through UseGrantEntry, or closed in the branch without a layer.
  const int paid = event_.Join(dates.start, dates.end, {lives}, PlacementType::TrophyTournament);
  ToggleStartPanel(false);
  // The lives are paid with the join; the layer only shows them flying to the lives icon.
  RewardSystem* rewards = RewardSystem::Instance();
  RewardLayer* layer = rewards ? rewards->InitRewardLayer() : nullptr;
  if (layer) {
    TopBar* bar = TopBar::Instance();
    layer->UseGrantEntry(paid);
    layer->ShowActiveReward(lives.ToChestReward(), bar && bar->LiveIcon ? &bar->LiveIcon->transform() : nullptr, {},
                            1, nullptr, 1, true, Localization::GetTranslation("TT_Started_Label"), false);
  } else {
    // No layer will show the reward, so the entry is closed at once and not left open.
    GrantJournal::Close(paid);
  }
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  Nimbrel::TrackCustomEvent("trophy_tournament_started", {{"level", game ? game->Level + 1 : 0}}, "",
                            {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

void TrophyTournamentManager::EndEvent() {
  // Rank and trophies are read before Claim, so the tracked event reports the contest being
  // claimed, whatever Claim does to the state.
  const int rank = Utils::GetPlayerRank();
  const int trophies = Utils::GetPlayerProgress();
  // Must be set before Claim, because the gift pop-up asks the closure from OnEnable for this
  // value. It holds the rank from 0 and not the bundle's BundleSkinIndex.
  CurrentBundleSkinIndex = rank;
  ToggleProgressPanel(false);
  // ForRank gives null for a place without a reward, and that null is passed on, so a contest
  // without a prize is ended through the same call.
  event_.Claim(rank, LiveEventRewards::ForRank(Utils::GetRewards(), rank), PlacementType::TrophyTournament);
  if (IndicatorNotificationBud) IndicatorNotificationBud->SetActive(true);
  Nimbrel::TrackCustomEvent("trophy_tournament_ended", {{"rank", rank + 1}, {"trophies_collected", trophies}}, "",
                            {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

// Shows the claimed reward as a gift on the reward layer. Without a layer the host's own pop-up
// gets the same cells, entry and done callback.
void TrophyTournamentManager::ShowClaimPopup(const LiveEvent::Cells& cells, int grantEntry,
                                             const std::function<void()>& done) {
  RewardSystem* rewards = RewardSystem::Instance();
  RewardLayer* layer = rewards ? rewards->InitRewardLayer() : nullptr;
  if (!layer) {
    LiveEvent::Host::ShowClaimPopup(cells, grantEntry, done);
    return;
  }
  layer->UseGrantEntry(grantEntry);
  // The gift starts from the reward icon, else from the rank text, else from no object at all.
  engine::GameObject* start = RewardIcon ? RewardIcon->gameObject() : RankText ? RankText->gameObject() : nullptr;
  layer->ShowGift(GiftType::TrophyTournament, start, 0.125f, cells, false,
                  engine::Callback<>::Closure(done, this));
}

void TrophyTournamentManager::ShowProgressPanel() { ToggleProgressPanel(true); }

// Opening fills the rows, starts the slide-in, resets the scroll and sets the header, and
// activates the panel last, so no old contents are seen. Closing also clears
// IsProgressPanelActive, which stops the refills in OnTimerStep and the delayed tutorial bubble.
void TrophyTournamentManager::ToggleProgressPanel(bool active) {
  if (!ProgressPanel) return;
  if (!active) {
    event_.ReleaseQueue();
    HideBubbleParent();
    ProgressPanel->SetActive(false);
    IsProgressPanelActive = false;
    return;
  }
  UpdateContestantEntries();
  // Only the rows visible at the top slide in, each 0.1 s after the one above: row 0 at once, row
  // 3 after 0.3 s. The second bound covers a list shorter than the view.
  for (int i = 0; i < SCROLL_VIEW_VISIBLE_ENTRIES && i < static_cast<int>(TrophyTournamentEntries.size()); ++i) {
    if (TrophyTournamentEntries[static_cast<size_t>(i)]) {
      TrophyTournamentEntries[static_cast<size_t>(i)]->AnimateEntry(0.1f * static_cast<float>(i));
    }
  }
  if (ScrollView) {
    // 1 is the top of the list, where the leaders and the rows just animated are.
    if (auto* scroll = ScrollView->GetComponent<engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(1);
  }
  engine::Ref<TrophyTournamentManager> self = this;
  // UpdateScrollViewHeight compares real row positions, so it runs once more after the panel has
  // opened and the scroll was reset.
  engine::Scheduler::After(kScrollHeightDelay, [self] {
    if (self) self->UpdateScrollViewHeight();
  }, this);
  // The first opening shows by itself what the gifts hold.
  engine::Scheduler::After(kTutorialBubbleDelay, [self] {
    // Checked when the delay has passed, not when it was set. A panel closed in the meantime shows
    // no bubble and leaves the flag unset, so the next opening tries again.
    if (!self || self->event_.state().tutorialBubbleShown || !self->IsProgressPanelActive) return;
    if (!self->TrophyTournamentEntries.empty() && self->TrophyTournamentEntries[0]) {
      self->ShowBubbleParent(*self->TrophyTournamentEntries[0]);
    }
    self->event_.SetTutorialBubbleShown();
  }, this);
  const bool over = engine::DeviceClock::Now() > event_.state().endDate;
  UpdateProgressHeader(over && !event_.state().ended);
  // The label, the sound and the vibration come once per finished contest; the flag set below is
  // kept in the event state and blocks them on later openings.
  if (over && !event_.state().ended && FinishedLabel && !event_.state().finishedLabelShown) {
    FinishedLabel->SetActive(true);
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(1);
    UtilsVibrate::Vibrate(HapticTypes::Success);
    event_.SetFinishedLabelShown();
  }
  ProgressPanel->SetActive(true);
  IsProgressPanelActive = true;
}

// -1 stands for a place without a reward and makes UpdateEntry hide the gift.
int TrophyTournamentManager::RewardSkinOf(int rank) {
  const CollectionRewardData* bundle = LiveEventRewards::ForRank(Utils::GetRewards(), rank);
  return bundle ? bundle->BundleSkinIndex : -1;
}

// Maps a rank counted from 0 to one of the four gift pictures: first place 0, second 1, third and
// fourth 2, fifth and sixth 3. Other ranks fall back to 0, which keeps the index inside
// RewardSprites.
int TrophyTournamentManager::AdjustRewardIndex(int rank) {
  switch (rank) {
    case 1: return 1;
    case 2: case 3: return 2;
    case 4: case 5: return 3;
    default: return 0;
  }
}

// Row i shows place i, so a change of rank moves contents between rows and not the rows
// themselves. The player's row is noted in PlayerEntry on the way, which UpdateScrollViewHeight
// needs, and the footer copy gets the same values.
void TrophyTournamentManager::UpdateContestantEntries() {
  const std::vector<Utils::TrophyTournamentContestant> sorted = Utils::GetContestants(true);
  for (size_t i = 0; i < sorted.size() && i < TrophyTournamentEntries.size(); ++i) {
    if (!TrophyTournamentEntries[i]) continue;
    const int rank = static_cast<int>(i);
    TrophyTournamentEntries[i]->UpdateEntry(rank, sorted[i].Name, sorted[i].Progress, RewardSkinOf(rank));
    if (sorted[i].Name == LiveEventContestant::PLAYER_HANDLER) {
      PlayerEntry = TrophyTournamentEntries[i]->gameObject();
      if (FooterPlayerEntryController) {
        FooterPlayerEntryController->UpdateEntry(rank, sorted[i].Name, sorted[i].Progress, RewardSkinOf(rank));
      }
    }
  }
}

// Decides whether the footer copy of the player's row is needed and sizes the list to match. While
// the panel is open each timer step comes here through UpdateProgressHeader, and that is how the
// footer follows the scrolling.
void TrophyTournamentManager::UpdateScrollViewHeight() {
  if (!ScrollView) return;
  const bool endedUnclaimed = engine::DeviceClock::Now() > event_.state().endDate && !event_.state().ended;
  float height = endedUnclaimed ? SCROLL_VIEW_HEIGHT_ENDED : SCROLL_VIEW_HEIGHT;
  bool footerShown = true;
  if (FooterPlayerEntryController && PlayerEntry) {
    engine::GameObject* footer = FooterPlayerEntryController->gameObject();
    // An earlier call may have moved the footer, so it goes back to its home before the
    // comparison; otherwise the test would measure from the shifted place.
    engine::RectTransform::Of(footer)->SetAnchoredPosition(footerHome_);
    // The player's own row lies above the footer's place: it shows in the list, the list takes
    // the footer's room.
    if (footer->transform().position().y < PlayerEntry->transform().position().y) {
      height += SCROLL_VIEW_PLAYER_DELTA;
      footerShown = false;
      engine::RectTransform::Of(footer)->SetAnchoredPosition({footerHome_.x, footerHome_.y + SCROLL_VIEW_PLAYER_DELTA});
    }
    footer->SetActive(footerShown);
  }
  ScrollViewHeight = height;
  // The list hangs from its top; without the footer it reaches down into the footer's room.
  const float bottom = kListBottom - (footerShown ? 0 : SCROLL_VIEW_PLAYER_DELTA);
  // The top ignores the footer, so the list grows downwards only. For a height of 900 and a row of
  // 100, the top is -400 + 900 = 500. With the footer the list is 900 high around 50, without it
  // 1000 high around 0.
  const float top = kListBottom + (endedUnclaimed ? SCROLL_VIEW_HEIGHT_ENDED : SCROLL_VIEW_HEIGHT);
  engine::RectTransform::Of(ScrollView.Get())->SetSizeDeltaAndAnchoredPosition({kRowWidth, top - bottom}, {0, (top + bottom) / 2});
}

void TrophyTournamentManager::ShowBubbleParent(const TrophyTournamentEntryController& entry) {
  if (!RewardsBubble.Bubble || !entry.RewardButton) return;
  // The footer row is not in TrophyTournamentEntries, so its place is the player's rank. A list
  // row is found by its address, and its index is the place; without a match rank stays -1.
  int rank = Utils::GetPlayerRank();
  if (!entry.IsFooterEntry) {
    rank = -1;
    for (size_t i = 0; i < TrophyTournamentEntries.size(); ++i) {
      if (TrophyTournamentEntries[i].Get() == &entry) rank = static_cast<int>(i);
    }
  }
  const CollectionRewardData* bundle = LiveEventRewards::ForRank(Utils::GetRewards(), rank);
  if (!bundle) {
    engine::Log::Warning("[TrophyTournament] place " + std::to_string(rank + 1) + " wins nothing; no bubble");
    return;
  }
  // Hung below the gift in the list's upper half, set above it in the lower half.
  engine::Transform& parent = RewardsBubble.Parent->transform();
  // The gift sits inside the scrolled content and the bubble elsewhere, so the position is
  // converted to the space of the bubble's parent.
  const engine::Vector3 button = parent.InverseTransformPoint(entry.RewardButton->transform().position());
  const engine::Vector3 row = ScrollView ? ScrollView->transform().InverseTransformPoint(entry.transform().position())
                                         : engine::Vector3{};
  // Measured from the middle of the list view, so 0 and below count as the lower half. The footer
  // lies under the list, and its bubble opens upwards.
  const bool upper = entry.IsFooterEntry ? false : row.y > 0;
  const float pivot = upper ? ContestRewardsBubble::kPivotTop : ContestRewardsBubble::kPivotBottom;
  // The pivot and the sign go together: with the pivot on top the bubble hangs below the gift. For
  // a gift at 200 and an offset of 60 its top edge lies at 140, or its bottom edge at 260 in the
  // other case.
  const float y = upper ? button.y - BUBBLE_OFFSET : button.y + BUBBLE_OFFSET;
  RewardsBubble.Show(ContestRewardsBubble::Items(*bundle), {button.x, y}, pivot);
}

void TrophyTournamentManager::HideBubbleParent() { RewardsBubble.Hide(); }

// Switches the panel between the running and the finished layout, and fills the results header in
// the finished one.
void TrophyTournamentManager::UpdateProgressHeader(bool hasEnded) {
  if (!FooterParent) return;
  FooterParent->SetActive(hasEnded);
  if (ClaimButton) ClaimButton->SetActive(hasEnded);
  // Stands before the early exit because a running contest needs the footer and list adjusted as
  // well.
  UpdateScrollViewHeight();
  if (!hasEnded) return;
  const int rank = Utils::GetPlayerRank();
  if (RankText) {
    RankText->SetText(Localization::GetTranslation("TT_Your_Rank") + " " + std::to_string(rank + 1));
  }
  if (RewardIcon) {
    const bool rewarded = LiveEventRewards::ForRank(Utils::GetRewards(), rank) != nullptr;
    // Hidden for a place that wins nothing, so AdjustRewardIndex is asked only for ranks that have
    // a bundle.
    RewardIcon->gameObject()->SetActive(rewarded);
    if (rewarded) {
      RewardIcon->SetSprite(TrophyTournamentEntryController::RewardSprites[static_cast<size_t>(AdjustRewardIndex(rank))]);
    }
  }
  if (MedalIcon) {
    // Keeps the index inside the three medal pictures and guards the cast against a negative rank.
    const bool medal = rank >= 0 && rank < TrophyTournamentEntryController::kMedals;
    MedalIcon->gameObject()->SetActive(medal);
    if (medal) MedalIcon->SetSprite(TrophyTournamentEntryController::MedalSprites[static_cast<size_t>(rank)]);
  }
}

engine::Transform* TrophyTournamentManager::FloatingIconTarget() const {
  return TrophyTournamentIndicator ? &TrophyTournamentIndicator->transform() : nullptr;
}

// Creates the widgets in their resting state, with the panels and the optional parts inactive.
// Several fields set here, such as footerHome_ and the entry list, are relied on by the layout
// methods later.
void TrophyTournamentManager::BuildWidgets(const MenuEvents::Places& places) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  engine::Ref<TrophyTournamentManager> self = this;
  // Turns a member function into a button callback. It holds a Ref and tests it, so a press does
  // nothing once the manager is gone.
  auto call = [self](void (TrophyTournamentManager::*method)()) {
    return [self, method] {
      if (self) (self.Get()->*method)();
    };
  };

  // The indicator in the left HUD column.
  engine::GameObject* hud = places.menu->LeftHud ? places.menu->LeftHud->gameObject() : places.canvas;
  // This is the canvas when the menu has no left column.
  leftHud_ = hud;
  engine::Button* indicator = W::Button("TrophyTournamentIndicator", hud, "", {}, kIndicatorSize, kTrophyGold,
                                        call(&TrophyTournamentManager::OnIndicatorPressed));
  TrophyTournamentIndicator = indicator->gameObject();
  TrophyIconParent = W::Box("TrophyIconParent", TrophyTournamentIndicator.Get(), {90, 90}, {0, kTrophyIconLowered});
  W::Picture("TrophyIcon", TrophyIconParent.Get(), {90, 90}, {}, "TrophyYellowDiamond");
  IndicatorRibbon = W::Picture("IndicatorRibbon", TrophyTournamentIndicator.Get(), {170, 44}, {0, -60},
                               IndicatorRibbonSprites[0]);
  IndicatorRibbonText = W::Label("Ribbon", TrophyTournamentIndicator.Get(), "", {0, -60}, {170, 44}, sizes.smallFont - 10,
                                 colours.text);
  TimerTexts.push_back(W::Label("Timer", TrophyTournamentIndicator.Get(), "", {0, -100}, {200, 40}, sizes.smallFont - 12,
                                colours.text));
  RankLabel = W::Box("RankLabel", TrophyTournamentIndicator.Get(), {70, 56}, {48, 52});
  RankLabelImage = W::Picture("Label", RankLabel.Get(), {70, 56}, {}, RankLabelSprites[0]);
  RankLabelText = W::Label("Text", RankLabel.Get(), "1", {}, {70, 56}, sizes.smallFont, colours.text);
  RankMedal = W::Picture("RankMedal", RankLabel.Get(), {40, 40}, {-44, 0}, TrophyTournamentEntryController::MedalSprites[0])
                  ->gameObject();
  // Stays off until UpdateIndicator finds the player in first place.
  RankMedal->SetActive(false);
  IndicatorNotificationBud = W::Panel("NotificationBud", TrophyTournamentIndicator.Get(), {34, 34}, kBud, {70, 70});
  FloatingIcon = ContestWidgets::MakeFlight(TrophyTournamentIndicator.Get(), kTrophyGold);
  X2RewardTag = W::Picture("X2RewardTag", TrophyTournamentIndicator.Get(), {70, 44}, {-60, 60}, "X2TagOrangeBox")->gameObject();
  W::Label("Text", X2RewardTag.Get(), "x2", {}, {70, 44}, sizes.smallFont - 8, colours.text);
  X2RewardTag->SetActive(false);

  // The start panel.
  StartPanel = W::Fill("TrophyTournamentStartPanel", places.canvas, colours.blocker);
  engine::GameObject* startBox = W::Panel("Box", StartPanel.Get(), sizes.popup, colours.popup);
  W::Label("Title", startBox, Localization::GetTranslation("TT_Title"), {0, sizes.popup.y / 2 - 90},
           {sizes.popup.x - 60, 110}, sizes.titleFont, colours.darkText);
  W::Label("Text", startBox, Localization::GetTranslation("TT_Start_Description"), {0, 40}, {sizes.popup.x - 80, 300},
           sizes.labelFont, colours.darkText);
  TimerTexts.push_back(W::Label("Timer", startBox, "", {0, -120}, {sizes.popup.x - 80, 60}, sizes.smallFont,
                                colours.darkText));
  const float buttonsY = -sizes.popup.y / 2 + 110;
  const engine::Vector2 half{sizes.button.x * 0.9f, sizes.button.y};
  ContestWidgets::StartButtons(startBox, buttonsY, "JoinButton", "TT_Join", call(&TrophyTournamentManager::OnStartButtonPressed),
                               ContestWidgets::Closes(this, &TrophyTournamentManager::ToggleStartPanel));
  StartPanel->SetActive(false);

  // The progress panel: the results header, the leaderboard and the claim.
  ProgressPanel = W::Fill("TrophyTournamentProgressPanel", places.canvas, colours.blocker);
  engine::GameObject* box = W::Panel("Box", ProgressPanel.Get(), kPanelSize, colours.popup);
  W::Label("Title", box, Localization::GetTranslation("TT_Title"), {0, kPanelSize.y / 2 - 70}, {kPanelSize.x - 60, 100},
           sizes.titleFont, colours.darkText);
  TimerTexts.push_back(W::Label("Timer", box, "", {0, kPanelSize.y / 2 - 150}, {kPanelSize.x - 80, 60}, sizes.smallFont,
                                colours.darkText));
  // The results header, over the shorter list of a finished contest.
  const float headerHeight = kHeaderTop - (kListBottom + SCROLL_VIEW_HEIGHT_ENDED);
  // The header fills the gap between the timer and the shorter list. For an ended list 600 high it
  // is 510 - (-400 + 600) = 310 high and centred at 355, so its lower edge meets the list's top at
  // 200.
  FooterParent = W::Box("FooterParent", box, {kPanelSize.x - 80, headerHeight}, {0, kHeaderTop - headerHeight / 2});
  MedalIcon = W::Picture("MedalIcon", FooterParent.Get(), kHeaderIcon, {-kPanelSize.x / 2 + 130, 40},
                         TrophyTournamentEntryController::MedalSprites[0]);
  RankText = W::Label("RankText", FooterParent.Get(), "", {0, 40}, {kPanelSize.x - 380, 80}, sizes.labelFont,
                      colours.darkText);
  RewardIcon = W::Picture("RewardIcon", FooterParent.Get(), kHeaderIcon, {kPanelSize.x / 2 - 130, 40},
                          TrophyTournamentEntryController::RewardSprites[0]);
  FinishedLabel = W::Label("FinishedLabel", FooterParent.Get(), Localization::GetTranslation("Finished"), {0, -70},
                           {kPanelSize.x - 80, 70}, sizes.labelFont, colours.red)
                      ->gameObject();
  FinishedLabel->SetActive(false);
  // Off until UpdateProgressHeader sees a finished contest; its children, the medal, texts and
  // icon, are hidden with it.
  FooterParent->SetActive(false);
  ScrollView = W::Box("ScrollView", box, {kRowWidth, SCROLL_VIEW_HEIGHT}, {0, kListBottom + SCROLL_VIEW_HEIGHT / 2});
  engine::GameObject* viewport = ScrollView.Get();
  // Clips the rows to the view, as the content may be taller than the box.
  viewport->AddComponent<engine::RectMask2D>();
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  const float contentHeight = kRowHeight * Utils::CONTESTANTS_COUNT;
  // Lines up the top of the content with the top of the view. For a view of 800 and a content of
  // 3000 the centre goes to -1100, which puts the top edge at 400, half the view's height.
  Content = W::Box("Content", viewport, {kRowWidth, contentHeight}, {0, (SCROLL_VIEW_HEIGHT - contentHeight) / 2});
  scroll->SetContent(engine::RectTransform::Of(Content.Get()));
  for (int i = 0; i < Utils::CONTESTANTS_COUNT; ++i) {
    // Rows hang from the top of the content with their centres half a row in: in a content of 3000
    // with rows of 100, row 0 is at 1450 and row 1 at 1350.
    const float y = contentHeight / 2 - kRowHeight * (static_cast<float>(i) + 0.5f);
    // The order of this list is the order of the places; UpdateContestantEntries and
    // ShowBubbleParent both take an index as a rank.
    TrophyTournamentEntries.push_back(TrophyTournamentEntryController::Create(Content.Get(), kRowWidth, kRowHeight, y));
  }
  // The footer copy of the player's row, just under the list.
  footerHome_ = {0, kListBottom - kRowHeight / 2};
  // The last argument sets IsFooterEntry, which makes ShowBubbleParent use the player's rank
  // instead of searching the list.
  FooterPlayerEntryController = TrophyTournamentEntryController::Create(box, kRowWidth, kRowHeight, footerHome_.y, true);
  FooterPlayerEntryController->gameObject()->SetActive(false);
  ClaimButton = W::Button("ClaimButton", box, Localization::GetTranslation("Collect"), {-sizes.popup.x / 4 + 10, -kPanelSize.y / 2 + 90},
                          half, colours.play, call(&TrophyTournamentManager::EndEvent))
                    ->gameObject();
  ClaimButton->SetActive(false);
  ContestWidgets::CloseButton(box, {sizes.popup.x / 4 - 10, -kPanelSize.y / 2 + 90}, half,
                              ContestWidgets::Closes(this, &TrophyTournamentManager::ToggleProgressPanel));
  RewardsBubble.Build(box);
  ProgressPanel->SetActive(false);
}

#ifdef ORBILUNE_DEBUG_BUILD
void TrophyTournamentManager::DebugAddTrophies() {
  constexpr int kTrophies = 10;
  // The new total is set before the flight starts, and both use the same count: 25 trophies become
  // 35 while 10 fly.
  SetPlayerProgress(GetPlayerProgress() + kTrophies);
  event_.FlyProgress(kTrophies);
}

void TrophyTournamentManager::DebugAdvanceHours() {
  constexpr int kHours = 6;
  event_.AdvanceDebugHours(kHours);
}
#endif
