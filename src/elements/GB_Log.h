#pragma once

#include "elements/GB_Element.h"

// Logs: straight obstacles over several cells, broken by hits; a removed log leaves its cell's
// layers alone.
class GB_Log : public GB_Element {
 public:
  void OnBoardBuilt() override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;
  bool RunPhase(int index, int version) override;

  // Groups the log pieces of the layout.
  void InitializeLogsOnBoard();
  // One hit on the log.
  virtual void HitLog(BallManager* piece);
  // End-of-turn phase.
  virtual bool DestroyEmptyLogs();
};
