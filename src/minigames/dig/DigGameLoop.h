#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
class RuntimeCircleDig;

// The digging level's feedback: a connection's icon, haptic, link sound and stars, the error
// icon of a wrong contact (once); and the finger's brush held still while a pop-up is up.
class DigGameLoop : public SingletonMB<DigGameLoop> {
 public:
  static constexpr int kStarsPerConnection = 2;

  engine::Ref<engine::GameObject> errorX;     // the error icon's template (hidden)
  engine::Ref<engine::GameObject> conneIcon;  // the connection icon's template (hidden)
  int ConnectNumber = 0;
  bool GameOver = false;
  engine::Ref<RuntimeCircleDig> brush;
  engine::Ref<engine::GameObject> tutorial;  // while it is up nothing is dug

  void ShowConnect(engine::Vector3 Pos);
  void ShowErrorAt(engine::Vector3 Pos);
  void AddIconConnect(engine::GameObject* icon, engine::Vector3 Pos);

 protected:
  void Update() override;
};
