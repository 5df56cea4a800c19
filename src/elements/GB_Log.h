#pragma once

#include "elements/GB_Element.h"

// Logs: straight obstacles of several cells broken by hits.
class GB_Log : public GB_Element {
 public:
  void OnBoardBuilt() override;
  void OnHit(BallManager* piece) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // Groups the log pieces of the layout.
  void InitializeLogsOnBoard();
  // One hit on the log.
  virtual void HitLog(BallManager* piece);
  // End-of-turn phase.
  virtual bool DestroyEmptyLogs();
};
