/*
 * Runs one play of a level from opening to result. Awake derives the level number from the saved
 * record; after that the board's result enters through SetGameState, which either offers a
 * continue or schedules ShowLevelWon. A continue adds moves to LevelGoal and returns the state to
 * InGame, while giving up ends in ShowLevelFail. stopUI blocks a second reaction to a result until
 * a continue clears it, and isLevelWon keeps the win from being booked twice. Streaks, lives and
 * similar counters live in Prefs, the level reached in GameData.
 */
#include "level/GameStateManager.h"

#include <algorithm>

#include "board/RefGOManager.h"
#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/FMODAudioManager.h"
#include "core/Nimbrel.h"
#include "data/TrackingManager.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Screen.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/collection/RurorOrozudUtils.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/collection/VovoriVizaUtils.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/competitive/BlitzBattleUtils.h"
#include "events/competitive/LeaguesManager.h"
#include "events/competitive/TrophyTournamentUtils.h"
#include "events/pass/CollectorsPassUtils.h"
#include "events/pass/QuestsUtils.h"
#include "level/AddCointEffect.h"
#include "board/ConstantsGame.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "level/EGP.h"
#include "level/LevelGoal.h"
#include "level/Powerups.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardLayers.h"
#include "core/Localization.h"

namespace {
constexpr engine::LogTag kLogTag{"Level"};
}  // namespace

using engine::Prefs;
using Game::Scripts::Data::GameData;

namespace {

// Weekly quest ids of a level's results.
constexpr int kQuestLevelWon = 0;
constexpr int kQuestHardAfterWin = 3;
constexpr int kQuestFewMoves = 4;
constexpr int kQuestWinsInARow = 6;
constexpr int kQuestSuperHardAfterWin = 10;
// Quest 6's progress from which a loss no longer resets it.
constexpr int kQuestWinsInARowKept = 10;
constexpr int kFewMoves = 10;

void SaveGame(GameData& game) {
  if (DataManager* data = DataManager::Instance()) data->Save(game);
}

}  // namespace

// ---------------------------------------------------------------- scene start

void GameStateManager::Awake() {
  if (Prefs::HasKey(ConstantsGame::PPLaunchCount)) LaunchCount = Prefs::GetInt(ConstantsGame::PPLaunchCount, 0);
  LaunchCount += 1;
  Prefs::SetInt(ConstantsGame::PPLaunchCount, LaunchCount);
  SetGameState(GameState::InGame);
  const GameData* game = DataManager::Get<GameData>();
  // The record holds the last level won, so a record of 12 opens level 13 and a missing record
  // opens level 1.
  Level = (game ? game->Level : 0) + 1;
  if (const CreatRandomLevel* modes = CreatRandomLevel::Instance()) {
    IsHardLevel = modes->IsHardLevel(Level);
    IsSuperHardLevel = modes->IsSHardLevel(Level);
  }
  if (Level > kUntriedLevels) {
    std::string key = kLevelTries + std::to_string(Level);
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + 1);
  }
  Nimbrel::ShowBanner();
  if (Prefs::HasKey(kIsLastGameWon)) {
    IsLastGameWon = Prefs::GetInt(kIsLastGameWon, 0) == 1;
  } else {
    IsLastGameWon = false;
    Prefs::SetInt(kIsLastGameWon, 0);
  }
  HasLost = false;
}

void GameStateManager::Start() {
  engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
  engine::Scheduler::After(
      kLevelStartReportDelay,
      [this] {
        TrackingManager* tracking = TrackingManager::Instance();
        if (!tracking) return;
        const TimeManager* clock = TimeManager::Instance();
        int away = clock ? clock->AwayDays : 0;
        tracking->TrackLevelStart(Level, away > 0 ? 2 * away : 2);
      },
      this, {.name = "LevelStartReport"});
}

// ---------------------------------------------------------------- state

void GameStateManager::SetGameState(GameState state) {
  if (state == CurGameState) return;
  // stopUI is the gate for both results: once one has been handled, a later change merely stores
  // the state. AddMoves and AddMoviesRV reopen the gate, so running out again after a continue
  // brings up the offer once more.
  if (state == GameState::LevelFailed && !stopUI) {
    UtilsVibrate::Vibrate(HapticTypes::Failure);
    if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ShowExtraMoves(stageEGP, false);
    // HasLost is still false on the first failure alone, so the near-win report goes out at most
    // once per play. With a threshold of 3, 3 goals left are reported and 4 are not.
    if (!HasLost) {
      const LevelGoal* goal = LevelGoal::Instance();
      int goalsLeft = goal ? goal->GetGoalsSum() : 0;
      TrackingManager* tracking = TrackingManager::Instance();
      if (tracking && ABTestManager::GlobalConfig.NearWinThreshold >= goalsLeft) tracking->TrackNearWin(goalsLeft);
    }
    HasLost = true;
    stopUI = true;
  } else if (state == GameState::LevelComplete && !stopUI) {
    stopUI = true;
    Nimbrel::HideBanner();
    // The win is booked a second later in ShowLevelWon. stopUI is already set, so a failure
    // arriving in between opens no continue offer.
    engine::Scheduler::After(kWinDelay, [this] { ShowLevelWon(); }, this, {.name = "ShowLevelWon"});
  }
  CurGameState = state;
}

void GameStateManager::GiveBackLife() {
  Prefs::SetInt(kLives, std::min(Prefs::GetInt(kLives, 0) + 1, CollectorsPassUtils::GetMaximumLives()));
}

void GameStateManager::LoseGame() {
  if (!isLevelWon) SetGameState(GameState::LevelFailed);
}

void GameStateManager::LessMove() {
  LevelGoal* goal = LevelGoal::Instance();
  if (!goal) return;
  goal->levelData.moves -= 1;
  if (goal->moves_Text) goal->moves_Text->SetText(std::to_string(goal->levelData.moves));
}

// ---------------------------------------------------------------- win and loss

void GameStateManager::ShowLevelWon() {
  // Makes the win count once: much of what follows adds to stored counters, so a second pass would
  // pay twice.
  if (isLevelWon) return;
  if (ABTestManager::EGPConfig.EPGPlus1) Prefs::SetInt(kEGPPlus1, 0);
  isLevelWon = true;
  stopUI = true;
  Nimbrel::HideBanner();
  Prefs::SetInt(LevelGoal::kWinStreak, std::min(Prefs::GetInt(LevelGoal::kWinStreak, 0) + 1, kMaxWinStreak));
  Prefs::SetInt(kLoseStreak, 0);
  if (Level > ABTestManager::LevelVariations.StartLevel + 8) {
    Prefs::SetInt(kStreakDots, std::min(Prefs::GetInt(kStreakDots, 0) + 1, kMaxWinStreak));
  }
  Prefs::SetInt(LevelGoal::kSavedDotLevel, 0);
  Prefs::SetInt(kGive1Gift, 1);
  Prefs::SetInt(kGivePaint, 1);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayWinEvent();
  if (ElevatixManager* elevatix = ElevatixManager::Instance()) elevatix->TrackLevelWin(Level);
  LevelGoal* goal = LevelGoal::Instance();
  if (TrackingManager* tracking = TrackingManager::Instance()) {
    tracking->TrackLevelFinish(Level, true, goal ? goal->starsNumber : 0);
    tracking->TrackLevelEndBalanceEvent(true);
  }
  GameData* game = DataManager::Get<GameData>();
  bool tutorial = goal && goal->showFlyingBoom;
  if (game && ABTestManager::DotsConfig.DotsLevels && !tutorial) {
    game->DotsLevels = std::min(game->DotsLevels + 1, ABTestManager::DotsConfig.MaxLevels);
    SaveGame(*game);
  }
  if (tutorial) Prefs::SetInt(LevelGoal::kFlyingBTutorials, 1);
  if (game) {
    // Storing the level just won is what makes the next Awake open the one after it: winning level
    // 13 stores 13, and the next scene starts at 14. Without a record the player cannot advance,
    // hence the warning below.
    game->Level = Level;
    SaveGame(*game);
  } else {
    engine::Log::Warning(kLogTag, "no game record; the win of level " + std::to_string(Level) + " is not kept");
  }
  if (Level % 10 == 0) Prefs::SetInt(kChestNumber, Prefs::GetInt(kChestNumber, 0) + 1);
  GiveBackLife();
  UtilsVibrate::Vibrate(HapticTypes::Success);
  if (conf) conf->SetActive(true);
  engine::Scheduler::After(
      kLevelPassDelay,
      [] {
        if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ShowLevelPass();
      },
      this, {.name = "ShowLevelPass"});
  // The count is copied before the loop because each star calls LessMove, which lowers
  // levelData.moves. With 3 moves left the stars leave after 0.2, 0.3 and 0.4 seconds and the
  // counter ends at 0.
  int moves = goal ? goal->levelData.moves : 0;
  engine::Vector3 from;
  if (goal && goal->moves_Text) {
    engine::Vector2 c = engine::RectTransform::Of(goal->moves_Text->gameObject())->GetWorldRect().center();
    from = {c.x, c.y, 0};
  }
  for (int i = 0; i < moves; ++i) {
    engine::Scheduler::After(
        kFirstStarDelay + kStarSpacing * i,
        [this, from] {
          if (AddCointEffect* stars = AddCointEffect::Instance()) stars->AddNewLive(from, false);
          LessMove();
        },
        this, {.name = "StarFromMove"});
  }
  GrantCollectibles();
  if (goal) goal->AwakeNow();
  Prefs::Save();
}

void GameStateManager::ShowLevelFail() {
  ResetCollectibles();
  Prefs::SetInt(kStreakDots, 0);
  // A loss costs one step of the win streak rather than all of it: 4 becomes 3, and 0 stays 0.
  // StreakDots, by contrast, goes straight to 0.
  Prefs::SetInt(LevelGoal::kWinStreak, std::max(Prefs::GetInt(LevelGoal::kWinStreak, 0) - 1, 0));
  Prefs::SetInt(kLoseStreak, 0);
  GameMenuManager* menu = GameMenuManager::Instance();
  if (menu && LevelGoal::Instance()) {
    if (TrackingManager* tracking = TrackingManager::Instance()) {
      tracking->TrackLevelFinish(Level, false, 0);
      tracking->TrackLevelEndBalanceEvent(false);
    }
  }
  UtilsVibrate::Vibrate(HapticTypes::Failure);
  Nimbrel::HideBanner();
  if (menu) menu->ShowLevelFail();
  Prefs::Save();
}

// ---------------------------------------------------------------- continues

int GameStateManager::GetExtraMoves() const {
  const auto& c = ABTestManager::EGPConfig;
  if (!c.EPGPlus1) return c.Moves1;
  int base = stageEGP == 1 ? (EGP::NoVideoAtFirstStage() ? c.MovesNoRV : c.Moves1) : c.Moves2;
  int bonus = Prefs::GetInt(kEGPPlus1, 0);
  // The stored bonus counts at the first stage only and is capped. With a base of 5, a bonus of 3
  // gives 8 and a bonus of 15 gives 5 + 12 = 17; at stage 2 either one leaves Moves2 as it is.
  if (bonus <= 0 || stageEGP != 1) return base;
  return base + std::min(bonus, kMaxContinueBonus);
}

void GameStateManager::AddMoviesCoins() {
  EconomyManager* economy = EconomyManager::Instance();
  const int coins = economy ? economy->GetCoins() : 0;
  // Moves, stage and price are read together before anything changes, because they depend on
  // stageEGP, which moves on at the end of the method.
  const int moves = GetExtraMoves();
  const int stage = stageEGP;
  const int price = EGP::Price(stage);
  GameMenuManager* menu = GameMenuManager::Instance();
  // Too few coins, or no economy at all, ends here without charging or changing the stage. The
  // resume hook is set before the shop opens, so a purchase there comes back through
  // LookForExtraMove and tries the same stage again.
  if (!economy || coins < price) {
    if (menu) menu->AddLabelError(Localization::GetTranslation("Need_coins"));
    OnExtraMoves = true;
    GameMenuManager::shopHooks.resumeAfterPurchase(engine::Callback<>::Method(this, &GameStateManager::LookForExtraMove));
    if (menu) menu->ShowShop(true);
    return;
  }
  // From stage 2 a bomb follows after 0.2 seconds, and from stage 4 a rocket as well after 1.25.
  // The board is looked up when the timer fires, and the names let ContinuePowerUpsPending find
  // these timers.
  if (stage >= 2) {
    engine::Scheduler::After(
        kContinueBombDelay,
        [] {
          GameBoardManager* board = GameBoardManager::Instance();
          if (board && board->GBLayer() && board->GBLayer()->Boosters()) board->GBLayer()->Boosters()->AddBomb(true, false, false);
        },
        this, {.name = kContinueBombName});
  }
  if (stage >= 4) {
    engine::Scheduler::After(
        kContinueRocketDelay,
        [] {
          GameBoardManager* board = GameBoardManager::Instance();
          if (board && board->GBLayer() && board->GBLayer()->Boosters()) board->GBLayer()->Boosters()->AddRocket(true);
        },
        this, {.name = kContinueRocketName});
  }
  Powerups* bar = Powerups::Instance();
  if (bar) bar->coinsUsed += price;
  economy->SetCoins(-price, 0, CurrencyUsed::Non, "", PlacementType::ExtraMoves, "", "egp_step_" + std::to_string(stage),
                    0);
  AddMoves(true, moves);
  stageEGP += 1;
  if (bar) bar->UpdateText();
}

bool GameStateManager::ContinuePowerUpsPending() const {
  return engine::Scheduler::IsPending(this, kContinueBombName) || engine::Scheduler::IsPending(this, kContinueRocketName);
}

// The shop's resume hook lands here. It runs the whole coin continue again, including the price
// check, so a purchase that is still too small brings the shop back.
void GameStateManager::LookForExtraMove() {
  if (OnExtraMoves) AddMoviesCoins();
}

void GameStateManager::AddMoviesVideo(SkipItButton* skipItButton) {
  GameMenuManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &GameStateManager::AddMoviesRV), "ExtraMoves",
                                     skipItButton);
}

void GameStateManager::AddMoviesRV(bool rewarded) {
  if (!rewarded) return;
  stopUI = false;
  const auto& c = ABTestManager::EGPConfig;
  // The video continue takes the whole bonus, without the coin continue's cap.
  int moves = c.Moves1;
  // With Moves1 at 5, the EPGPlus1 setting and a stored bonus of 15 give 20; without that setting,
  // DotsLevels doubles the 5 to 10.
  if (c.EPGPlus1) {
    moves += Prefs::GetInt(kEGPPlus1, 0);
  } else if (ABTestManager::DotsConfig.DotsLevels) {
    moves += c.Moves1;
  }
  if (LevelGoal* goal = LevelGoal::Instance()) goal->levelData.moves += moves;
  if (GameMenuManager* menu = GameMenuManager::Instance()) {
    menu->egpsRvUsed += 1;
    menu->EGPUsed += 1;
  }
  ResetAfterExtraMoves();
  stageEGP += 1;
}

void GameStateManager::AddMoves(bool add, int moves) {
  if (!add) return;
  stopUI = false;
  if (LevelGoal* goal = LevelGoal::Instance()) goal->levelData.moves += moves;
  if (GameMenuManager* menu = GameMenuManager::Instance()) menu->EGPUsed += 1;
  ResetAfterExtraMoves();
}

// Leaves stageEGP as it was, unlike the coin and video continues, so moves given this way do not
// change the price of the next coin continue.
void GameStateManager::AddMovesStopTheWheel(int MovesToAdd) {
  AddMoves(true, MovesToAdd);
  ResetAfterExtraMoves();
}

void GameStateManager::ResetAfterExtraMoves() {
  if (LevelGoal* goal = LevelGoal::Instance()) goal->UpdateGoaldsText(false);
  if (GameMenuManager* menu = GameMenuManager::Instance()) menu->HideExtraMoves();
  // Written directly instead of through SetGameState. Leaving LevelFailed in place would make the
  // next failure look like a repeat, which SetGameState ignores.
  CurGameState = GameState::InGame;
}

void GameStateManager::StopAskingForMovies() {
  // ShowLevelFail is reached on both paths: at once when no interstitial is ready, otherwise as
  // the callback handed to ShowInterstitial.
  if (!Nimbrel::IsInterstitialAvailable()) {
    ShowLevelFail();
    return;
  }
  GameMenuManager::ShowInterstitial(engine::Callback<>::Method(this, &GameStateManager::ShowLevelFail));
}

void GameStateManager::ResetStreaks() { Prefs::SetInt(kStreakDots, 0); }

// ---------------------------------------------------------------- results hand-off

int GameStateManager::DifficultyMultiplier() const {
  if (!ABTestManager::GlobalConfig2.PreBoostersv2 || Level < ABTestManager::GlobalConfig2.PreGameHardSuperHardLabel) {
    return 1;
  }
  if (IsSuperHardLevel) return 5;
  if (IsHardLevel) return 3;
  return 1;
}

void GameStateManager::GrantCollectibles() {
  const LevelGoal* goal = LevelGoal::Instance();
  int movesUsed = goal ? goal->movesUsed : 0;
  if (ABTestManager::QuestsConfig.WeeklyQuests) {
    QuestsUtils::AddWeeklyQuestValue(kQuestLevelWon, 1);
    if (movesUsed <= kFewMoves) QuestsUtils::AddWeeklyQuestValue(kQuestFewMoves, 1);
    QuestsUtils::AddWeeklyQuestValue(kQuestWinsInARow, 1);
    // IsLastGameWon still speaks of the previous level here; it is set for this one only after
    // both checks. Turning the order round would let a hard level count as its own preceding win.
    if (IsHardLevel && IsLastGameWon) QuestsUtils::AddWeeklyQuestValue(kQuestHardAfterWin, 1);
    if (IsSuperHardLevel && IsLastGameWon) QuestsUtils::AddWeeklyQuestValue(kQuestSuperHardAfterWin, 1);
    IsLastGameWon = true;
    Prefs::SetInt(kIsLastGameWon, 1);
  }
  if (ABTestManager::LeaguesConfig.Leagues) {
    int points = IsSuperHardLevel ? 30 : IsHardLevel ? 20 : 10;
    if (LeaguesManager* leagues = LeaguesManager::Instance()) {
      leagues->AddExperiencePoints(points);
    } else {
      engine::Log::Warning(kLogTag, "no leagues manager; " + std::to_string(points) + " experience points dropped");
    }
  }
  // Uses levelInfo.moves, not levelData.moves, which continues raise and LessMove lowers. An
  // allowance of 25 with 23 used leaves 2. A play that failed at least once is not reported,
  // however few moves are left.
  int movesLeft = (goal ? goal->levelInfo.moves : 0) - movesUsed;
  if (!HasLost && movesLeft <= ABTestManager::GlobalConfig.NearMissThreshold) {
    if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackNearMiss(movesLeft);
  }
  if (ABTestManager::SpaceMissionConfig.SpaceMission) SpaceMissionUtils::SetSpaceMissionLevelWon(1);
  // The multiplier scales what the board counted: 4 rockets on a super hard level pass on 20 when
  // the multiplier applies, and 4 when it does not.
  int p = DifficultyMultiplier();
  if (ABTestManager::VovoriVizaConfig.VovoriViza) VovoriVizaUtils::SetAccumulatedProgress(p * RocketsTriggered);
  if (ABTestManager::RurorOrozudConfig.RurorOrozud) RurorOrozudUtils::SetAccumulatedProgress(p * GreenBallsDestroyed);
  if (ABTestManager::BlitzBattleConfig.BlitzBattle) BlitzBattleUtils::SetAccumulatedProgress(p * SquareFeversTriggered);
  if (ABTestManager::TrophyTournamentConfig.TrophyTournament) TrophyTournamentUtils::SetAccumulatedProgress(p);
  if (ABTestManager::VuzaZidConfig.VuzaZid) VuzaZidUtils::IncreaseProgress();
  if (ABTestManager::CollectorsPassConfig.CollectorsPass && CollectorsPassUtils::IsCollectorsPassActive()) {
    CollectorsPassUtils::SetAccumulatedProgress(p);
  }
}

void GameStateManager::ResetCollectibles() {
  if (ABTestManager::QuestsConfig.WeeklyQuests) {
    if (QuestsUtils::GetWeeklyQuestValue(kQuestWinsInARow) < kQuestWinsInARowKept) {
      QuestsUtils::ResetWeeklyQuest(kQuestWinsInARow);
    }
    IsLastGameWon = false;
    Prefs::SetInt(kIsLastGameWon, 0);
  }
  if (ABTestManager::SpaceMissionConfig.SpaceMission) SpaceMissionUtils::SetPlayerProgress(0);
  if (ABTestManager::VuzaZidConfig.VuzaZid) VuzaZidUtils::DecreaseCoffees();
}
