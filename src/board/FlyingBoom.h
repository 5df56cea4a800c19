#pragma once

#include <vector>

#include "board/PowerUpItem.h"
#include "engine/core/Routine.h"

struct LevelData;
struct PieceKind;

// The flying boom: flies to one goal-relevant piece and hits it.
class FlyingBoom : public PowerUpItem {
 public:
  engine::Ref<engine::GameObject> fan_On;
  engine::Ref<engine::GameObject> fan_Off;
  engine::Ref<engine::GameObject> shadow;
  // World units per second of the flight.
  float speed = 6;

  static constexpr float kTakeOff = 0.25f;

  void Initialized();
  void Trigger(float delay);
  // The target: on a coin flip the goal rules in order, else (or when none yields) a random
  // colour piece away from the boom. Null only when the board holds nothing to hit.
  BallManager* FindTarget();
  void FlyToObjectives(BallManager* targetBall);

  // The goal rules alone, in the kind table's order; null when none yields a piece.
  BallManager* FindGoalTarget(const LevelData& goals) const;
  BallManager* FindRandBall() const;
  // The first piece of the kind not going already, in board scan order.
  BallManager* FindFirst(PlayerType kind) const;

  void BuildLooks();

 private:
  engine::Routine TriggerRoutine(float delay);
  // The first colour piece next to the first piece of the kind (left, right, below, above).
  BallManager* NextToFirst(PlayerType kind) const;
  // Where the kind's flying-target rule finds a piece; null when it finds none.
  BallManager* TargetOf(const PieceKind& kind) const;
  void Arrive(engine::Ref<BallManager> target, bool counted);
};
