/*
 * Runs a short contest in the menu, from the start offer through the live ranking to the claim of
 * the prize. StartEvent draws the contestants, stores the day and joins through event_;
 * OnTimerStep then keeps timers, indicator and open rows current until EndEvent claims. What is
 * shown follows from whether the stored day is today, whether a battle is still unclaimed, and
 * whether its time has run out. While the progress panel is open, UpdateContestantEntries compares
 * the standings with those shown before and animates the rows when they differ.
 */
#include "events/panels/competitive/BlitzBattleManager.h"

#include <algorithm>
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
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/competitive/LiveEventFields.h"
#include "events/panels/competitive/BlitzBattleEntryController.h"
#include "events/panels/competitive/ContestWidgets.h"
#include "events/panels/competitive/TrophyTournamentManager.h"
#include "menu/ChestType.h"
#include "menu/CollectionReward.h"
#include "menu/CollectionRewardItem.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "menu/NotificationsManager.h"
#include "menu/NotificationsUtils.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSystem.h"
#include "menu/TopBar.h"

namespace {

using W = MenuWidgets;
using engine::DateTime;
using engine::TimeSpan;
using Utils = BlitzBattleUtils;

constexpr engine::Vector2 kPanelSize{900, 1300};
constexpr float kRowWidth = 820;
constexpr float kContentRaised = 240;  // the rows move up to make room for the footer
constexpr float kFeverIconRaised = 32;
constexpr float kBubbleBelowButton = 96;
constexpr double kBubbleDelay = 0.5;
constexpr engine::Color kBlitzBlue{0.20f, 0.55f, 0.95f, 1};
constexpr engine::Color kGold{1.0f, 0.80f, 0.20f, 1};

}  // namespace

void BlitzBattleManager::Build(const MenuEvents::Places& places) {
  ContestWidgets::AddManager(places, "BlitzBattleManager", &BlitzBattleManager::BuildWidgets);
}

// The choices run from the front to the back: the bubble lies over the progress panel, so it goes
// first. The claim stands before the plain close, so that a finished battle is claimed rather than
// just put away.
bool BlitzBattleManager::Dismiss() {
  BlitzBattleManager* manager = Instance();
  if (!manager || !manager->event_.IsFeatureActive()) return false;
  const bool progress = manager->ProgressPanel && manager->ProgressPanel->activeSelf();
  return ContestWidgets::PressFirst(
      {{manager->RewardsBubble.IsShown(), [manager] { manager->ToggleBubbleParent(false); }},
       {manager->StartPanel && manager->StartPanel->activeSelf(), [manager] { manager->ToggleStartPanel(false); }},
       {progress && manager->ClaimButton && manager->ClaimButton->activeSelf(), [manager] { manager->EndEvent(); }},
       {progress, [manager] { manager->ToggleProgressPanel(false); }}});
}

bool BlitzBattleManager::PassesGate() const {
  const BlitzBattleConfig& config = ABTestManager::BlitzBattleConfig;
  return ContestWidgets::Reached(config.BlitzBattle, config.FeatureStartLevel);
}

// The debug count and the pool load even when the gate is closed. The stored day is read before
// event_.Enable, so that whatever the event calls back finds IsToday answering from it.
void BlitzBattleManager::OnEnable() {
  DebugBlitzCollected = LiveEventFields::ReadInt(kDebugCollectedKey, 0);
  UpdateDebugBlitzCollectedText();
  LoadPool();
  if (!PassesGate()) return;
  CurrentBlitzBattleDay = LiveEventFields::ReadDate(kCurrentDayKey);
  event_.Enable();
}

// The contestants come from the same pool asset as the trophy tournament's.
void BlitzBattleManager::LoadPool() {
  Pool.LoadAsset(TrophyTournamentManager::kPoolAsset);
}

void BlitzBattleManager::OnStateLoaded(const LiveEvent::State& state) { Utils::BlitzBattleStartTime = state.startDate; }

std::pair<bool, TimeSpan> BlitzBattleManager::GetEventStatus() const {
  return Utils::GetEventStatus(BlitzBattleStartTime());
}

// Compares calendar days by the device clock, not elapsed time: a battle started at 23:50 is no
// longer today's ten minutes later.
bool BlitzBattleManager::IsToday() const { return CurrentBlitzBattleDay == engine::DeviceClock::Now().Date(); }

void BlitzBattleManager::OnFirstStep() {
  if (TimeManager* clock = TimeManager::Instance()) {
    // The dates are refreshed first, so that the weekend check below judges by current ones.
    clock->RefreshWeekendDates();
    IsWeekend = clock->IsWeekend(Utils::FEATURE_PADDING_DAYS_BEFORE, Utils::FEATURE_PADDING_DAYS_AFTER);
  }
  if (Indicator.root) Indicator.root->transform().SetAsLastSibling();
}

std::optional<TimeSpan> BlitzBattleManager::PlannedStartNotification() const {
  TimeManager* clock = TimeManager::Instance();
  // With less than a day to the padded weekend, tomorrow's battle would fall into it, so no start
  // is announced.
  if (!clock || clock->GetTimeToWeekendStart(Utils::FEATURE_PADDING_DAYS_BEFORE).TotalHours() < 24) return std::nullopt;
  const DateTime now = engine::DeviceClock::Now();
  // The time left until midnight. At 21:30:15 it is 2:29:45, so the delay becomes
  // START_DELAY_HOURS plus 2 hours, 29 minutes and 45 seconds, which lands START_DELAY_HOURS after
  // midnight.
  const TimeSpan s = now.Date().AddDays(1) - now;
  return TimeSpan::FromHours(s.Hours() + START_DELAY_HOURS) + TimeSpan::FromMinutes(s.Minutes()) +
         TimeSpan::FromSeconds(s.Seconds());
}

void BlitzBattleManager::ScheduleNotifications() {
  NotificationsManager* notifications = NotificationsManager::Instance();
  const std::optional<TimeSpan> delay = PlannedStartNotification();
  if (!notifications || !delay) return;
  notifications->CreateNotification(NotificationsUtils::BLITZ_BATTLE_START_NOTIFICATION_ID,
                                    Localization::GetTranslation("BB_Started_Notification_Title"),
                                    Localization::GetTranslation("BB_Started_Notification_Body"), *delay);
}

void BlitzBattleManager::OnTimerStep() {
  TimeManager* clock = TimeManager::Instance();
  if (clock) IsWeekend = clock->IsWeekend(Utils::FEATURE_PADDING_DAYS_BEFORE, Utils::FEATURE_PADDING_DAYS_AFTER);
  const bool today = IsToday();
  const auto [running, left] = GetEventStatus();
  const DateTime now = engine::DeviceClock::Now();
  std::string timer;
  // The order of the cases matters. A running battle shows its time left, even past midnight;
  // otherwise a stored day other than today counts down to the next midnight. Today's battle reads
  // as finished until it is claimed, and after that the text stays empty.
  if (running) {
    timer = TimerUtils::GetTimerString(left);
  } else if (!today) {
    timer = TimerUtils::GetTimerString(now.Date().AddDays(1) - now);
  } else if (!IsEnded()) {
    timer = Localization::GetTranslation("Finished");
  }
  for (auto& text : TimerTexts) {
    if (text) text->SetText(timer);
  }
  // The indicator goes away once today's battle is claimed and comes back the next day. The
  // weekend hides it only when nothing is left unclaimed, so a battle carried into the weekend can
  // still be opened.
  UpdateIndicator(!today || !IsEnded(), IsWeekend && IsEnded(), today && Utils::IsOver(BlitzBattleStartTime()), running);
  if (IsProgressPanelActive) {
    // The rows are compared only once in PROGRESS_PANEL_UPDATE_FREQUENCY steps, while the header
    // below follows on every step, so the claim button appears as soon as the time is over.
    if (++ProgressPanelUpdateCooldown >= PROGRESS_PANEL_UPDATE_FREQUENCY) {
      UpdateContestantEntries();
      ProgressPanelUpdateCooldown = 0;
    }
    UpdateProgressHeader(Utils::IsOver(BlitzBattleStartTime()));
  }
  // Refreshed last: the new dates count from the next step's weekend check on.
  if (clock) clock->RefreshWeekendDates();
}

void BlitzBattleManager::UpdateIndicator(bool IsActive, bool HideOnWeekend, bool HasEnded, bool IsEventActive) {
  if (!Indicator.root) return;
  Indicator.root->SetActive(IsActive && !HideOnWeekend);
  Indicator.ShowBud(!event_.state().hideNotificationBud);
  // A hidden indicator needs no rank, so the standings are not worked out for it.
  if (!IsActive) return;
  const int rank = Utils::GetPlayerRank();
  // A place is shown during the battle and after its end; the icon then moves up by 32 to make
  // room. Ranks count from 0, hence the 1 added for display.
  const bool showRank = IsEventActive || HasEnded;
  if (FeverIconParent) {
    engine::RectTransform::Of(FeverIconParent.Get())->SetAnchoredPosition({0, showRank ? kFeverIconRaised : 0});
  }
  Indicator.ShowPlace(showRank, rank + 1);
  Indicator.SetRibbon(Localization::GetTranslation(HasEnded ? "Finished" : "BB_Indicator_Label"));
}

void BlitzBattleManager::OnIndicatorPressed() {
  event_.HideBud();
  Indicator.ShowBud(false);
  // With nothing left to watch or claim the press offers a start; otherwise it opens the
  // standings, from which a finished battle is also claimed.
  if (IsEnded()) {
    ShowStartPanel();
  } else {
    ShowProgressPanel();
  }
}

void BlitzBattleManager::ToggleStartPanel(bool active) {
  if (!StartPanel) return;
  if (active) {
    // The start button and the running timer share one spot on the panel, so exactly one of them
    // is switched on at each opening.
    const bool running = GetEventStatus().first;
    if (StartButtonParent) StartButtonParent->SetActive(!running);
    if (ActiveStartButtonParent) ActiveStartButtonParent->SetActive(running);
  }
  StartPanel->SetActive(active);
}

void BlitzBattleManager::StartEvent() {
  const DateTime now = engine::DeviceClock::Now();
  if (IsToday() || !IsEnded() || IsWeekend) {
    // The start control shows only when a battle is available; a second tap finds none.
    engine::Log::Info("[BlitzBattle] no battle to start now (one today, one unclaimed or the weekend)");
    ToggleStartPanel(false);
    return;
  }
  Utils::GenerateContestants(&Pool);
  // Set before the join, whose journal mark is written from this same value, so memory and storage
  // hold one date.
  CurrentBlitzBattleDay = now.Date();
  const CollectionRewardItem lives(CollectionRewardType::UnlimitedLives, kStartLivesMinutes);
  // The day goes with the start and its lives: a kill leaves either all of them or none.
  const int paid = event_.Join(now, now.AddMinutes(Utils::kBattleMinutes), {lives}, PlacementType::BlitzBattle,
                               {GrantJournal::TextMark(kCurrentDayKey, engine::PrefDate::ToText(CurrentBlitzBattleDay))});
  ToggleStartPanel(false);
  RewardSystem* rewards = RewardSystem::Instance();
  RewardLayer* layer = rewards ? rewards->InitRewardLayer() : nullptr;
  if (layer) {
    TopBar* bar = TopBar::Instance();
    // The open journal entry passes to the layer together with the reward to show. Without a layer
    // there is nobody to pass it to, and the branch below closes it directly.
    layer->UseGrantEntry(paid);
    layer->ShowActiveReward(lives.ToChestReward(), bar && bar->LiveIcon ? &bar->LiveIcon->transform() : nullptr, {}, 1,
                            StartButtonUnlimitedLivesIcon.Get(), 0.5f, true,
                            Localization::GetTranslation("BB_Started_Label"), false);
  } else {
    GrantJournal::Close(paid);
  }
  if (NotificationsManager* notifications = NotificationsManager::Instance()) {
    notifications->CreateNotification(NotificationsUtils::BLITZ_BATTLE_REMINDER_NOTIFICATION_ID,
                                      Localization::GetTranslation("BB_Reminder_Notification_Title"),
                                      Localization::GetTranslation("BB_Reminder_Notification_Body"),
                                      TimeSpan::FromMinutes(kReminderMinutes));
  }
  // The level is sent as Level + 1, so a stored 0 reports as 1 and 0 is left to mean that there
  // was no game data.
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  Nimbrel::TrackCustomEvent("blitz_battle_started", {{"level", game ? game->Level + 1 : 0}});
}

void BlitzBattleManager::EndEvent() {
  // Both conditions are needed: a second press finds the battle already claimed, and a press
  // before the end finds it still running.
  if (IsEnded() || !Utils::IsOver(BlitzBattleStartTime())) {
    engine::Log::Info("[BlitzBattle] no finished battle to claim");
    return;
  }
  // Read before the claim, so that the tracked rank and points belong to the battle being closed.
  const int rank = Utils::GetPlayerRank();
  const int points = Utils::GetPlayerProgress();
  ToggleProgressPanel(false);
  // Only rank 0 passes rewards. The other places pass null but go through the claim as well, since
  // that is what closes their battle.
  event_.Claim(rank, rank == 0 ? &Utils::GetRewards() : nullptr, PlacementType::BlitzBattle);
  Indicator.ShowBud(true);
  Nimbrel::TrackCustomEvent("blitz_battle_ended", {{"rank", rank + 1}, {"blitz_collected", points}});
}

void BlitzBattleManager::ShowClaimPopup(const LiveEvent::Cells& cells, int grantEntry,
                                        const std::function<void()>& done) {
  RewardSystem* rewards = RewardSystem::Instance();
  RewardLayer* layer = rewards ? rewards->InitRewardLayer() : nullptr;
  if (!layer) {
    // Without a reward layer the host's own popup takes over, with the same grant entry and the
    // same continuation.
    LiveEvent::Host::ShowClaimPopup(cells, grantEntry, done);
    return;
  }
  layer->UseGrantEntry(grantEntry);
  layer->ShowChest(ChestType::BlitzBattle, RewardIcon.Get(), 0.125f, cells, false, engine::Callback<>::Closure(done, this));
}

void BlitzBattleManager::ToggleProgressPanel(bool active) {
  if (!ProgressPanel) return;
  if (!active) {
    ProgressPanel->SetActive(false);
    IsProgressPanelActive = false;
    return;
  }
  const bool ended = Utils::IsOver(BlitzBattleStartTime());
  UpdateProgressHeader(ended);
  if (ended && FinishedLabel) {
    // The label's visibility is set before the flag is stored, so the first opening after the end
    // shows it with sound and vibration, and later openings hide it.
    FinishedLabel->SetActive(!event_.state().finishedLabelShown);
    if (!event_.state().finishedLabelShown) {
      if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(1);
      UtilsVibrate::Vibrate(HapticTypes::Success);
      event_.SetFinishedLabelShown();
    }
  }
  UpdateContestantEntries();
  if (!event_.state().tutorialBubbleShown) {
    // The flag is asked again after the half second, because closing and reopening the panel in
    // that time queues a second call. It is stored only when the bubble really appears.
    engine::Scheduler::After(kBubbleDelay, [this] {
      if (event_.state().tutorialBubbleShown) return;
      ToggleBubbleParent(true);
      event_.SetTutorialBubbleShown();
    }, this);
  }
  // The rows were brought up to date just above, so the count starts over and the next comparison
  // is a full interval away.
  ProgressPanelUpdateCooldown = 0;
  ProgressPanel->SetActive(true);
  IsProgressPanelActive = true;
}

void BlitzBattleManager::UpdateProgressHeader(bool HasEnded) {
  if (FooterParent) FooterParent->SetActive(HasEnded);
  if (ClaimButton) ClaimButton->SetActive(HasEnded && !IsEnded());
  if (ContentParent) engine::RectTransform::Of(ContentParent.Get())->SetAnchoredPosition({0, HasEnded ? kContentRaised : 0});
  // The rank in the footer is worked out only after the end; before that the footer is hidden.
  if (!HasEnded) return;
  const int rank = Utils::GetPlayerRank();
  if (RankText) RankText->SetText(std::to_string(rank + 1));
  if (MedalIcon) MedalIcon->SetActive(rank == 0);
  if (RewardIcon) RewardIcon->SetActive(rank == 0);
}

void BlitzBattleManager::UpdateContestantEntries() {
  const std::vector<Utils::BlitzBattleContestant> current = Utils::GetContestants(true);
  // With no change since the last look there is nothing to animate, and the rows are simply
  // rewritten.
  if (!Utils::ProgressChanged()) {
    RefreshEntries(current, 0);
    return;
  }
  // The old standings have to be copied before UpdatePreviousProgresses replaces them with the
  // current ones; in the other order every row would slide to its own place and count from its own
  // value.
  const std::vector<Utils::BlitzBattleContestant> previous = Utils::GetContestantsPreviousProgresses(true);
  Utils::UpdatePreviousProgresses();
  // Puts the old standings back into the rows as the starting picture. It also finishes slides
  // still under way, so that AnimateEntry reads each row's true resting place.
  RefreshEntries(previous, -1);
  constexpr float kMove = 0.5f;
  for (size_t i = 0; i < previous.size() && i < BlitzBattleEntries.size(); ++i) {
    // Rows stand for ranks, not for contestants. If the contestant in row 3 went from 40 to 75
    // points and now ranks 1, row 3 slides to the height of rank 1 while counting from 40 to 75.
    // It then returns home and is rewritten with whoever ranks 3 now. The lower bound keeps a
    // negative rank from being used as an index.
    const int rank = std::max(Utils::GetContestantRank(previous[i].Index), 0);
    if (BlitzBattleEntries[i]) {
      BlitzBattleEntries[i]->AnimateEntry(rank, previous[i].Progress, current[static_cast<size_t>(rank)].Progress, kMove);
    }
  }
  // Waits exactly as long as the movement, so the rows change contents as they jump back home and
  // the swap does not show.
  RefreshEntries(current, kMove);
}

void BlitzBattleManager::RefreshEntries(const std::vector<Utils::BlitzBattleContestant>& contestants, float delay) {
  // The rows and standings are captured by copy, because the delayed call runs after the caller's
  // lists are gone.
  auto write = [entries = BlitzBattleEntries, contestants] {
    for (size_t i = 0; i < contestants.size() && i < entries.size(); ++i) {
      if (!entries[i]) continue;
      // A movement still counting ends first (its row back home), so the row shows its final contents.
      engine::Tweens::Kill(engine::RectTransform::Of(entries[i]->gameObject()), true);
      entries[i]->UpdateEntry(static_cast<int>(i), contestants[i].Name, contestants[i].Progress);
    }
  };
  // A negative delay writes at once, as the start of a movement.
  if (delay <= 0) {
    write();
    return;
  }
  engine::Scheduler::After(delay, write, this);
}

void BlitzBattleManager::ToggleBubbleParent(bool active) {
  if (!active) {
    RewardsBubble.Hide();
    return;
  }
  // Under the first row's reward control.
  engine::Vector2 at{};
  // The bubble sits in the panel's box, so the offsets of content, row and button are added up.
  // With the button at (210, 0) in the top row at 288, it lands at (210, 192) during a battle and
  // at (210, 432) once the content is raised by 240. If a piece is missing, it stays at (0, 0).
  if (!BlitzBattleEntries.empty() && BlitzBattleEntries[0] && BlitzBattleEntries[0]->RewardButton && ContentParent) {
    const engine::Vector2 button = engine::RectTransform::Of(BlitzBattleEntries[0]->RewardButton.Get())->anchoredPosition();
    const engine::Vector2 row = engine::RectTransform::Of(BlitzBattleEntries[0]->gameObject())->anchoredPosition();
    const engine::Vector2 content = engine::RectTransform::Of(ContentParent.Get())->anchoredPosition();
    at = {content.x + row.x + button.x, content.y + row.y + button.y - kBubbleBelowButton};
  }
  RewardsBubble.Show(ContestRewardsBubble::Items(Utils::GetRewards()), at);
}

void BlitzBattleManager::ResetDebugBlitzCollected() {
  DebugBlitzCollected = 0;
  // The stored count is cleared with the one in memory; otherwise the next OnEnable would bring
  // the old value back.
  engine::Prefs::SetInt(kDebugCollectedKey, 0);
  UpdateDebugBlitzCollectedText();
}

void BlitzBattleManager::UpdateDebugBlitzCollectedText() {
  if (DebugBlitzCollectedText) DebugBlitzCollectedText->SetText("Blitz Count:\n" + std::to_string(DebugBlitzCollected));
}

void BlitzBattleManager::BuildWidgets(const MenuEvents::Places& places) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;

  // The indicator in the left HUD column.
  engine::GameObject* hud = places.menu->LeftHud ? places.menu->LeftHud->gameObject() : places.canvas;
  Indicator = ContestWidgets::MakeIndicator("BlitzBattleIndicator", hud, kBlitzBlue,
                                            W::Calls(this, &BlitzBattleManager::OnIndicatorPressed));
  // Labels collected in this list all get the same text from OnTimerStep, so a new timer only has
  // to be added here.
  TimerTexts.push_back(Indicator.timer);
  FeverIconParent = W::Box("FeverIconParent", Indicator.root.Get(), {90, 90});
  W::Label("Icon", FeverIconParent.Get(), Localization::GetTranslation("BB_Title"), {}, {150, 60}, sizes.smallFont - 8,
           colours.text);
  FloatingIcon = ContestWidgets::MakeFlight(Indicator.root.Get(), kBlitzBlue);
#ifdef ORBILUNE_DEBUG_BUILD
  DebugBlitzCollectedText = W::Label("DebugBlitzCollected", Indicator.root.Get(), "", {0, 130}, {200, 60},
                                     sizes.smallFont - 14, colours.text);
  // Fills the label from the count held now. In other builds the label stays null, which the
  // update allows for.
  UpdateDebugBlitzCollectedText();
#endif

  // The start panel.
  const ContestWidgets::Panel start =
      ContestWidgets::MakePanel("BlitzBattleStartPanel", places.canvas, sizes.popup, "BB_Title", nullptr);
  StartPanel = start.fill;
  engine::GameObject* startBox = start.box;
  W::Label("Text", startBox, Localization::GetTranslation("BB_Start_Description"), {0, 60}, {sizes.popup.x - 80, 280},
           sizes.labelFont, colours.darkText);
  StartButtonUnlimitedLivesIcon = W::Panel("UnlimitedLivesIcon", startBox, {90, 90}, colours.red, {0, -110});
  const float buttonsY = -sizes.popup.y / 2 + 110;
  const engine::Vector2 half{sizes.button.x * 0.9f, sizes.button.y};
  StartButtonParent = W::Box("StartButtonParent", startBox, half, {sizes.popup.x / 4 - 10, buttonsY});
  W::Button("StartButton", StartButtonParent.Get(), Localization::GetTranslation("BB_Start"), {}, half, colours.play,
            W::Calls(this, &BlitzBattleManager::StartEvent));
  ActiveStartButtonParent = W::Box("ActiveStartButtonParent", startBox, half, {sizes.popup.x / 4 - 10, buttonsY});
  TimerTexts.push_back(W::Label("Timer", ActiveStartButtonParent.Get(), "", {}, half, sizes.smallFont, colours.darkText));
  ContestWidgets::CloseButton(startBox, {-sizes.popup.x / 4 + 10, buttonsY}, half,
                              ContestWidgets::Closes(this, &BlitzBattleManager::ToggleStartPanel));
  StartPanel->SetActive(false);

  // The progress panel: five rows, and once the hour is over the footer with the claim.
  const ContestWidgets::Panel progress =
      ContestWidgets::MakePanel("BlitzBattleProgressPanel", places.canvas, kPanelSize, "BB_Title", &TimerTexts);
  ProgressPanel = progress.fill;
  engine::GameObject* box = progress.box;
  // The height of 720 is five rows of 144.
  ContentParent = W::Box("ContentParent", box, {kRowWidth, 720});
  // The order of creation is the order of rank: RefreshEntries writes rank i into element i, and
  // the bubble looks for the reward control in element 0.
  for (int i = 0; i < Utils::CONTESTANTS_COUNT; ++i) {
    BlitzBattleEntries.push_back(BlitzBattleEntryController::Create(ContentParent.Get(), kRowWidth, i));
  }
  // The footer is centred at -320 and reaches from -470 up to -170. The lowest row's bottom edge
  // lies at -352 while a battle runs and at -112 once the content is raised, which clears the
  // footer.
  FooterParent = W::Box("FooterParent", box, {kPanelSize.x - 80, 300}, {0, -kPanelSize.y / 2 + 330});
  W::Label("RankTitle", FooterParent.Get(), Localization::GetTranslation("BB_Your_Rank"), {-200, 80}, {360, 70},
           sizes.labelFont, colours.darkText);
  RankText = W::Label("RankText", FooterParent.Get(), "", {-200, 10}, {200, 80}, sizes.titleFont, colours.darkText);
  MedalIcon = W::Panel("MedalIcon", FooterParent.Get(), {80, 80}, kGold, {-60, 20});
  RewardIcon = W::Panel("RewardIcon", FooterParent.Get(), {100, 100}, colours.red, {200, 20});
  FinishedLabel = W::Label("FinishedLabel", FooterParent.Get(), Localization::GetTranslation("Finished"), {0, 120},
                           {kPanelSize.x - 80, 70}, sizes.labelFont, colours.red)
                      ->gameObject();
  FinishedLabel->SetActive(false);
  ClaimButton = W::Button("ClaimButton", FooterParent.Get(), Localization::GetTranslation("Collect"), {0, -90}, half,
                          colours.play, W::Calls(this, &BlitzBattleManager::EndEvent))
                    ->gameObject();
  FooterParent->SetActive(false);
  ContestWidgets::CloseButton(box, {0, -kPanelSize.y / 2 + 80}, half,
                              ContestWidgets::Closes(this, &BlitzBattleManager::ToggleProgressPanel));
  // Its parent must stay the box, the frame in which ToggleBubbleParent adds up the position.
  RewardsBubble.Build(box);
  ProgressPanel->SetActive(false);
}
