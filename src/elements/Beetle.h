#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "board/PlayerColor.h"

// One doll: three coloured shells opened one per hit, the direction it faces and its idle hop.
class Beetle : public engine::Component {
 public:
  // The marked half of the outer, middle and inner shell (null once opened); each shows the
  // marker of the direction the doll faces.
  std::array<engine::Ref<engine::GameObject>, 3> marked{};
  PlayerColor firstColor = PlayerColor::Original;
  PlayerColor secondColor = PlayerColor::Original;
  PlayerColor thirdColor = PlayerColor::Original;
  // 1..3: the shell showing; 4: open, no colour, waiting to burst.
  int currentStage = 1;
  bool gotHit = false;
  bool gotMoved = false;
  float idleAnimationTimer = 0;

  // The marked half of the shell showing, or null at stage 4.
  engine::GameObject* CurrentShell() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  static float DrawIdleWait();
};
