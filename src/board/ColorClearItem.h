#pragma once

#include <string>

#include "board/PowerUpItem.h"
#include "engine/core/Routine.h"
#include "board/PlayerColor.h"

// The colour clear: hits every piece of its colour, drawing a line to each.
class ColorClearItem : public PowerUpItem {
 public:
  PlayerColor ColorType = PlayerColor::Original;
  // Looks, one per colour, and the one in use.
  engine::Ref<engine::GameObject> r, g, b, y, p;
  engine::Ref<engine::GameObject> runningBall;
  // Line templates (by name), one per colour, and the one in use.
  std::string lineEffect;
  std::string lineEffect_r, lineEffect_g, lineEffect_b, lineEffect_y, lineEffect_p;
  engine::Ref<engine::GameObject> part_r, part_g, part_b, part_y, part_p;
  // Every hit lands 1 s after the trigger's delay.
  bool fixTime = true;

  // A line effect's end point is tweened from the item to its piece over this time.
  static constexpr float kLineTime = 0.2f;
  static constexpr float kFirstLine = 0.1f;
  static constexpr float kLineStagger = 0.015f;
  static constexpr float kFixedHit = 1.0f;
  static constexpr float kLooseHit = 0.25f;

  void Initialized(PlayerColor colour);
  void Trigger(float delay);
  // Hits every piece of the colour; returns the last stagger time. The first two arguments are
  // kept for the callers and not used.
  float ColorBoomTrigger(float timerBlast, bool noballsDestroyed, PlayerColor colour);

  // The look children of a new template.
  void BuildLooks();

 private:
  engine::Routine TriggerRoutine(float delay);
  engine::GameObject* LineFor(BallManager* target, float start);
  engine::Ref<engine::GameObject> LookOf(PlayerColor colour) const;
  engine::Ref<engine::GameObject> ParticleOf(PlayerColor colour) const;
};
