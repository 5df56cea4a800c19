#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Scenes.h"
#include "engine/core/Routine.h"
#include "engine/core/Component.h"
#include "level/LevelScene.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The one way from a scene to another: covers the screen at once, loads the scene 0.1 s later
// (real time), uncovers the new scene and removes its overlay. A request for the level scene
// may become a mini-game scene here. Sits on a full-screen image inside an overlay canvas;
// the overlay outlives the load it covers.
class BlackoutFader : public engine::Component {
 public:
  static constexpr const char* kDrawLevels = LevelScene::kDrawLevels;
  static constexpr const char* kForcedMiniGame = "ForcedMiniGame";
  static constexpr const char* kMenuScene = LevelScene::kMenuScene;
  static constexpr const char* kGameScene = LevelScene::kName;
  static constexpr const char* kDrawGameScene = "DrawGame";
  static constexpr const char* kDigGameScene = "MiniGame2";
  static constexpr double kLoadDelay = 0.1;
  static constexpr float kUncoverDelay = 0.1f;

  engine::Ref<engine::Image> image;            // taken from the own object when created
  engine::Ref<engine::GameObject> textLoading;  // shown while the screen is covered
  float timeFade = 0.05f;                       // the fade that uncovers the new scene
  bool isLoading = false;                       // a loading screen starts visible

  // Switches to the named scene; returns at once, the switch completes over the next frames.
  // `build` (may be empty) builds it with the value it is opened with (the level to play); a
  // mini-game put in its place is built as registered.
  void GoToScene(std::string name, engine::Scenes::Builder build = {});
  // The scene a request for `name` opens, after the mini-game substitution and the forced
  // mini-game; writes "DrawLevels".
  static std::string ResolveScene(std::string name);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Cover();
  engine::Routine LoadScene(std::string name, engine::Scenes::Builder build);
  void Uncover();
  engine::GameObject* Overlay() const;
};
