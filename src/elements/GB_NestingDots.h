#pragma once

#include "elements/GB_Element.h"
#include "elements/HitCooldowns.h"

// Chicks in eggs: shells broken by hits and by removals next to them, at most one per 0.25 s; an
// egg out of shells waits for the end of the turn, then hatches and hits its eight neighbours.
class GB_NestingDots : public GB_Element {
 public:
  using GB_Element::GB_Element;
  static constexpr float kCooldown = 0.25f;
  // Gravity waits this long after a hatching, the phase ends 0.1 s later.
  static constexpr double kHatchHold = 0.75;
  static constexpr double kDoneAfterHold = 0.1;

  // The egg's shells: the layout tile's value 2 or 1 takes one or two off.
  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;
  bool RunPhase(int index, int version) override;

  // One shell off the egg.
  virtual void RemoveDot(BallManager* piece);
  // End-of-turn phase: hatches every egg without shells; true when one hatched.
  virtual bool BlastAllReadyBombs();
  // Hatches the egg: removed now, its eight neighbours hit one frame later (not for a dull egg).
  void Explode(BallManager* piece);
  // The eight-neighbour hit around the piece's cell, one frame later.
  void BlastAllNaighbours(BallManager* piece);

  // Eggs hit in the last 0.25 s.
  HitCooldowns RecentlyDamgedBalls{kCooldown};

 protected:
  void Update() override;
};
