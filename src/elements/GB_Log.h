#pragma once

#include "elements/GB_Element.h"
#include "board/PlayerDirection.h"

// Logs: straight runs of log pieces pointing one way (their layout tiles' direction), grouped
// after the build with the main at the back end. A hit on any cell, at most one per second per
// log, removes the far-end cell; once only the main is left the log phase removes it and lowers
// the log goal, which counts logs. A removed log leaves its cells' layers alone.
class GB_Log : public GB_Element {
 public:
  using GB_Element::GB_Element;
  static constexpr float kCooldown = 1.f;
  static constexpr float kRemoveDelay = 0.5f;
  static constexpr double kDoneDelay = 0.51;

  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnBoardBuilt() override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;
  bool RunPhase(int index, int version) override;

  // Gives each log piece its tile's direction, builds the logs and sets the log goal.
  void InitializeLogsOnBoard();
  // One hit on a log cell.
  virtual void HitLog(BallManager* piece);
  // End-of-turn phase: removes every log reduced to its main; true when one goes.
  virtual bool DestroyEmptyLogs();

  static PlayerDirection GetOppsoiteDirection(PlayerDirection dir);
  BallManager* GetNextBall(BallManager* ball, PlayerDirection dir) const;
};
