#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}
class BlackoutFader;

// The menu scene's manager. (The least the start-up and the scene switch need: the menu music,
// the paint multiplier, the visit time and the play button.)
class MenuManager : public SingletonMB<MenuManager> {
 public:
  engine::Ref<BlackoutFader> fader;  // handed over by the scene's fader when it starts
  engine::Ref<engine::Button> playButton;

  // The play button: opens the level scene once the offline gate lets the game start.
  void GoToGameScene();
  // The multiplier of the paint won per level for a player whose last cleared level is `level`.
  static int PaintMultiplierFor(int level);

 protected:
  void Start() override;
};
