#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A tube piece's hit points and its three looks.
class WeakWall : public engine::Component {
 public:
  static constexpr int kHp = 3;
  int hp = kHp;
  engine::Ref<engine::GameObject> hp3Image, hp2Image, hp1Image;

  // Shows the look of the hit points left (hp1Image at 0 too).
  void ShowHp();

 protected:
  void Awake() override;
};
