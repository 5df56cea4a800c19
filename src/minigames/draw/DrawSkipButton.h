#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The mini-games' skip button: a rewarded video wins the level being played at once.
class DrawSkipButton : public engine::Component {
 public:
  // The publisher may match this placement literally; it names no level mode.
  static constexpr const char* kPlacement = "Skip_Mini_Level_levelMode";

  void SkipRV(engine::GameObject* skipItButton);

 private:
  void OnVideo(bool rewarded);
};
