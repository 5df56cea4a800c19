#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A mini-game's first-time tutorial: its pop-up shows while the game's count of levels won is
// 0, and goes (with this holder) once a level of that game has been won or its button pressed.
class MiniGameTutorial : public engine::Component {
 public:
  engine::Ref<engine::GameObject> popup;

  void DestryGO();

 protected:
  explicit MiniGameTutorial(const char* wonKey) : wonKey_(wonKey) {}
  void Start() override;

 private:
  const char* wonKey_;
};
