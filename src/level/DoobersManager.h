#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/present/tween/Ease.h"
#include "board/PlayerType.h"

namespace engine {
class GameObject;
}
class BallManager;
class ColorBallUI;

// Cleared colour pieces ("doobers") fly from the board along a curve to their goal slot in the
// top bar and lower the goal number shown there when they arrive.
class DoobersManager : public SingletonMB<DoobersManager> {
 public:
  static constexpr float kStartSpeed = 1200;
  static constexpr float kSize = 80;
  static constexpr double kLinger = 0.6;
  static constexpr const char* kGlowSprite = "DooberGlowRing";

  engine::Ref<engine::GameObject> topBarGoalsContainer;
  std::vector<engine::Ref<ColorBallUI>> colorBallTargets;
  float dooberSpeed = 1000;
  engine::Ease easeType = engine::Ease::InBack;
  std::string defaultBall = "DooberBall";
  int flying = 0;
  int landed = 0;

  // One piece towards the goal of its kind, or towards the any-ball goal.
  void DooberToObjectives(BallManager* ballMngr, PlayerType objectiveType, bool goesToAnyBallGoal);
  // The last slot of that kind (or of the any-ball goal); null without one.
  ColorBallUI* GetTopBarTargetPosition(PlayerType type, bool isToAnyBallTarget) const;

 protected:
  void Start() override;

 private:
  float SpreadX();
  uint32_t spreadState_ = 1;
};
