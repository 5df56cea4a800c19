#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "board/GameState.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace engine
class AddCointEffect;
class SkipItButton;

// One drawing level's session: in play, failed (the continue offer) or complete; the continues
// by coins and by video, the win with its grants (applied once), the loss and the dark skin.
class DrawGameState : public SingletonMB<DrawGameState> {
 public:
  static constexpr const char* kLevelTries = "LevelTries";
  static constexpr const char* kDarkMode = "DARKMODE_ON";
  static constexpr const char* kShowInAds = "ShowInAds";
  static constexpr const char* kLimitedNoAds = "LimitedNoAds";
  static constexpr const char* kExtraMovesPlacement = "ExtraMoves";
  static constexpr int kContinueMoves = 3;
  static constexpr int kTriesFromLevel = 7;
  static constexpr double kWinDelay = 1.0;
  static constexpr double kLevelPassDelay = 2.5;
  static constexpr double kFirstStarDelay = 0.2;
  static constexpr double kStarSpacing = 0.1;
  static constexpr double kSkinDelay = 0.1;

  GameState CurGameState = GameState::InGame;
  int levelNumber = 0;
  bool stopUI = false;
  bool LevelWon = false;
  engine::Ref<engine::GameObject> conf;
  engine::Ref<AddCointEffect> starsEff;
  // The two skins: the background's and the drawing ground's colours.
  engine::Color defaultMat1, defaultMat2, darkMat1, darkMat2;
  engine::Ref<engine::SpriteRenderer> BG1Mesh;
  engine::Ref<engine::SpriteRenderer> groundMesh;
  engine::Ref<engine::Text> levelText;  // the HUD's level number

  void SetGameState(GameState state);
  GameState GetGameState() const { return CurGameState; }
  void ShowLevelWon();
  void AddMoviesCoins(int stage);
  void AddMoviesVideo(SkipItButton* skipItButton);
  void AddMovies(bool granted, int moves);
  void StopAskingForMovies();
  void ResetCollectibles();
  void ResetStreaks() {}
  void ChangeSkin();
  void LoseGame() { SetGameState(GameState::LevelFailed); }
  void DestroySelf();
  // The hours left of the timed no-ads period (0 when none runs).
  static int LimitedNoAdsHours();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void AddMoviesRV(bool rewarded);
  void Resume();
  void ShowLevelFail();
  // The "Draw Level End" report and its level record.
  void EndReport(bool win);
};
