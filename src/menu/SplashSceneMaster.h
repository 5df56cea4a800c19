#pragma once

#include "data/FirstSceneController.h"
#include "engine/core/Ref.h"

class BlackoutFader;

// The first scene's controller: records the first run and applies the stored forced language
// when the scene starts; once the start-up has finished it hands over to the menu scene.
class SplashSceneMaster : public FirstSceneController {
 public:
  static constexpr const char* kSplashScene = "SplashScene";
  static constexpr const char* kFirstSpinningWheel = "FirstSpinningWheel";
  static constexpr const char* kFirstRun = "firstRun";
  static constexpr const char* kPastRank = "PastRank";
  static constexpr int kInitialPastRank = 17823;
  // The settings panel keeps the forced language under the empty key.
  static constexpr const char* kForcedLanguage = "";

  engine::Ref<BlackoutFader> fader;  // the first scene's fader

  // Leaves the first scene for the menu; the last step of the start-up.
  void ReplaceGameScene() override;

 protected:
  void Start() override;
};
