/*
 * Runs a level race between the player and simulated opponents, from the offer through the running
 * race to the prizes. Opponents are never stepped: StartRace draws a finish time for each, and
 * their progress is worked out from the seconds since the start whenever a panel or the indicator
 * needs it. The player's progress comes from Level, read from the save in OnFirstStep. Closing the
 * progress panel ends a decided race, after which the place's coins stay owed in EndRewardValue
 * until ClaimRaceReward pays them. State that must change together is written as marks of one
 * GrantJournal entry.
 */
#include "events/panels/competitive/EpisodeRaceManagerNew.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "core/CollectionRewardLooks.h"
#include "core/CollectionRewardType.h"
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
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "engine/util/TextFormat.h"
#include "events/competitive/LiveEventFields.h"
#include "events/competitive/RandomizePseudo.h"
#include "events/pass/QuestsUtils.h"
#include "events/panels/competitive/ContestWidgets.h"
#include "events/panels/competitive/ContestantProgressSliderController.h"
#include "events/panels/competitive/TrophyTournamentManager.h"
#include "menu/AdsGameManager.h"
#include "menu/ChestType.h"
#include "menu/CollectionReward.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "menu/NotificationsManager.h"
#include "menu/NotificationsUtils.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSystem.h"
#include "meta/panels/NewSagaMap.h"
#include "meta/panels/PlayerAvatarController.h"
#include "meta/panels/SeededAvatarController.h"

namespace {

using W = MenuWidgets;
using engine::DateTime;
using engine::TimeSpan;
using Utils = EpisodeRaceUtils;

constexpr engine::Vector2 kPanelSize{900, 1300};
constexpr float kRowWidth = 800;
constexpr float kShuffleLoop = 0.2f;
constexpr int kShuffleLoopsMin = 8, kShuffleLoopsMax = 17;
constexpr float kSagaDelay = 2, kSagaDescend = 2;
constexpr double kFlagsDelay = 0.5;
constexpr double kBubbleDelay = 0.25;
constexpr engine::Color kRaceGreen{0.30f, 0.72f, 0.42f, 1};
constexpr engine::Color kGold{1.0f, 0.80f, 0.20f, 1};
constexpr float kBubbleBelow = 160;

constexpr int kEndCoinFlight = 25;
constexpr float kEndCoinDelay = 0.5f;

int Today() { return engine::DeviceClock::Now().Day(); }

// The translation of key with its "{0}" the place.
std::string PlaceText(const std::string& key, int place) {
  // If the pattern cannot be filled in, the bare translation is shown instead of an empty text.
  const std::string pattern = Localization::GetTranslation(key);
  return engine::TextFormat::Format(pattern, {std::to_string(place)}).value_or(pattern);
}

}  // namespace

void EpisodeRaceManagerNew::Build(const MenuEvents::Places& places) {
  ContestWidgets::AddManager(places, "EpisodeRaceManagerNew", &EpisodeRaceManagerNew::BuildWidgets);
}

// Lists the open panels with the action that gets past each. The bubble comes first because it is
// built inside the progress panel. The end panel is left by collecting the coins once, since
// hiding it would leave them owed.
bool EpisodeRaceManagerNew::Dismiss() {
  EpisodeRaceManagerNew* manager = Instance();
  if (!manager || !manager->event_.IsFeatureActive()) return false;
  return ContestWidgets::PressFirst(
      {{manager->RewardsBubble.IsShown(), [manager] { manager->RewardsBubble.Hide(); }},
       {manager->StartPanel && manager->StartPanel->activeSelf(), [manager] { manager->ToggleStartPanel(false); }},
       {manager->IsProgressPanelActive, [manager] { manager->ToggleProgressPanel(false); }},
       {manager->EndPanel && manager->EndPanel->activeSelf(), [manager] { manager->ClaimRaceReward(1); }},
       {manager->EndLostPanel && manager->EndLostPanel->activeSelf(), [manager] { manager->ToggleEndLostPanel(false); }}});
}

bool EpisodeRaceManagerNew::PassesGate() const { return ABTestManager::EpisodeRaceConfig.EpisodeRace; }

void EpisodeRaceManagerNew::OnEnable() {
  // The name pool is loaded ahead of the gate, so it is read even when the race is switched off.
  Pool.LoadAsset(TrophyTournamentManager::kPoolAsset);
  if (!PassesGate()) {
    if (Indicator.root) Indicator.root->SetActive(false);
    return;
  }
  // The race's own state is read back before event_.Enable(), so the event never starts with this
  // manager still holding its defaults. A missing starting level falls back to the configured one.
  IsRacePlayerArrived = LiveEventFields::ReadFlag(Utils::kPlayerArrived, false);
  EpisodeRaceCongratulationsShown = LiveEventFields::ReadFlag(Utils::kCongratulationsShown, false);
  RaceStartingLevel = LiveEventFields::ReadInt(Utils::kStartingLevel, ABTestManager::EpisodeRaceConfig.RaceStartingLevel);
  EndRewardValue = LiveEventFields::ReadInt(Utils::kEndReward, 0);
  EndPosition = LiveEventFields::ReadInt(Utils::kEndPosition, 0);
  // Without a stored day the member keeps its initial value, so no day is made up for a player who
  // has not raced.
  if (engine::Prefs::HasKey(Utils::kLastDay)) LastEpisodeRaceDay = engine::Prefs::GetInt(Utils::kLastDay);
  Utils::OfferLevel = RaceStartingLevel;
  event_.Enable();
}

// -1 withdraws the offer that OnEnable published through the static field.
void EpisodeRaceManagerNew::OnDisable() { Utils::OfferLevel = -1; }

// The offer level lives in three places: this object, the static that other code can read, and the
// prefs. They are changed together here; StartRace and EndRace write the stored one through the
// journal instead.
void EpisodeRaceManagerNew::SetOfferLevel(int level) {
  RaceStartingLevel = level;
  Utils::OfferLevel = level;
  engine::Prefs::SetInt(Utils::kStartingLevel, level);
}

void EpisodeRaceManagerNew::OnFirstStep() {
  const EpisodeRaceConfig& config = ABTestManager::EpisodeRaceConfig;
  RACE_COOLDOWN_LEVELS = config.RaceCooldown;
  // At least 1, because PlayerProgress divides by this length and StartRace multiplies the finish
  // times by it.
  RACE_LENGTH_LEVELS = std::max(config.DistanceRun, 1);
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  Level = game ? game->Level : 0;
  // Lifts an offer stored below the configured minimum up to that minimum, for instance after the
  // configuration was raised.
  if (RaceStartingLevel < config.RaceStartingLevel) SetOfferLevel(config.RaceStartingLevel);
  if (EventTabButton) EventTabButton->SetActive(IsRaceStarted());
  // Coins a closed menu or a kill left owed: the end panel again.
  if (EndRewardValue > 0) ShowEndPanel();
  if (IsRaceStarted()) {
    // The arrival is recorded once, guarded by the flag. The elapsed time is stored before the
    // flag is set, so whoever finds the flag set also finds the time.
    if (Level >= FinishLevel() && !IsRacePlayerArrived) {
      // The player is home: the bots stay where the clock has them now.
      Utils::RecordArrival(ElapsedSeconds());
      IsRacePlayerArrived = true;
      LiveEventFields::WriteFlag(Utils::kPlayerArrived, true);
    }
    SetupStartPanel(FinishLevel());
  } else if (config.EpisodeRaceTweakOptimization) {
    // The default 0 is never a day of the month, so a player without a stored day passes the test
    // below.
    const int last = engine::Prefs::GetInt(Utils::kLastDay, 0);
    if (Today() != last && Level >= config.RaceStartingLevel) {
      // With Level 30 and a next-day cooldown of 2 the offer moves to level 33. Storing the day
      // afterwards keeps this from being repeated at every start on the same day.
      SetOfferLevel(Level + config.NextDayCooldownLevels + 1);
      UpdateRaceFlags(static_cast<float>(kFlagsDelay));
      LastEpisodeRaceDay = Today();
      engine::Prefs::SetInt(Utils::kLastDay, LastEpisodeRaceDay);
    }
  }
}

// Seconds since the race began, held at the race's full length once the end date has passed. In a
// race of 5400 s, a look 9000 s after the start still gives 5400, so the opponents do not run on.
double EpisodeRaceManagerNew::ElapsedSeconds() const {
  const DateTime now = engine::DeviceClock::Now();
  const DateTime end = event_.state().endDate;
  return ((now < end ? now : end) - event_.state().startDate).TotalSeconds();
}

// StartRace sets the starting level to Level + 1, hence the + 1 here. With a start of 31 and a
// length of 10, level 30 gives 0, level 35 gives 0.5 and level 40 gives 1. Levels played beyond
// the finish give more than 1, and a level short of the offer can give less than 0.
float EpisodeRaceManagerNew::PlayerProgress() const {
  return static_cast<float>(Level - RaceStartingLevel + 1) / static_cast<float>(RACE_LENGTH_LEVELS);
}

int EpisodeRaceManagerNew::GetPlayerRank() const {
  return Utils::GetPlayerRank(PlayerProgress(), ElapsedSeconds(), IsRacePlayerArrived);
}

bool EpisodeRaceManagerNew::IsWidgetShown() const {
  TimeManager* clock = TimeManager::Instance();
  // One level early, as the race begins with the level after the current one: an offer at 31 shows
  // from level 30. A running race passes the same test. Without a TimeManager no day counts as a
  // weekend.
  return Level >= RaceStartingLevel - 1 && !(clock && clock->IsWeekend(0, 0));
}

// Refreshes everything that depends on the clock: the timer texts, the indicator and, while it is
// open, the progress panel.
void EpisodeRaceManagerNew::OnTimerStep() {
  const double e = ElapsedSeconds();
  const bool running = IsRaceStarted();
  const int arrived = running ? Utils::GetContestantsArrived(e) : 0;
  // The arrived flag counts by itself, so the label stays finished for a player who is home while
  // opponents are still on the course.
  const bool finished = (running && arrived == Utils::OPPONENTS_COUNT) || IsRacePlayerArrived;
  const DateTime now = engine::DeviceClock::Now();
  // The countdown runs to 24 hours after the base. A race begun at 14:00 shows 18 hours left at
  // 20:00. Without a race the base is today's midnight, so the offer counts down to the next one.
  const DateTime base = running ? event_.state().startDate : now.Date();
  const std::string timer = finished ? "Finished" : TimerUtils::GetTimerString(base.AddDays(1) - now);
  for (auto& text : TimerTexts) {
    if (text) text->SetText(timer);
  }
  // Refreshed before IsWidgetShown, which asks the same clock about the weekend.
  if (TimeManager* clock = TimeManager::Instance()) clock->RefreshWeekendDates();
  const bool shown = IsWidgetShown();
  if (Indicator.root) Indicator.root->SetActive(shown);
  if (shown) {
    Indicator.ShowBud(!event_.state().hideNotificationBud);
    Indicator.ShowPlace(running, running ? GetPlayerRank() : 0);
    Indicator.SetRibbon(finished ? "Finished" : Localization::GetTranslation("ER_Indicator_Label"));
  }
  if (IsProgressPanelActive) UpdateProgressPanel(PlayerProgress(), e);
}

void EpisodeRaceManagerNew::OnIndicatorPressed() {
  if (!event_.state().hideNotificationBud) event_.HideBud();
  Indicator.ShowBud(false);
  if (IsRaceStarted()) {
    ShowProgressPanel();
  } else {
    ShowStartPanel();
  }
}

// A press while a race is running just closes the panel; going on to StartRace would draw new
// finish times and reset the course.
void EpisodeRaceManagerNew::OnStartButtonPressed() {
  if (IsRaceStarted()) {
    ToggleStartPanel(false);
    return;
  }
  StartRace();
}

// Draws the opponents' times, then stores the whole start in one journal entry and updates the
// map, panel and notification. It relies on the names SetupStartPanel stored when the panel
// opened, since none are drawn here.
void EpisodeRaceManagerNew::StartRace() {
  const EpisodeRaceConfig& config = ABTestManager::EpisodeRaceConfig;
  const DateTime now = engine::DeviceClock::Now();
  int slowest = 0;
  for (int i = 1; i <= Utils::OPPONENTS_COUNT; ++i) {
    // One pace is drawn per opponent and used for the whole course: 6 minutes a level is 360 s,
    // and over 10 levels the finish is 3600 s. These times are stored before the race itself, so
    // after a stop in between the next start simply draws them again.
    const int perLevel = Utils::MinutesToSeconds(engine::Random::Range(config.MinBotClearanceTime, config.MaxBotClearanceTime));
    const int finish = perLevel * RACE_LENGTH_LEVELS;
    Utils::SetFinishTime(i, finish);
    if (static_cast<size_t>(i) < ContestantProgressSliders.size() && ContestantProgressSliders[static_cast<size_t>(i)]) {
      ContestantProgressSliders[static_cast<size_t>(i)]->ContestantFinishTime = finish;
    }
    // The largest finish time becomes the race's length in Join, so by the end date each
    // opponent's time has passed.
    slowest = std::max(slowest, finish);
  }
  // Slot 0 is the player, who has no drawn time; the largest int keeps that slot from ever
  // counting as due.
  if (!ContestantProgressSliders.empty() && ContestantProgressSliders[0]) ContestantProgressSliders[0]->ContestantFinishTime = INT_MAX;
  // The course begins with the level after the current one, which makes PlayerProgress exactly 0
  // at this moment.
  RaceStartingLevel = Level + 1;
  LastEpisodeRaceDay = Today();
  IsRacePlayerArrived = false;
  EpisodeRaceCongratulationsShown = false;
  // The course, its day and the flags go in one step: a kill leaves the race started or not.
  const int entry = event_.Join(now, now.AddSeconds(slowest), {}, PlacementType::EpisodeRace,
                                {GrantJournal::IntMark(Utils::kStartingLevel, RaceStartingLevel),
                                 GrantJournal::IntMark(Utils::kLastDay, LastEpisodeRaceDay),
                                 GrantJournal::IntMark(Utils::kPlayerArrived, 0),
                                 GrantJournal::IntMark(Utils::kCongratulationsShown, 0)});
  GrantJournal::Close(entry);
  Utils::OfferLevel = RaceStartingLevel;
  if (EventTabButton) EventTabButton->SetActive(true);
  if (NewSagaMap* strip = NewSagaMap::Instance()) strip->SagaMapAnimation(FinishLevel(), kSagaDelay, 0, kSagaDescend);
  ToggleStartPanel(false);
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(27, 1);
  if (NotificationsManager* notifications = NotificationsManager::Instance()) {
    notifications->CreateNotification(NotificationsUtils::REWARD_RACE_REMINDER_NOTIFICATION_ID,
                                      "There's still time to race!",
                                      "Come back and race against other players for the grand reward!",
                                      TimeSpan::FromHours(kReminderHours));
  }
}

// Settles the race. The place is worked out first, because the resets further down change the
// starting level and the arrived flag it depends on. The bundle goes through event_.Claim here,
// while the coins are just noted as owed and paid from the end panel.
void EpisodeRaceManagerNew::EndRace() {
  const double e = ElapsedSeconds();
  const int position = GetPlayerRank();
  if (position == 1 && ABTestManager::QuestsConfig.WeeklyQuests) QuestsUtils::AddWeeklyQuestValue(9, 1);
  const EpisodeRaceConfig& config = ABTestManager::EpisodeRaceConfig;
  // Without the tweak, level 40 and a cooldown of 5 put the next offer at 46, so the widget
  // returns at level 45.
  const int next = config.EpisodeRaceTweakOptimization ? Level + kNextOfferAfterRace : Level + RACE_COOLDOWN_LEVELS + 1;
  LastEpisodeRaceDay = config.EpisodeRaceTweakOptimization ? Today() : LastEpisodeRaceDay;
  std::vector<GrantJournal::Mark> marks = {GrantJournal::IntMark(Utils::kStartingLevel, next),
                                           GrantJournal::IntMark(Utils::kPlayerArrived, 0)};
  if (config.EpisodeRaceTweakOptimization) marks.push_back(GrantJournal::IntMark(Utils::kLastDay, LastEpisodeRaceDay));
  // The place's coins are owed from the same step that ends the race.
  EndPosition = position;
  // position counts from 1 and the prize table from 0, so first place reads index 0. The max turns
  // a negative configured prize into no prize, which leads to the lost panel.
  EndRewardValue = std::max(GetRewardByRank(position - 1), 0);
  marks.push_back(GrantJournal::IntMark(Utils::kEndReward, EndRewardValue));
  marks.push_back(GrantJournal::IntMark(Utils::kEndPosition, EndPosition));
  CurrentBundleSkinIndex = position - 1;
  // The race's end marks go with its chest: a kill neither pays twice nor leaves the race open.
  event_.Claim(position - 1, LiveEventRewards::ForRank(Utils::GetRewards(), position - 1), PlacementType::EpisodeRace,
               marks);
  // The members follow once the claim has carried the same values into the prefs. From here
  // IsWidgetShown and PlayerProgress work from the next offer, not from the finished race.
  RaceStartingLevel = next;
  Utils::OfferLevel = next;
  IsRacePlayerArrived = false;
  Indicator.ShowBud(true);
  Nimbrel::TrackCustomEvent("episode_race_finish", {{"nb_players", kPlayers},
                                                    {"current_level", Level + 1},
                                                    {"outcome", "finished"},
                                                    {"final_position", position},
                                                    {"time_needed", static_cast<int>(e)}});
  UpdateRaceFlags(static_cast<float>(kFlagsDelay));
  if (EndRewardValue > 0) {
    ShowEndPanel();
  } else {
    ShowEndLostPanel();
  }
}

// Pays the owed coins times Multiplier and clears the debt: 50 owed and a multiplier of 2 credit
// 100. The amount is read from EndRewardValue, so the end panel must not reset it by itself.
void EpisodeRaceManagerNew::ClaimRaceReward(int Multiplier) {
  // Also catches a second press, since the first one has already set the debt to 0.
  if (EndRewardValue <= 0) {
    engine::Log::Info("[EpisodeRace] no end reward owed; the end panel closes");
    ToggleEndPanel(false);
    return;
  }
  GrantJournal::Line coins =
      GrantJournal::BaseLine(static_cast<int>(CollectionRewardType::Coins), Multiplier * EndRewardValue);
  coins.Placement = static_cast<int>(PlacementType::EpisodeRace);
  std::vector<GrantJournal::Line> lines = {coins};
  // A ticket that stood in for the video is spent with the doubled coins.
  if (std::optional<GrantJournal::Line> ticket = AdsGameManager::TakeTicket()) lines.push_back(*ticket);
  // The mark clearing the stored debt is in the same entry as the coins, so a restart finds either
  // both done or the coins still owed. Clearing it separately could pay twice or lose the coins.
  const int entry = GrantJournal::Open(lines, {}, {GrantJournal::IntMark(Utils::kEndReward, 0)});
  GrantJournal::CreditAll(entry, true);
  GrantJournal::Close(entry);
  engine::Prefs::Save();
  // Cleared before the panel closes, so a further claim in this run takes the early return above.
  EndRewardValue = 0;
  if (MenuManager* menu = MenuManager::Instance()) menu->DoCoinAnimation(kEndCoinFlight, {}, {}, kEndCoinDelay);
  ToggleEndPanel(false);
}

void EpisodeRaceManagerNew::TryClaimDoubleRaceReward(SkipItButton* skipItButton) {
  AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &EpisodeRaceManagerNew::ClaimRaceRewardWithAd),
                                    "ClaimDoubleRaceReward", skipItButton);
}

// An unfinished video changes nothing: the debt and the panel stay, and the player can still
// collect once or try again.
void EpisodeRaceManagerNew::ClaimRaceRewardWithAd(bool IsCompleted) {
  if (!IsCompleted) {
    engine::Log::Info("[EpisodeRace] the video was not watched to its end; the coins stay on offer");
    return;
  }
  ClaimRaceReward(2);
}

// The texts are filled in at each opening, from the place and coins EndRace set or OnEnable read
// back. Closing does not cancel a debt; while EndRewardValue is above 0, OnFirstStep opens the
// panel again.
void EpisodeRaceManagerNew::ToggleEndPanel(bool active) {
  if (!EndPanel) return;
  if (active) {
    if (NewSagaMap* strip = NewSagaMap::Instance()) strip->StopPinPopUp();
    if (EndText) EndText->SetText(PlaceText("ER_End_Text", EndPosition));
    if (EndRewardText) EndRewardText->SetText(std::to_string(EndRewardValue));
  }
  EndPanel->SetActive(active);
}

void EpisodeRaceManagerNew::ToggleEndLostPanel(bool active) {
  if (!EndLostPanel) return;
  if (active) {
    if (NewSagaMap* strip = NewSagaMap::Instance()) strip->StopPinPopUp();
    if (EndLostText) EndLostText->SetText(PlaceText("ER_Lost_Text", EndPosition));
  }
  EndLostPanel->SetActive(active);
}

// PlayerRank counts from 0 here: it goes straight to ForRank and the skin index, just as position
// - 1 does in EndRace. No marks are passed, so this claim leaves the race's own prefs alone.
void EpisodeRaceManagerNew::TryClaimBundleReward(int PlayerRank) {
  CurrentBundleSkinIndex = PlayerRank;
  event_.Claim(PlayerRank, LiveEventRewards::ForRank(Utils::GetRewards(), PlayerRank), PlacementType::EpisodeRace);
}

// Rank counts from 0. Both a negative rank and one past fifth place give 0, which EndRace treats
// as no coins.
int EpisodeRaceManagerNew::GetRewardByRank(int Rank) const {
  const EconomyConfig& economy = ABTestManager::EconomyConfig;
  const int prizes[] = {economy.EpisodeRacePrize_1, economy.EpisodeRacePrize_2, economy.EpisodeRacePrize_3,
                        economy.EpisodeRacePrize_4, economy.EpisodeRacePrize_5};
  return Rank >= 0 && Rank < 5 ? prizes[Rank] : 0;
}

void EpisodeRaceManagerNew::ShowClaimPopup(const LiveEvent::Cells& cells, int grantEntry,
                                           const std::function<void()>& done) {
  RewardSystem* rewards = RewardSystem::Instance();
  RewardLayer* layer = rewards ? rewards->InitRewardLayer() : nullptr;
  // Without a reward layer the base class shows the claim with the same entry and the same done,
  // so neither is dropped.
  if (!layer) {
    LiveEvent::Host::ShowClaimPopup(cells, grantEntry, done);
    return;
  }
  // The layer is given the grant entry before the chest is shown, so the chest's rewards are tied
  // to the entry already opened for them.
  layer->UseGrantEntry(grantEntry);
  engine::GameObject* from = nullptr;
  // The chest starts from the player's own reward icon when there is one; otherwise from stays
  // null.
  if (!ContestantProgressSliders.empty() && ContestantProgressSliders[0] && ContestantProgressSliders[0]->RewardIcon) {
    from = ContestantProgressSliders[0]->RewardIcon->gameObject();
  }
  layer->ShowChest(ChestType::EpisodeRace, from, 0.25f, cells, false, engine::Callback<>::Closure(done, this));
}

void EpisodeRaceManagerNew::ToggleStartPanel(bool active) {
  if (!StartPanel) return;
  if (active) {
    // While no race is running each opening draws new opponents. The target shown is where the
    // race would end if started now: level 30 and a length of 10 give 40, the level at which
    // PlayerProgress reaches 1.
    SetupStartPanel(Level + RACE_LENGTH_LEVELS);
    if (NewSagaMap* strip = NewSagaMap::Instance()) strip->StopPinPopUp();
  }
  StartPanel->SetActive(active);
}

// Fills the texts shared by the start and progress panels and sets the opponents' names. With a
// race running it shows the stored names again; otherwise it draws and stores new ones. The caller
// chooses the target level, as it is the finish of a running race but a forecast for an offered
// one.
void EpisodeRaceManagerNew::SetupStartPanel(int TargetLevel) {
  const std::string pattern = Localization::GetTranslation("AB_EPISODE_RACE_02");
  const std::string target = std::to_string(TargetLevel);
  const std::string description = engine::TextFormat::Format(pattern, {target}).value_or(pattern);
  if (StartDescriptionText) StartDescriptionText->SetText(description);
  if (ProgressDescriptionText) ProgressDescriptionText->SetText(description);
  if (ProgressTargetLevelText) ProgressTargetLevelText->SetText(target);
  if (StartRewardText) StartRewardText->SetText(std::to_string(ABTestManager::EconomyConfig.EpisodeRacePrize_1));
  // Drawing here would rename opponents in the middle of a race, so the running case reads the
  // names back and returns.
  if (IsRaceStarted()) {
    for (size_t k = 0; k < StartSeededAvatars.size(); ++k) {
      const std::string name = Utils::GetName(static_cast<int>(k) + 1);
      if (StartSeededAvatars[k]) StartSeededAvatars[k]->UpdateAvatar(name);
      if (k < StartContestantNames.size() && StartContestantNames[k]) StartContestantNames[k]->SetText(name);
    }
    return;
  }
  const std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(&Pool, Utils::OPPONENTS_COUNT, false, 1, -1);
  for (int i = 1; i <= Utils::OPPONENTS_COUNT; ++i) {
    const size_t at = static_cast<size_t>(i - 1);
    // If the pool yields fewer names than there are opponents, the rest get an empty name instead
    // of reading past the end.
    const std::string name = at < names.size() ? names[at] : std::string();
    Utils::SetName(i, name);
    // The label has to hold the drawn name before ShuffleAvatars runs, as that is where it reads
    // the name to stop on.
    if (at < StartContestantNames.size() && StartContestantNames[at]) StartContestantNames[at]->SetText(name);
    if (static_cast<size_t>(i) < ContestantProgressSliders.size() && ContestantProgressSliders[static_cast<size_t>(i)]) {
      ContestantProgressSliders[static_cast<size_t>(i)]->Name = name;
    }
    ShuffleAvatars(i);
  }
}

// Schedules the whole shuffle at once, one callback per 0.2 s. With 10 loops the names change from
// 0 to 1.8 s and the vibration follows at 2.0 s. Each opponent draws its own number of loops, so
// they can stop at different times.
void EpisodeRaceManagerNew::ShuffleAvatars(int opponent) {
  const size_t at = static_cast<size_t>(opponent - 1);
  if (at >= StartContestantNames.size() || !StartContestantNames[at]) return;
  const int loops = engine::Random::Range(kShuffleLoopsMin, kShuffleLoopsMax);
  // Copied now, because the first callback already overwrites the label.
  const std::string final = StartContestantNames[at]->text();
  engine::Ref<engine::Text> label = StartContestantNames[at];
  engine::Ref<SeededAvatarController> badge = at < StartSeededAvatars.size() ? StartSeededAvatars[at] : nullptr;
  // One name a loop, like a slot machine, the last loop showing the drawn one.
  for (int loop = 0; loop < loops; ++loop) {
    const std::string shown = loop == loops - 1 ? final : RandomizePseudo::GetRandomPseudo(&Pool, 1, -1);
    engine::Scheduler::After(kShuffleLoop * static_cast<float>(loop), [label, badge, shown] {
      if (label) label->SetText(shown);
      if (badge) {
        badge->UpdateAvatar(shown);
        // The badge jumps to 1.125 and shrinks back in 0.1 s, half a loop, so it is at rest before
        // the next name comes.
        badge->transform().SetLocalScale({1.125f, 1.125f, 1});
        engine::Tweens::Scale(badge->transform(), 1.f, 0.1f);
      }
    }, this);
  }
  engine::Scheduler::After(kShuffleLoop * static_cast<float>(loops), [] { UtilsVibrate::Vibrate(HapticTypes::LightImpact); }, this);
}

// Opening refreshes the bars, may congratulate an arrived player and may show the reward bubble.
// Closing is also the step that ends a decided race, so hiding the panel directly would leave that
// race open.
void EpisodeRaceManagerNew::ToggleProgressPanel(bool active) {
  if (!ProgressPanel) return;
  if (active) {
    const double e = ElapsedSeconds();
    const float p = PlayerProgress();
    UpdateProgressPanel(p, e);
    if (IsRacePlayerArrived && !EpisodeRaceCongratulationsShown) {
      int k = 0;
      // Counts the opponents level with or ahead of the player, so a tie goes to them. With
      // opponents at 1, 1, 0.6 and 0.4 and the player at 1, k is 2, the third medal colour.
      for (int i = 1; i <= Utils::OPPONENTS_COUNT; ++i) k += Utils::GetContestantProgress(i, e, true) >= p ? 1 : 0;
      // The limit selects the podium and also keeps k inside the three medal colours.
      if (k <= 2 && CongratulationsParent) {
        if (CongratulationsMedal) {
          static constexpr engine::Color kMedals[3] = {{1.0f, 0.80f, 0.20f, 1}, {0.78f, 0.80f, 0.84f, 1}, {0.80f, 0.52f, 0.30f, 1}};
          CongratulationsMedal->GetComponent<engine::Image>()->SetColor(kMedals[k]);
        }
        CongratulationsParent->SetActive(true);
      }
      // Set even when the player missed the podium, so the check is made once per race. StartRace
      // clears it.
      EpisodeRaceCongratulationsShown = true;
      LiveEventFields::WriteFlag(Utils::kCongratulationsShown, true);
    }
    engine::Scheduler::After(kBubbleDelay, [this] {
      // Tested when the delay is over, not when it is set, so two quick openings do not show the
      // bubble twice.
      if (event_.state().tutorialBubbleShown) return;
      ShowBubbleParent(0);
      event_.SetTutorialBubbleShown();
    }, this);
  } else if (IsRaceStarted() && Utils::GetContestantsArrived(ElapsedSeconds()) > 2) {
    // Called while the panel is still active; EndRace opens the end or lost panel, and the
    // progress panel goes away right after.
    EndRace();
  }
  ProgressPanel->SetActive(active);
  IsProgressPanelActive = active;
  if (!active && CongratulationsParent) CongratulationsParent->SetActive(false);
}

// The parameters hide the member functions of the same names, so in this body both are plain
// values. The steps depend on their order: values first, then the sort that reads them, then the
// sibling positions, then UpdateSlider, whose place is that position.
void EpisodeRaceManagerNew::UpdateProgressPanel(float PlayerProgress, double ElapsedSeconds) {
  if (ContestantProgressSliders.size() < kPlayers) return;
  ContestantProgressSliders[0]->RefreshSliderValue(PlayerProgress);
  for (int i = 1; i <= Utils::OPPONENTS_COUNT; ++i) {
    ContestantProgressSliders[static_cast<size_t>(i)]->RefreshSliderValue(
        Utils::GetContestantProgress(i, ElapsedSeconds, IsRacePlayerArrived));
  }
  std::vector<ContestantProgressSliderController*> order;
  for (auto& slider : ContestantProgressSliders) order.push_back(slider.Get());
  // Higher values come first. On a tie the higher PriorityIndex wins, and BuildWidgets gives the
  // player the highest one.
  std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
    if (a->Value != b->Value) return a->Value > b->Value;
    return a->PriorityIndex > b->PriorityIndex;
  });
  for (size_t q = 0; q < order.size(); ++q) order[q]->transform().SetSiblingIndex(static_cast<int>(q));
  ContestantProgressSliders[0]->UpdateSlider(PlayerProgress, RaceStartingLevel, RACE_LENGTH_LEVELS, "");
  for (int i = 1; i <= Utils::OPPONENTS_COUNT; ++i) {
    ContestantProgressSliders[static_cast<size_t>(i)]->UpdateSlider(
        Utils::GetContestantProgress(i, ElapsedSeconds, IsRacePlayerArrived), RaceStartingLevel, RACE_LENGTH_LEVELS,
        Utils::GetName(i));
  }
  for (size_t j = 0; j < LaurelAvatarsParents.size() && j < order.size(); ++j) {
    if (!LaurelAvatarsParents[j]) continue;
    // A laurel shows when the row in that place has finished. With values 1, 1 and 0.7 in front,
    // the first two laurels show and the third stays hidden.
    LaurelAvatarsParents[j]->SetActive(order[j]->Value >= 1);
    if (j < LaurelNames.size() && LaurelNames[j]) {
      LaurelNames[j]->SetText(order[j]->IsPlayerSlider ? Localization::GetTranslation("You") : order[j]->Name);
    }
  }
}

// place counts from 0 and is matched against the rows' current positions, so the bars must have
// been sorted first. ToggleProgressPanel does that before its delayed call. A place without a
// reward shows no bubble.
void EpisodeRaceManagerNew::ShowBubbleParent(int place) {
  const CollectionRewardData* bundle = LiveEventRewards::ForRank(Utils::GetRewards(), place);
  if (!bundle) return;
  CollectionReward reward(*bundle);
  RewardsBubble.Show(reward.GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{}), {});
  // Under the row of that place, across the panel's middle.
  for (const auto& slider : ContestantProgressSliders) {
    if (!slider || slider->Place() != place || !SlidersParent || !RewardsBubble.Bubble) continue;
    const engine::Vector3 row = slider->transform().position();
    const engine::Vector3 middle = SlidersParent->transform().position();
    const float half = engine::RectTransform::Of(RewardsBubble.Bubble.Get())->sizeDelta().y / 2;
    // Positions are centres, so half the bubble's height is added to the gap: a bubble 200 high is
    // centred 160 + 100 = 260 below the row.
    RewardsBubble.Bubble->transform().SetPosition({middle.x, row.y - kBubbleBelow - half, row.z});
  }
}

void EpisodeRaceManagerNew::UpdateRaceFlags() {
  if (NewSagaMap* strip = NewSagaMap::Instance()) strip->UpdateRaceFlags();
}

void EpisodeRaceManagerNew::UpdateRaceFlags(float delay) {
  // The map strip is looked up when the delay has passed, so a strip that is gone by then is
  // skipped.
  engine::Scheduler::After(delay, [this] { UpdateRaceFlags(); }, this);
}

void EpisodeRaceManagerNew::BuildWidgets(const MenuEvents::Places& places) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  const engine::Vector2 half{sizes.button.x * 0.9f, sizes.button.y};

  // The widget in the right HUD column (it stays where the menu put it).
  engine::GameObject* hud = places.menu->RightHud ? places.menu->RightHud->gameObject() : places.canvas;
  Indicator = ContestWidgets::MakeIndicator("EpisodeRaceWidget", hud, kRaceGreen,
                                            W::Calls(this, &EpisodeRaceManagerNew::OnIndicatorPressed));
  // The indicator's label and the progress panel's, added through MakePanel below, share this
  // list, so OnTimerStep writes the same text to both.
  TimerTexts.push_back(Indicator.timer);

  // The start panel: the four opponents whose names shuffle in.
  const ContestWidgets::Panel start = ContestWidgets::MakePanel("EpisodeRaceStartPanel", places.canvas,
                                                                {sizes.popup.x, sizes.popup.y + 200}, "ER_Title", nullptr);
  StartPanel = start.fill;
  engine::GameObject* startBox = start.box;
  const float startTop = (sizes.popup.y + 200) / 2;
  for (int i = 0; i < Utils::OPPONENTS_COUNT; ++i) {
    // Spreads the holders evenly with 110 kept free at each side. A popup 880 wide gives -330,
    // -110, 110 and 330. The division by 3 is the number of gaps between four opponents and has to
    // change with their count.
    const float x = -sizes.popup.x / 2 + 110 + (sizes.popup.x - 220) / 3 * static_cast<float>(i);
    engine::GameObject* holder = W::Box("Avatar", startBox, {130, 170}, {x, startTop - 260});
    StartAvatarsParent.push_back(holder);
    StartSeededAvatars.push_back(SeededAvatarController::Create(holder, 100, 0));
    StartContestantNames.push_back(W::Label("Name", holder, "", {0, -75}, {160, 36}, sizes.smallFont - 12, colours.darkText));
  }
  StartDescriptionText = W::Label("Description", startBox, "", {0, -40}, {sizes.popup.x - 80, 200}, sizes.labelFont, colours.darkText);
  StartRewardText = W::Label("Reward", startBox, "", {0, -170}, {sizes.popup.x - 80, 60}, sizes.labelFont, colours.darkText);
  const float startButtons = -startTop + 100;
  ContestWidgets::StartButtons(startBox, startButtons, "StartButton", "ER_Start",
                               W::Calls(this, &EpisodeRaceManagerNew::OnStartButtonPressed),
                               ContestWidgets::Closes(this, &EpisodeRaceManagerNew::ToggleStartPanel));
  StartPanel->SetActive(false);

  // The progress panel: the laurels of the finished podium, five sorted bars.
  const ContestWidgets::Panel progress =
      ContestWidgets::MakePanel("EpisodeRaceProgressPanel", places.canvas, kPanelSize, "ER_Title", &TimerTexts);
  ProgressPanel = progress.fill;
  engine::GameObject* box = progress.box;
  const float top = kPanelSize.y / 2;
  ProgressDescriptionText = W::Label("Description", box, "", {0, top - 190}, {kPanelSize.x - 80, 60}, sizes.smallFont, colours.darkText);
  for (int j = 0; j < 3; ++j) {
    // Laurel j stands for place j + 1, from left to right at -220, 0 and 220, and matches index j
    // of the sorted rows in UpdateProgressPanel.
    engine::GameObject* laurel = W::Panel("Laurel", box, {150, 150}, {1, 0.92f, 0.6f, 1}, {-220.f + 220.f * static_cast<float>(j), top - 320});
    LaurelNames.push_back(W::Label("Name", laurel, "", {0, -60}, {200, 36}, sizes.smallFont - 12, colours.darkText));
    W::Label("Place", laurel, std::to_string(j + 1), {0, 10}, {100, 80}, sizes.titleFont, colours.darkText);
    laurel->SetActive(false);
    LaurelAvatarsParents.push_back(laurel);
  }
  SlidersParent = W::Box("Sliders", box, {kRowWidth, 750}, {0, -120});
  W::Stack(SlidersParent.Get(), 0);
  // Slot 0 is the player and slot i is opponent i, the same number Utils uses for names and finish
  // times. The slots keep this order for good; sorting moves the rows on screen, not the entries
  // in this list.
  for (int i = 0; i < kPlayers; ++i) {
    // Among equal bars the player shows first, then the bots in order.
    ContestantProgressSliders.push_back(ContestantProgressSliderController::Create(SlidersParent.Get(), kRowWidth, i == 0, kPlayers - i));
  }
  CongratulationsParent = W::Box("CongratulationsParent", box, {400, 300}, {0, 100});
  CongratulationsMedal = W::Panel("Medal", CongratulationsParent.Get(), {200, 200}, kGold);
  W::Label("Text", CongratulationsParent.Get(), Localization::GetTranslation("ER_Congratulations"), {0, -130}, {400, 60},
           sizes.labelFont, colours.darkText);
  CongratulationsParent->SetActive(false);
  RewardsBubble.Build(box);
  ContestWidgets::CloseButton(box, {0, -top + 70}, half,
                              ContestWidgets::Closes(this, &EpisodeRaceManagerNew::ToggleProgressPanel));
  ProgressPanel->SetActive(false);

  // The end panel: the place's coins, collected once or twice with a video.
  const ContestWidgets::Panel end = ContestWidgets::MakePanel("EpisodeRaceEndPanel", places.canvas, sizes.popup, "ER_Title", nullptr);
  EndPanel = end.fill;
  // Used for the lost panel as well, which has the same popup height.
  const float endButtons = -sizes.popup.y / 2 + 110;
  EndText = W::Label("Text", end.box, "", {0, 120}, {sizes.popup.x - 80, 160}, sizes.labelFont, colours.darkText);
  W::Picture("CoinIcon", end.box, {90, 90}, {-90, -40}, CollectionRewardLooks::Sprite(0));
  EndRewardText = W::Label("Reward", end.box, "", {60, -40}, {200, 90}, sizes.titleFont, colours.darkText);
  // The button holds a Ref that is tested at the press, so it does nothing once the manager is
  // gone.
  W::Button("CollectButton", end.box, Localization::GetTranslation("Collect"), {-sizes.popup.x / 4 + 10, endButtons}, half,
            colours.button, [self = engine::Ref<EpisodeRaceManagerNew>(this)] {
              if (self) self->ClaimRaceReward(1);
            });
  W::Button("DoubleButton", end.box, Localization::GetTranslation("ER_Claim_Double"), {sizes.popup.x / 4 - 10, endButtons},
            half, colours.play, [self = engine::Ref<EpisodeRaceManagerNew>(this)] {
              if (self) self->TryClaimDoubleRaceReward();
            });
  EndPanel->SetActive(false);

  // The lost panel: the place, and the next race to come.
  const ContestWidgets::Panel lost =
      ContestWidgets::MakePanel("EpisodeRaceEndLostPanel", places.canvas, sizes.popup, "ER_Title", nullptr);
  EndLostPanel = lost.fill;
  EndLostText = W::Label("Text", lost.box, "", {0, 60}, {sizes.popup.x - 80, 240}, sizes.labelFont, colours.darkText);
  ContestWidgets::CloseButton(lost.box, {0, endButtons}, half,
                              ContestWidgets::Closes(this, &EpisodeRaceManagerNew::ToggleEndLostPanel));
  EndLostPanel->SetActive(false);
}
