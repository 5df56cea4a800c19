#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "board/GameState.h"

class RefGOManager;
class SkipItButton;

// The state of one play of a saga level: opens it (launch count, level number, difficulty,
// tries), takes the board's win or loss, writes what the finished level leaves behind and hands
// the results over to quests, leagues and live events. Lives and dies with the level scene.
class GameStateManager : public SingletonMB<GameStateManager> {
 public:
  static constexpr const char* kLevelTries = "LevelTries";
  static constexpr const char* kIsLastGameWon = "IsLastGameWon";
  static constexpr const char* kLives = "Lives";
  static constexpr const char* kEGPPlus1 = "EGPPlus1";
  static constexpr const char* kLoseStreak = "loseStreak";
  static constexpr const char* kStreakDots = "StreakDots";
  static constexpr const char* kGive1Gift = "Give1Gift";
  static constexpr const char* kGivePaint = "RRen_GivePaint";
  static constexpr const char* kChestNumber = "ChestNumber";
  static constexpr double kLevelStartReportDelay = 0.01;
  static constexpr double kWinDelay = 1.0;
  static constexpr double kLevelPassDelay = 2.5;
  static constexpr double kFirstStarDelay = 0.2;
  static constexpr double kStarSpacing = 0.1;
  // Levels up to this one never count tries.
  static constexpr int kUntriedLevels = 7;
  static constexpr int kMaxWinStreak = 5;

  engine::Ref<RefGOManager> RGOM;
  engine::Ref<engine::GameObject> conf;  // shown on a win
  GameState CurGameState = GameState::Unknown;
  int LaunchCount = 0;
  int Level = 0;  // GameData.Level + 1
  engine::Ref<engine::GameObject> startPart;
  bool stopUI = false;
  bool IsLastGameWon = false;
  int stageEGP = 1;
  bool OnExtraMoves = false;
  bool isLevelWon = false;
  bool HasLost = false;
  // Event counters the board adds to during the level.
  int RocketsTriggered = 0;
  int GreenBallsDestroyed = 0;
  int SquareFeversTriggered = 0;
  bool IsHardLevel = false;
  bool IsSuperHardLevel = false;

  // The only way into LevelFailed and LevelComplete; a repeat of the current state is ignored.
  void SetGameState(GameState state);
  GameState GetGameState() const { return CurGameState; }
  bool IsLevelWon() const { return isLevelWon; }
  void LoseGame();

  // The win: records and preferences in order, the life back, stars from the moves left.
  void ShowLevelWon();
  // The life spent on opening the level comes back, capped at the maximum (a win, or a level
  // that could not be played).
  static void GiveBackLife();
  // The loss the player accepted: streaks down, the level-finish report, the failure view.
  void ShowLevelFail();
  void LessMove();

  // Continues: the moves a coin continue grants at the current stage, the coin and video
  // continues, and the resumption after a purchase in the shop the continue opened.
  static constexpr int kMaxContinueBonus = 12;
  static constexpr double kContinueBombDelay = 0.2;
  static constexpr double kContinueRocketDelay = 1.25;
  static constexpr const char* kContinueBombName = "ContinueBomb";
  static constexpr const char* kContinueRocketName = "ContinueRocket";
  // A coin continue's bomb or rocket is still to come: the board is about to be held.
  bool ContinuePowerUpsPending() const;
  int GetExtraMoves() const;
  void AddMoviesCoins();
  void LookForExtraMove();
  void AddMoviesVideo(SkipItButton* skipItButton);
  void AddMoviesRV(bool rewarded);
  void AddMoves(bool add, int moves);
  void AddMovesStopTheWheel(int MovesToAdd);
  void ResetAfterExtraMoves();
  // The give-up: the failure bookkeeping after an interstitial when one is ready.
  void StopAskingForMovies();
  // "StreakDots" back to 0.
  void ResetStreaks();

  // What a won level hands to quests, leagues and live events.
  void GrantCollectibles();
  // What a failed or quit level hands over.
  void ResetCollectibles();
  // The difficulty multiplier of the hand-off.
  int DifficultyMultiplier() const;

 protected:
  void Awake() override;
  void Start() override;
};
