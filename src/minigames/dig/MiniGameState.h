#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "board/GameState.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class AddCointEffect;

// One digging level's session: in play, complete or failed; its stars, the win with its
// grants (applied once), the loss with its interstitial, the analytics and the rating pop-up.
// There is no continue (noEGP) and no skin of its own.
class MiniGameState : public SingletonMB<MiniGameState> {
 public:
  static constexpr double kWinDelay = 1.0;
  static constexpr double kLevelPassDelay = 0.5;
  static constexpr double kStarDelay = 0.25;
  static constexpr double kSkinDelay = 0.1;
  // The publisher may match this literal: it names no level mode.
  static constexpr const char* kRateMode = "levelMode";

  int stars = 0;
  bool LevelWon = false;
  engine::Ref<engine::GameObject> conf;
  GameState CurGameState = GameState::InGame;
  int levelNumber = 0;
  bool didAddMove = false;
  bool stopUI = false;
  engine::Ref<AddCointEffect> starsEff;
  engine::Ref<engine::Text> starText;   // the star counter's number
  engine::Ref<engine::Text> levelText;  // the HUD's level number
  int MiniGameLevelNumber = 0;
  bool noEGP = true;
  engine::Ref<engine::GameObject> ratePopup, rateButton;
  bool isPopup = false;

  void SetGameState(GameState state);
  GameState GetGameState() const { return CurGameState; }
  void ShowLevelWon();
  void StopAskingForMovies();
  void ResetCollectibles();
  void ResetStreaks() {}
  // `v` stars and one star flight from a point of the level.
  void AddStars(int v, engine::Vector3 pos);
  void ShowRateLevel();
  void Like(bool liked);
  void LoseGame() { SetGameState(GameState::LevelFailed); }
  void ChangeSkin() {}
  // The goals chose template `index`: the start is reported with it.
  void LevelChosen(int index);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowLevelFail();
};
