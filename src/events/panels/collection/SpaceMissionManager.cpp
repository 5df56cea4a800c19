/*
 * Runs the race event from stored state to reward. Start loads the fields and counts a win
 * reported by the last level, then a one-second tick watches for a rival's arrival, the end of the
 * window and the indicator's looks. A won phase goes through ClaimRewards to an owed chest, whose
 * closing queues the start panel of the next phase. SpaceMissionUtils holds its own copy of the
 * phase and session count, so changes to the members have to be mirrored there. Panels shown
 * through MenuSequence must remove their entry when they close, or the queue stays occupied.
 */
#include "events/panels/collection/SpaceMissionManager.h"

#include <algorithm>
#include <memory>

#include "core/CollectionRewardLooks.h"
#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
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
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/UiTweens.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/panels/collection/CollectionEventKit.h"
#include "menu/CollectionReward.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "menu/NotificationsUtils.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSkins.h"
#include "menu/RewardSystem.h"

using engine::DateTime;
using engine::Prefs;
using Phase = SpaceMissionPhase;
using Utils = SpaceMissionUtils;

namespace {

constexpr const char* kTag = "[SpaceMission] ";
constexpr double kStartDelay = 0.1;
constexpr double kTickSeconds = 1;
constexpr double kTutorialBubbleDelay = 0.25;
constexpr double kStartPanelDelay = 0.1;
constexpr float kBalloonMove = 1;
constexpr float kRefreshMove = 0.5f;
constexpr float kLabelPop = 0.25f;
constexpr float kChestButtonHighY = 36, kChestButtonLowY = 8;
constexpr float kBalloonParentRunningY = 24, kBalloonParentIdleY = 8;

// Gives 0 when no game data is loaded. The callers add 1 before comparing or reporting it.
int Level() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return game ? game->Level : 0;
}

// MinValue stands for no date and is written as "0".
void WriteDate(const char* key, DateTime date) {
  Prefs::SetString(key, date == DateTime::MinValue ? "0" : engine::PrefDate::ToText(date));
}
// A missing key is created with no date. Text that does not parse also reads as no date, but the
// stored text is left as it is.
DateTime ReadOrWriteDate(const char* key) {
  if (!Prefs::HasKey(key)) {
    WriteDate(key, DateTime::MinValue);
    return DateTime::MinValue;
  }
  const std::string text = Prefs::GetString(key);
  std::optional<DateTime> date = engine::PrefDate::FromText(text);
  if (!date) {
    engine::Log::Warning(std::string(kTag) + "\"" + key + "\" holds no date (\"" + text + "\"); read as none");
    return DateTime::MinValue;
  }
  return *date;
}
// True for the three races alone, so None, Lost and Ended all count as not running.
bool IsPhase(Phase p) { return p == Phase::FirstPhase || p == Phase::SecondPhase || p == Phase::ThirdPhase; }
// A stored phase number outside the enumeration (edited preferences) reads as no phase.
Phase ToPhase(int stored, Phase fallback) {
  switch (stored) {
    case -1:
    case 0:
    case 1:
    case 2:
    case 998:
    case 999:
      return static_cast<Phase>(stored);
    default:
      engine::Log::Warning(std::string(kTag) + "stored phase " + std::to_string(stored) + " is no phase; read as " +
                           std::to_string(static_cast<int>(fallback)));
      return fallback;
  }
}
// Clamps the phase to a valid table row, so that None, Lost or Ended cannot index outside the
// per-phase tables. A value of 998, for example, becomes the last row.
size_t TableIndex(Phase p) { return static_cast<size_t>(std::clamp(static_cast<int>(p), 0, Utils::PHASES_COUNT - 1)); }
void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// Works for a Ref to a component and switches its game object. The overload below takes a Ref to a
// game object directly, and the compiler prefers it for that type.
template <class T>
void ShowRef(const engine::Ref<T>& ref, bool shown) {
  if (ref) ref->gameObject()->SetActive(shown);
}
void ShowRef(const engine::Ref<engine::GameObject>& ref, bool shown) {
  if (ref) ref->SetActive(shown);
}
// Replaces the first "{0}" only; a text without one comes back unchanged.
std::string Format(std::string text, const std::string& value) {
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

// --- lists the scene sets ---

template <class T>
T* SpaceMissionManager::At(const std::vector<engine::Ref<T>>& list, int i, const char* what) {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one. Callers have to expect null, both for a short list and for an empty entry.
  if (i >= 0 && static_cast<size_t>(i) < list.size()) return list[static_cast<size_t>(i)].Get();
  // The insert succeeds only the first time for a given name, so a short list is logged once and
  // not on each tick.
  if (shortLists_.insert(what).second) {
    engine::Log::Warning(std::string(kTag) + what + " holds " + std::to_string(list.size()) + " entries, index " +
                         std::to_string(i) + " asked; left out");
  }
  return nullptr;
}

// Same rules as At. The result points into the list itself, so it is valid only while the list is
// unchanged.
const std::string* SpaceMissionManager::SpriteAt(const std::vector<std::string>& list, int i, const char* what) {
  if (i >= 0 && static_cast<size_t>(i) < list.size()) return &list[static_cast<size_t>(i)];
  if (shortLists_.insert(what).second) {
    engine::Log::Warning(std::string(kTag) + what + " holds " + std::to_string(list.size()) + " sprites, index " +
                         std::to_string(i) + " asked; left out");
  }
  return nullptr;
}

// --- start and stored state ---

void SpaceMissionManager::Start() {
  // The stored level is one behind the compared one: with a start level of 20, the event opens at
  // a stored 19.
  IsFeatureActive = ABTestManager::SpaceMissionConfig.SpaceMission &&
                    Level() + 1 >= ABTestManager::SpaceMissionConfig.FeatureStartLevel;
  if (!IsFeatureActive) {
    ShowRef(SpaceMissionIndicator, false);
    return;
  }
  // Has to come first: the callbacks, the owed chest and the win count below all work with the
  // loaded fields.
  Load();
  // Answers with a time only after the player's own win. A loss also sets the finish time but not
  // the flag, so it yields nothing here.
  Utils::SetPhaseFinishSource(this, [this]() -> std::optional<DateTime> {
    if (SpaceMissionPhaseFinished) return SpaceMissionPhaseFinishTime;
    return std::nullopt;
  });
  // LastPhase is read when the skin is asked for, so the chest keeps the look of the phase it was
  // won in even after EndPhase.
  RewardSkins::SetChestSkin(
      ChestType::RizarIzezirur, [this] { return static_cast<int>(LastPhase); }, this);
  // A chest still owed from an earlier visit is queued again. The stored number is the phase plus
  // one, so 0 means nothing is owed.
  if (Prefs::GetInt(kPendingChest) > 0) QueuePendingChest();
  // Runs before OnStart, and so before the first tick can look for a rival's arrival.
  CountReportedWin();
  engine::Scheduler::After(kStartDelay, [this] { OnStart(); }, this, {.name = "OnStart", .unscaled = true});
}

void SpaceMissionManager::Load() {
  Utils::SpaceMissionPhaseStartDate = ReadOrWriteDate(kPhaseStartDate);
  CurrentPhase = ToPhase(CollectionEventKit::ReadOrWrite(kCurrentPhase, -1), Phase::None);
  NextPhase = ToPhase(CollectionEventKit::ReadOrWrite(kNextPhase, 0), Phase::FirstPhase);
  // ToPhase also accepts numbers that are no race, such as -1 or 999. NextPhase is started and
  // LastPhase selects tables and rewards, so both fall back to the first race.
  if (!IsPhase(NextPhase)) NextPhase = Phase::FirstPhase;
  LastPhase = ToPhase(CollectionEventKit::ReadOrWrite(kLastPhase, 0), Phase::FirstPhase);
  if (!IsPhase(LastPhase)) LastPhase = Phase::FirstPhase;
  LastPhaseSessionCount = CollectionEventKit::ReadOrWrite(kLastPhaseSessionCount, 0);
  SpaceMissionWeekendEnded = CollectionEventKit::ReadOrWrite(kWeekendEnded, 0) == 1;
  SpaceMissionPhaseFinished = CollectionEventKit::ReadOrWrite(kPhaseFinished, 0) == 1;
  SpaceMissionPhaseFinishTime = ReadOrWriteDate(kPhaseFinishTime);
  HideSpaceMissionNotificationBud = CollectionEventKit::ReadOrWrite(kHideNotificationBud, 0) == 1;
  SpaceMissionTutorialBubbleShown = CollectionEventKit::ReadOrWrite(kTutorialBubbleShown, 0) == 1;
  // Fills the copies in SpaceMissionUtils, which the panel code checks beside the members.
  Utils::CurrentPhase = CurrentPhase;
  Utils::LastPhaseSessionCount = LastPhaseSessionCount;
}

// Every stored field; the in-memory loss is never written (a restart finds the phase again).
void SpaceMissionManager::Store() {
  WriteDate(kPhaseStartDate, Utils::SpaceMissionPhaseStartDate);
  if (CurrentPhase != Phase::Lost) Prefs::SetInt(kCurrentPhase, static_cast<int>(CurrentPhase));
  Prefs::SetInt(kNextPhase, static_cast<int>(NextPhase));
  Prefs::SetInt(kLastPhase, static_cast<int>(LastPhase));
  Prefs::SetInt(kLastPhaseSessionCount, LastPhaseSessionCount);
  Prefs::SetInt(kWeekendEnded, SpaceMissionWeekendEnded ? 1 : 0);
  Prefs::SetInt(kPhaseFinished, SpaceMissionPhaseFinished ? 1 : 0);
  WriteDate(kPhaseFinishTime, SpaceMissionPhaseFinishTime);
  Prefs::SetInt(kHideNotificationBud, HideSpaceMissionNotificationBud ? 1 : 0);
  Prefs::SetInt(kTutorialBubbleShown, SpaceMissionTutorialBubbleShown ? 1 : 0);
}

bool SpaceMissionManager::PhaseRunning() const { return IsPhase(CurrentPhase); }

bool SpaceMissionManager::InWindow() const {
  // Without a TimeManager the window counts as closed.
  const TimeManager* time = TimeManager::Instance();
  return time && time->IsWeekend(Utils::FEATURE_PADDING_DAYS_BEFORE, Utils::FEATURE_PADDING_DAYS_AFTER);
}

void SpaceMissionManager::CountReportedWin() {
  if (!Utils::GetSpaceMissionLevelWon()) return;
  // A win with no phase running, after a contestant arrived, or for a phase already won and not
  // yet claimed stays pending: counted, it would push the streak past the target.
  if (!PhaseRunning() || SpaceMissionPhaseFinished || Utils::HasAContestantArrived()) return;
  // Example with a target of 5: the fourth win only stores 4, while the fifth stores 5, marks the
  // phase finished, saves the time and queues the progress panel. The phase keeps running until
  // the reward is claimed.
  const int streak = Utils::GetPlayerProgress() + 1;
  Utils::SetPlayerProgress(streak);
  if (streak >= Utils::StreakPerPhase[TableIndex(CurrentPhase)]) {
    SpaceMissionPhaseFinished = true;
    SpaceMissionPhaseFinishTime = engine::DeviceClock::Now();
    Store();
    QueueProgressPanel();
    // LastPhase equals the running phase here, because StartNextPhase sets both.
    TrackPhaseWonEvent(static_cast<int>(LastPhase));
  }
  AnimateIndicatorFloatingIcon();
  Utils::SetSpaceMissionLevelWon(false);
}

void SpaceMissionManager::OnStart() {
  // The dates are refreshed first, since the notices and the first tick below are worked out from
  // them.
  if (TimeManager* time = TimeManager::Instance()) time->RefreshWeekendDates();
  MenuManager* menu = MenuManager::Instance();
  if (SpaceMissionIndicator && menu && menu->LeftHud) {
    SpaceMissionIndicator->transform().SetParent(&menu->LeftHud->transform(), false);
    SpaceMissionIndicator->transform().SetAsFirstSibling();
  }
  // The flag keeps a later OnStart from scheduling the same notices again.
  if (!NotificationsCreated) {
    ScheduleNotifications();
    NotificationsCreated = true;
  }
  UpdateTimer();
}

void SpaceMissionManager::ScheduleNotifications() {
  const TimeManager* time = TimeManager::Instance();
  if (!time) return;
  // The delays are in hours and the time functions take days, hence the division by 24.
  CollectionEventKit::ScheduleNotice(
      NotificationsUtils::CLOUD_CONQUEST_START_NOTIFICATION_ID, "CC_Started_Notification_Title",
      "CC_Started_Notification_Body",
      time->GetTimeToWeekendStart(Utils::FEATURE_PADDING_DAYS_BEFORE + START_DELAY_HOURS / 24));
  CollectionEventKit::ScheduleNotice(
      NotificationsUtils::CLOUD_CONQUEST_REMINDER_NOTIFICATION_ID, "CC_Reminder_Notification_Title",
      "CC_Reminder_Notification_Body",
      time->GetTimeToWeekendEnd(Utils::FEATURE_PADDING_DAYS_AFTER + REMINDER_DELAY_HOURS / 24));
}

// Repeats by scheduling itself. Cancelling the named call first keeps a single chain, even if the
// method is also called directly while one is pending.
void SpaceMissionManager::UpdateTimer() {
  Tick();
  engine::Scheduler::CancelNamed(this, "UpdateTimer");
  engine::Scheduler::After(kTickSeconds, [this] { UpdateTimer(); }, this, {.name = "UpdateTimer", .unscaled = true});
}

void SpaceMissionManager::Tick() {
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  const bool inWindow = InWindow();
  if (inWindow) {
    const std::string left = TimerUtils::GetTimerString(time->GetTimeToWeekendEnd(Utils::FEATURE_PADDING_DAYS_AFTER));
    for (engine::Ref<engine::Text>& text : TimerTexts) {
      if (text) text->SetText(left);
    }
    if (PhaseRunning()) {
      // The counter only advances while the panel is open, one step per tick, so an open panel is
      // refreshed at a fixed number of seconds and balloons glide for half a second.
      if (IsProgressPanelActive && ++ProgressPanelUpdateCooldown >= PROGRESS_PANEL_UPDATE_FREQUENCY) {
        UpdateProgressPanel(kRefreshMove);
        ProgressPanelUpdateCooldown = 0;
      }
      if (Utils::HasAContestantArrived()) {
        // LastPhase is saved before CurrentPhase is overwritten, because the panel, its target and
        // the failure event still need to know which race was lost.
        LastPhase = CurrentPhase;
        Prefs::SetInt(kLastPhase, static_cast<int>(LastPhase));
        // From now on PhaseRunning is false, so this branch does not run again on the next tick.
        // The copy in SpaceMissionUtils keeps the lost phase, which UpdateProgressPanel needs to
        // list the final standings.
        CurrentPhase = Phase::Lost;  // in memory only
        SpaceMissionPhaseFinishTime = engine::DeviceClock::Now();
        WriteDate(kPhaseFinishTime, SpaceMissionPhaseFinishTime);
        QueueProgressPanel();
        TrackPhaseFailedEvent(static_cast<int>(LastPhase));
      }
    }
  } else {
    // The flag lets the event end once per window. It stays set until StartNextPhase clears it.
    if (!SpaceMissionWeekendEnded) {
      ToggleProgressPanel(false);
      EndEvent();
    }
    // Repeated on each tick outside the window, so that the dates are current when the next one
    // opens.
    time->RefreshWeekendDates();
  }
  UpdateIndicator(inWindow);
}

// --- phases ---

void SpaceMissionManager::StartNextPhase() {
  SpaceMissionWeekendEnded = false;
  Utils::SpaceMissionPhaseStartDate = engine::DeviceClock::Now();
  CurrentPhase = NextPhase;
  // Counts third races in a row: the first one gives 1, a repeat gives 2, and starting the first
  // or second race sets it back to 0.
  LastPhaseSessionCount = CurrentPhase == Phase::ThirdPhase ? LastPhaseSessionCount + 1 : 0;
  Utils::CurrentPhase = CurrentPhase;
  Utils::LastPhaseSessionCount = LastPhaseSessionCount;
  LastPhase = CurrentPhase;
  SpaceMissionPhaseFinished = false;
  SpaceMissionPhaseFinishTime = DateTime::MinValue;
  // All fields are set by now, so the stored state describes the new phase as a whole.
  Store();
  Utils::GenerateContestants(&Pool);
  // Both flags belong to the previous race. Left set, they would keep the new winner's balloon
  // from flying.
  IsWinnerAnimated = false;
  winnerFlying_ = false;
  // Previous and current progress are made equal before the panel opens, so there is no old
  // movement to replay.
  Utils::UpdatePreviousProgresses();
  ToggleProgressPanel(true);
  ToggleStartPanel(false);
  TrackPhaseStartedEvent(static_cast<int>(CurrentPhase));
}

void SpaceMissionManager::EndPhase() {
  CurrentPhase = Phase::None;
  Utils::CurrentPhase = CurrentPhase;
  // The order is first, second, third, and then third again for as long as the event runs.
  // LastPhase is left alone because the owed chest and its skin still depend on it.
  switch (NextPhase) {
    case Phase::FirstPhase:
      NextPhase = Phase::SecondPhase;
      break;
    default:
      NextPhase = Phase::ThirdPhase;
      break;
  }
  SpaceMissionPhaseFinished = false;
  SpaceMissionPhaseFinishTime = DateTime::MinValue;
  Store();
}

// Sends the player back to the first race and lets the notification bud show again. An owed chest
// has its own key and is not touched, so it outlives the event.
void SpaceMissionManager::EndEvent() {
  SpaceMissionWeekendEnded = true;
  CurrentPhase = Phase::None;
  Utils::CurrentPhase = CurrentPhase;
  NextPhase = Phase::FirstPhase;
  HideSpaceMissionNotificationBud = false;
  Store();
}

void SpaceMissionManager::ClaimRewards() {
  // Refuses a second press as well: EndPhase clears both conditions, so one finished phase yields
  // one chest.
  if (!SpaceMissionPhaseFinished || !PhaseRunning()) {
    engine::Log::Warning(std::string(kTag) + "claim refused: no finished phase to claim");
    return;
  }
  EndPhase();
  // The chest is owed from now until the journal credits it (its mark clears this entry).
  Prefs::SetInt(kPendingChest, static_cast<int>(LastPhase) + 1);
  // Has to follow EndPhase, because closing the panel resets the player's streak only when no
  // phase is running.
  ToggleProgressPanel(false);
  // The ended phase and the owed chest are saved before anything is shown, so a quit during the
  // pop-up does not lose the chest.
  Prefs::Save();
  QueuePendingChest();
}

// Used both after a claim and at start. Without a queue the stored debt remains, and Start picks
// it up on a later visit.
void SpaceMissionManager::QueuePendingChest() {
  if (MenuSequence* queue = MenuSequence::Instance()) {
    queue->AddSequenceFirst(MenuSequence::Action::Method(this, &SpaceMissionManager::ShowPendingChest));
  } else {
    engine::Log::Warning(std::string(kTag) + "no menu queue; the owed chest waits for the next visit");
  }
}

void SpaceMissionManager::ShowPendingChest() {
  MenuSequence* queue = MenuSequence::Instance();
  // Undoes the plus one: a stored 3 is table row 2, and a stored 0 becomes -1, meaning nothing is
  // owed.
  const int owed = Prefs::GetInt(kPendingChest) - 1;
  const auto& table = Utils::GetRewards();
  if (owed < 0 || static_cast<size_t>(owed) >= table.size()) {
    if (owed >= 0)
      engine::Log::Warning(std::string(kTag) + "owed chest " + std::to_string(owed) + " is no chest; dropped");
    Prefs::SetInt(kPendingChest, 0);
    if (queue) queue->RemoveSequence();
    return;
  }
  // If the layer cannot be had, the debt stays stored. The queue entry is removed on each early
  // exit so that the entries behind it can run.
  RewardSystem* system = RewardSystem::Instance();
  RewardLayer* layer = system ? system->InitRewardLayer() : nullptr;
  if (!layer) {
    engine::Log::Warning(std::string(kTag) + "no reward layer; the owed chest waits for the next visit");
    if (queue) queue->RemoveSequence();
    return;
  }
  // Shared, because the closure below needs the chest after this method has returned.
  auto chest = std::make_shared<CollectionReward>(table[static_cast<size_t>(owed)]);
  const std::vector<CollectionRewardItem> items =
      chest->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
  std::vector<GrantJournal::Line> lines;
  RewardLayer::Records records;
  // The loop stops at the shorter of the two, so a journal line and the record shown for it always
  // have the same index.
  for (size_t i = 0; i < items.size() && i < records.size(); ++i) {
    lines.push_back(GrantJournal::BaseLine(items[i].kind(), items[i].RewardValue, static_cast<int>(i)));
    records[i] = items[i].ToChestReward();
  }
  // The chest's lines and the cleared debt go to the journal together.
  const int id = GrantJournal::Open(lines, {}, {GrantJournal::IntMark(kPendingChest, 0)});
  // Ties the pop-up to the journal entry opened just above, so the entry must exist before
  // ShowChest.
  layer->UseGrantEntry(id);
  engine::Ref<SpaceMissionManager> self = this;
  layer->ShowChest(ChestType::RizarIzezirur, ChestButton ? ChestButton->gameObject() : nullptr, 1, records, false,
                   engine::Callback<>::Closure([self, chest] {
                     // The grant and the queue's release come before the check of self, so they
                     // take place even if the manager is gone by then.
                     chest->Grant(PlacementType::RizarIzezirur, false);
                     if (MenuSequence* q = MenuSequence::Instance()) q->RemoveSequence();
                     if (!self) return;
                     engine::Scheduler::After(kStartPanelDelay,
                                              [self] {
                                                if (self) self->QueueStartPanel();
                                              },
                                              self.Get(), {.name = "", .unscaled = true});
                   }));
}

// Remembers that the panel came through the queue, which tells ToggleProgressPanel to release the
// entry on closing. QueueStartPanel does the same for the start panel.
void SpaceMissionManager::QueueProgressPanel() {
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) return;
  queue->AddSequence(MenuSequence::Action::Method(this, &SpaceMissionManager::ShowProgressPanel));
  ProgressPanelAddedToSequence = true;
}

void SpaceMissionManager::QueueStartPanel() {
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) return;
  queue->AddSequence(MenuSequence::Action::Method(this, &SpaceMissionManager::ShowStartPanel));
  StartPanelAddedToSequence = true;
}

// --- analytics ---

void SpaceMissionManager::TrackPhase(const char* name, int phase, bool withDuration) {
  // The won and failed events also carry the time since the phase started, in hours: a race of 90
  // minutes reports 1.5.
  Nimbrel::Properties properties = {{"level", Level() + 1}, {"phase", phase}};
  if (withDuration) {
    properties["duration_hours"] =
        static_cast<float>((engine::DeviceClock::Now() - Utils::SpaceMissionPhaseStartDate.Get()).TotalHours());
  }
  Nimbrel::TrackCustomEvent(name, properties, "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}
void SpaceMissionManager::TrackPhaseStartedEvent(int phase) {
  TrackPhase("cloud_conquest_phase_started", phase, false);
}
void SpaceMissionManager::TrackPhaseWonEvent(int phase) { TrackPhase("cloud_conquest_phase_won", phase, true); }
void SpaceMissionManager::TrackPhaseFailedEvent(int phase) { TrackPhase("cloud_conquest_phase_failed", phase, true); }

// --- panels ---

std::string SpaceMissionManager::GetPhaseName(int phase) {
  // Takes the zero-based index: 0 gives I, 1 gives II and anything else III.
  return Format(Localization::GetTranslation("Cloud_Conquest_Phase"), phase == 0 ? "I" : phase == 1 ? "II" : "III");
}

// Maps a streak onto the lane in a straight line from -BALLOONS_RANGE at 0 to +BALLOONS_RANGE at
// the target. With a target of 10, a streak of 5 lies at height 0. A target of zero or less gives
// the bottom and avoids the division.
float SpaceMissionManager::BalloonHeight(int streak, int target) {
  if (target <= 0) return -BALLOONS_RANGE;
  return 2 * BALLOONS_RANGE / static_cast<float>(target) * static_cast<float>(streak) - BALLOONS_RANGE;
}

// One row until the column maximum is passed, then two rows at full width. With a maximum of 4, 3
// items take 3 by 1 cells and 6 items take 4 by 2, plus the margins.
engine::Vector2 SpaceMissionManager::BubbleSize(int n) {
  const int columns = std::min(n, BUBBLE_MAXIMUM_COLUMN_COUNT);
  const float rows = n > BUBBLE_MAXIMUM_COLUMN_COUNT ? 2 : 1;
  return {static_cast<float>(columns) * BUBBLE_CELL_SIZE + BUBBLE_HORIZONTAL_MARGIN,
          rows * BUBBLE_CELL_SIZE + BUBBLE_VERTICAL_MARGIN};
}

// After a loss or a claim no phase is running, so the panel keeps showing the last one.
int SpaceMissionManager::PanelPhase() const {
  return PhaseRunning() ? static_cast<int>(CurrentPhase) : static_cast<int>(TableIndex(LastPhase));
}

void SpaceMissionManager::ToggleStartPanel(bool open) {
  if (open) {
    const int next = static_cast<int>(TableIndex(NextPhase));
    if (const std::string* art = SpriteAt(StartPanelArtSprites, next, "StartPanelArtSprites"); art && StartPanelArt) {
      StartPanelArt->SetSprite(*art);
    }
    if (StartPanelTitleText) StartPanelTitleText->SetText(GetPhaseName(next));
    if (StartDescriptionText) {
      // The inner Format builds the key, not the text: index 1 looks up "CC_Start_Description_1".
      StartDescriptionText->SetText(
          Localization::GetTranslation(Format("CC_Start_Description_{0}", std::to_string(next))));
    }
  } else if (StartPanelAddedToSequence) {
    // Only a panel that came through the queue releases an entry. One opened from the indicator
    // has none, and removing one would drop somebody else's.
    StartPanelAddedToSequence = false;
    if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
  }
  ShowRef(StartPanel, open);
}

void SpaceMissionManager::ToggleProgressPanel(bool open) {
  if (open) {
    SetupProgressPanel();
    // The order matters: TryAnimateProgressPanel may start the balloons and set
    // PauseUpdateContestants, which makes the immediate update after it leave them alone. The
    // other way round they would jump to their end heights first.
    TryAnimateProgressPanel();
    UpdateProgressPanel(0);
    if (!SpaceMissionTutorialBubbleShown) {
      engine::Scheduler::After(kTutorialBubbleDelay,
                               [this] {
                                 // Asked again because closing and reopening the panel within the
                                 // delay can leave two of these calls pending.
                                 if (SpaceMissionTutorialBubbleShown) return;
                                 ToggleBubbleParent(true);
                                 SpaceMissionTutorialBubbleShown = true;
                                 Prefs::SetInt(kTutorialBubbleShown, 1);
                               },
                               this, {.name = "TutorialBubble", .unscaled = true});
    }
  } else {
    // While a race runs the streak must survive closing the panel; after a claim or a loss it
    // starts over at 0.
    if (!PhaseRunning()) Utils::SetPlayerProgress(0);
    if (ProgressPanelAddedToSequence) {
      ProgressPanelAddedToSequence = false;
      if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
    }
  }
  ShowRef(ProgressPanel, open);
  IsProgressPanelActive = open;
}

void SpaceMissionManager::SetupProgressPanel() {
  const int i = PanelPhase();
  if (const std::string* s = SpriteAt(ProgressHeaderSprites, i, "ProgressHeaderSprites"); s && ProgressHeaderImage) {
    ProgressHeaderImage->SetSprite(*s);
  }
  // The chest button sits higher for the third phase, whose index is 2.
  if (ChestButton) ChestButton->SetAnchoredPosition({0, i == 2 ? kChestButtonHighY : kChestButtonLowY});
  const std::string* bottom = SpriteAt(ChestBottomSprites, i, "ChestBottomSprites");
  const std::string* top = SpriteAt(ChestTopSprites, i, "ChestTopSprites");
  auto paint = [](engine::Image* image, const std::string* sprite) {
    if (image && sprite) image->SetSprite(*sprite);
  };
  paint(ChestButtonBottom.Get(), bottom);
  paint(ChestButtonTop.Get(), top);
  for (const auto& image : ButtonsChestBottom) paint(image.Get(), bottom);
  for (const auto& image : ButtonsChestTop) paint(image.Get(), top);
  if (ProgressDescriptionText) {
    std::string text;
    // The loss is tested first, then the win; otherwise the text states the streak still to reach.
    if (CurrentPhase == Phase::Lost) {
      text = Localization::GetTranslation("CC_Progress_Description_2");
    } else if (SpaceMissionPhaseFinished) {
      text = Format(Localization::GetTranslation("CC_Progress_Description_1"), GetPhaseName(i));
    } else {
      text = Format(Localization::GetTranslation("CC_Progress_Description_0"),
                    std::to_string(Utils::StreakPerPhase[static_cast<size_t>(i)]));
    }
    ProgressDescriptionText->SetText(text);
  }
  if (ProgressTitleText) ProgressTitleText->SetText(GetPhaseName(i));
  for (size_t j = 0; j < ProgressPanelBackgrounds.size(); ++j)
    ShowRef(ProgressPanelBackgrounds[j], static_cast<int>(j) == i);
  const int players = Utils::PlayersPerPhase[static_cast<size_t>(i)];
  // Lanes beyond this phase's number of players are hidden, so the scene can hold enough for the
  // largest race.
  for (size_t j = 0; j < Lanes.size(); ++j) ShowRef(Lanes[j], static_cast<int>(j) < players);
  for (int j = 0; j < static_cast<int>(BalloonIcons.size()); ++j) {
    // Entry 0 is the player, who has a separate sprite list; the others share the contestants'
    // sprite of the phase.
    const std::string* s = j == 0 ? SpriteAt(PlayerBalloonSprites, i, "PlayerBalloonSprites")
                                  : SpriteAt(ContestantsBalloonSprites, i, "ContestantsBalloonSprites");
    paint(BalloonIcons[static_cast<size_t>(j)].Get(), s);
  }
  if (PlayerAvatar) PlayerAvatar->SetText(Localization::GetTranslation("CC_You"));
  // Contestants are numbered from 1 because 0 is the player. The avatar and name lists hold the
  // rivals alone, hence j - 1.
  for (int j = 1; j < kLanes; ++j) {
    const std::string name = Utils::GetContestantName(j);
    if (engine::Image* avatar = At(ContestantsAvatars, j - 1, "ContestantsAvatars")) {
      // A look derived from the name: the same contestant always wears the same one.
      static const char* kLooks[] = {"AvatarRedCircle", "AvatarBlueCircle", "AvatarGreenCircle", "AvatarOrangeCircle",
                                     "AvatarPurpleCircle"};
      size_t hash = std::hash<std::string>{}(name);
      avatar->SetSprite(kLooks[hash % std::size(kLooks)]);
    }
    if (engine::Text* label = At(ContestantsNameTexts, j - 1, "ContestantsNameTexts")) label->SetText(name);
  }
  // Shown at once only if the winner's flight has already played. Otherwise FlyWinner brings the
  // button in when the balloon arrives.
  ShowRef(ClaimButton, SpaceMissionPhaseFinished && IsWinnerAnimated);
  for (const auto& label : ArrivedLabels) ShowRef(label, false);
  // Done last, since the description above still has to see the loss. Turning it into None, and
  // storing that, means the result is presented once and the next indicator press opens the start
  // panel.
  if (CurrentPhase == Phase::Lost) {
    CurrentPhase = Phase::None;
    Prefs::SetInt(kCurrentPhase, static_cast<int>(CurrentPhase));
  }
}

void SpaceMissionManager::TryAnimateProgressPanel() {
  // Finished races are left out because their winner gets a flight of its own in
  // UpdateProgressPanel.
  if (!IsPhase(Utils::CurrentPhase) || !Utils::HasProgressChanged() || SpaceMissionPhaseFinished ||
      Utils::HasAContestantArrived()) {
    return;
  }
  const int target = Utils::StreakPerPhase[TableIndex(LastPhase)];
  for (const auto& c : Utils::GetContestantsProgress()) {
    engine::RectTransform* anchor = At(BalloonAnchors, c.Index, "BalloonAnchors");
    if (!anchor) continue;
    const int before =
        c.Index == 0 ? Utils::GetContestantPreviousProgress(0) : Utils::GetContestantPreviousProgress(c.Index);
    // Each balloon is put back to the height last seen and then glides to the current one, so a
    // streak that went from 2 to 3 is seen to rise by one step.
    anchor->SetAnchoredPosition({0, BalloonHeight(before, target)});
    engine::UiTweens::AnchorPos(*anchor, {0, BalloonHeight(c.Progress, target)}, kBalloonMove);
  }
  // The pause lasts as long as the glide, so regular refreshes take over when the balloons have
  // arrived.
  engine::Scheduler::After(kBalloonMove, [this] { ResumeUpdateContestants(); }, this,
                           {.name = "ResumeUpdateContestants", .unscaled = true});
  // Marks the movement as seen, so reopening the panel does not play it again.
  Utils::UpdatePreviousProgresses();
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBalloonSound();
  PauseUpdateContestants = true;
}

// Refreshes numbers, medal and balloons from the standings. A duration of 0 places the balloons at
// once, a longer one makes them glide.
void SpaceMissionManager::UpdateProgressPanel(float duration) {
  // The list needs a phase in the store; after a loss the store still holds the lost one.
  if (!IsPhase(Utils::CurrentPhase)) return;
  const int target = Utils::StreakPerPhase[TableIndex(LastPhase)];
  const auto list = Utils::GetContestantsProgress();
  if (list.empty()) return;
  // Relies on the list being in order with the leader first, so checking the front entry is
  // enough. -1 means that nobody has reached the target.
  const int winner = list.front().Progress >= target ? list.front().Index : -1;
  // No medal while all are at zero, and none once there is a winner.
  ShowRef(MedalIcon, winner < 0 && list.front().Progress > 0);
  for (const auto& c : list) {
    if (engine::GameObject* bubble = At(StreakBubbles, c.Index, "StreakBubbles")) {
      Show(bubble, c.Index != winner && c.Progress > 0);
    }
    if (engine::Text* text = At(StreakTexts, c.Index, "StreakTexts")) text->SetText(std::to_string(c.Progress));
  }
  if (list.front().Progress > 0 && MedalIcon) {
    if (engine::GameObject* lane = At(Lanes, list.front().Index, "Lanes")) {
      // The height is read before the medal changes lanes and put back afterwards, so it moves
      // sideways only.
      const float height = MedalIcon->anchoredPosition().y;
      MedalIcon->transform().SetParent(&lane->transform(), false);
      MedalIcon->SetAnchoredPosition({0, height});
    }
  }
  // Numbers and medal are already up to date at this point; balloons, the winner's flight and the
  // previous progress wait until the glide is over.
  if (PauseUpdateContestants) return;
  for (const auto& c : list) {
    // The winner's balloon belongs to FlyWinner; moving it here would pull it back from its final
    // height.
    if (c.Index == winner) continue;
    engine::RectTransform* anchor = At(BalloonAnchors, c.Index, "BalloonAnchors");
    if (!anchor) continue;
    const engine::Vector2 to{0, BalloonHeight(c.Progress, target)};
    if (duration <= 0) {
      anchor->SetAnchoredPosition(to);
    } else {
      engine::UiTweens::AnchorPos(*anchor, to, duration);
    }
  }
  // One flag covers a flight that has ended, the other a flight still in the air, so a refresh in
  // between does not start a second one.
  if (winner >= 0 && !IsWinnerAnimated && !winnerFlying_) FlyWinner(winner, target);
  Utils::UpdatePreviousProgresses();
}

void SpaceMissionManager::FlyWinner(int index, int target) {
  engine::RectTransform* anchor = At(BalloonAnchors, index, "BalloonAnchors");
  if (!anchor) return;
  winnerFlying_ = true;
  // Starts one win below the target, so the last step is always visible. With a target of 10 that
  // is 0.8 of BALLOONS_RANGE.
  anchor->SetAnchoredPosition({0, BalloonHeight(target - 1, target)});
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBalloonSound();
  engine::Ref<SpaceMissionManager> self = this;
  engine::UiTweens::AnchorPos(*anchor, {0, kWinnerFlightHeight}, kBalloonMove)->OnComplete([self, index] {
    // The flight can outlast the manager, so the reference is checked before use.
    if (!self) return;
    // A win by the player reveals the claim button, a rival's win that rival's arrival label. The
    // labels have no entry for the player, hence index - 1.
    engine::GameObject* label =
        index == 0 ? self->ClaimButton.Get() : self->At(self->ArrivedLabels, index - 1, "ArrivedLabels");
    if (label) {
      label->SetActive(true);
      label->transform().SetLocalScale({0, 0, 0});
      engine::Tweens::Scale(label->transform(), 1.f, kLabelPop)->SetEase(engine::Ease::OutBack);
    }
    if (index == 0) {
      if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayWinEvent();
    }
    // Set even when no label was found, so that the flight is not repeated on each refresh.
    self->IsWinnerAnimated = true;
    self->winnerFlying_ = false;
  });
}

void SpaceMissionManager::ToggleInfoPanel(bool open) {
  if (open) {
    const int next = static_cast<int>(NextPhase);
    // Chests below the next phase are drawn open with a check mark, the rest closed. With next at
    // 1, chest 0 is open and chests 1 and 2 are closed.
    for (int k = 0; k < Utils::PHASES_COUNT; ++k) {
      Show(At(ChestClosedTops, k, "ChestClosedTops"), k >= next);
      Show(At(ChestOpenedTops, k, "ChestOpenedTops"), k < next);
      Show(At(ChestCheckmarks, k, "ChestCheckmarks"), k < next);
    }
  }
  ShowRef(InfoPanel, open);
}

void SpaceMissionManager::ToggleBubbleParent(bool open) {
  if (open) {
    // A temporary reward made only to list the contents of the last phase's chest; nothing is
    // granted here.
    CollectionReward chest(Utils::GetRewards()[TableIndex(LastPhase)]);
    const std::vector<CollectionRewardItem> items =
        chest.GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
    const int n = static_cast<int>(items.size());
    for (int j = 0; j < static_cast<int>(ProgressRewardVisualizers.size()); ++j) {
      engine::GameObject* cell = ProgressRewardVisualizers[static_cast<size_t>(j)].Get();
      if (!cell) continue;
      // Cells beyond the number of items are hidden, as they may still be visible from a phase
      // with a fuller chest.
      cell->SetActive(j < n);
      if (j >= n) continue;
      const CollectionRewardItem& item = items[static_cast<size_t>(j)];
      if (auto* icon = cell->GetComponent<engine::Image>())
        icon->SetSprite(CollectionRewardLooks::Sprite(item.kind()));
      if (engine::Transform* amount = cell->transform().Find("Amount")) {
        if (auto* text = amount->gameObject()->GetComponent<engine::Text>())
          text->SetText(std::to_string(item.RewardValue));
      }
    }
    // Called for its warning alone: with 5 cells and 6 items it asks for index 5, which logs the
    // short list once.
    if (n > static_cast<int>(ProgressRewardVisualizers.size()))
      At(ProgressRewardVisualizers, n - 1, "ProgressRewardVisualizers");
    if (RewardsBubble) RewardsBubble->SetSizeDelta(BubbleSize(n));
  }
  ShowRef(RewardsBubbleParent, open);
}

void SpaceMissionManager::UpdateIndicator(bool inWindow) {
  ShowRef(SpaceMissionIndicator, inWindow);
  ShowRef(IndicatorNotificationBud, !HideSpaceMissionNotificationBud);
  // The bud is set even outside the window, but the remaining parts are skipped because the
  // indicator itself is hidden.
  if (!inWindow) return;
  if (const std::string* s =
          SpriteAt(IndicatorBalloonSprites, static_cast<int>(TableIndex(LastPhase)), "IndicatorBalloonSprites");
      s && IndicatorBalloonIcon) {
    IndicatorBalloonIcon->SetSprite(*s);
  }
  const bool running = PhaseRunning();
  if (BalloonIconParent)
    BalloonIconParent->SetAnchoredPosition({0, running ? kBalloonParentRunningY : kBalloonParentIdleY});
  ShowRef(RankLabel, running);
  if (running) {
    // The rank counts from 0: the leader gets sprite 1, the text "1" and the medal, and others get
    // sprite 0.
    const int rank = Utils::GetPlayerRank();
    if (const std::string* s = SpriteAt(RankLabelSprites, rank == 0 ? 1 : 0, "RankLabelSprites"); s && RankLabel) {
      RankLabel->SetSprite(*s);
    }
    if (RankLabelText) RankLabelText->SetText(std::to_string(rank + 1));
    ShowRef(RankMedal, rank == 0);
  } else {
    ShowRef(RankMedal, false);
  }
  // The second ribbon and its text mark a won phase that is waiting to be claimed.
  const int ribbon = SpaceMissionPhaseFinished ? 1 : 0;
  if (const std::string* s = SpriteAt(IndicatorRibbonSprites, ribbon, "IndicatorRibbonSprites"); s && IndicatorRibbon) {
    IndicatorRibbon->SetSprite(*s);
  }
  Show(At(IndicatorRibbonTexts, 0, "IndicatorRibbonTexts"), ribbon == 0);
  Show(At(IndicatorRibbonTexts, 1, "IndicatorRibbonTexts"), ribbon == 1);
}

void SpaceMissionManager::OnIndicatorPressed() {
  if (!HideSpaceMissionNotificationBud) {
    HideSpaceMissionNotificationBud = true;
    // Stored at once, so the bud stays away after a restart too, until EndEvent brings it back.
    Prefs::SetInt(kHideNotificationBud, 1);
    ShowRef(IndicatorNotificationBud, false);
  }
  // A loss is first shown by the queued progress panel, which then sets the phase to None. Until
  // that has happened a press opens nothing.
  if (CurrentPhase == Phase::Ended || CurrentPhase == Phase::Lost) return;
  if (CurrentPhase == Phase::None) {
    ToggleStartPanel(true);
  } else {
    ToggleProgressPanel(true);
  }
}

void SpaceMissionManager::AnimateIndicatorFloatingIcon() {
  // The streak is already stored when this is called, so the flight is decoration and nothing has
  // to wait for it.
  CollectionEventKit::FlyToIndicator(this, FloatingIcon.Get(), SpaceMissionIndicator.Get(), {});
}
