#pragma once

#include <functional>

namespace engine {
class GameObject;
}

// The settings' tutorials page: the list of the game's mechanics, each opening its pop-up of
// looping clips, and a way back to the settings.
class TutorialsPage {
 public:
  static constexpr const char* kBackButton = "Box/BackButton";

  static engine::GameObject* Build(engine::GameObject* parent, std::function<void()> onBack);
};
