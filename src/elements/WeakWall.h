#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

// A tube piece's hit points and its three looks: a glass rim with one mark per hit point left.
class WeakWall : public engine::Component {
 public:
  static constexpr engine::Color kGlass{0.08f, 0.36f, 0.45f, 1};
  static constexpr float kRimScale = 0.72f;
  // Small and close together, inside the rim.
  static constexpr float kMarkScale = 0.12f, kMarkSpacing = 0.18f, kMarkZ = -0.1f;
  static constexpr int kHp = 3;
  int hp = kHp;
  engine::Ref<engine::GameObject> hp3Image, hp2Image, hp1Image;

  // Shows the look of the hit points left (hp1Image at 0 too).
  void ShowHp();

 protected:
  void Awake() override;
};
