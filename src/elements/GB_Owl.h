#pragma once

#include "elements/GB_Element.h"
#include "engine/core/Routine.h"

class Owl;
struct PieceKind;

// The owl's timings, from its kind entry.
struct OwlTimings {
  float delayBeforeflight = 0;
  float flightTimePerCell = 0;
  float minimumFlightTime = 0;
  float flyAwayDistance = 0;
  // Covers a flight of up to four rows (0.3 + 0.1 + 4 x 0.08 + 0.3 s); longer flights end after
  // the phase, as every flight may.
  float finishDelay = 0;
  float delayBeforeBallsDestruction = 0;
  float delayBetweenBallsDestruction = 0;
  float delayBeforeExplosion = 0;

  static OwlTimings Of(const PieceKind& kind);
};

// Owls: sleeping pieces that cannot be linked. One that comes to rest on the bottom row (or above
// nothing but static cells) is ready and immune to hits; in the owls phase it flies up its column
// hitting each piece it passes and explodes under the first piece it cannot pass, or flies off
// the top. An owl hit before it is ready is removed like a plain piece.
class GB_Owl : public GB_Element {
 public:
  // The kind entry's timings (editable per handler).
  OwlTimings timings;
  // From take-off (the sound) to the start of the flight step.
  static constexpr double kTakeOff = 0.3;
  // The phase is done this long after gravity is given back.
  static constexpr double kDoneAfterRelease = 0.2;

  explicit GB_Owl(GameBoardManager& board);
  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnLanded(BallManager* piece, int z) override;
  bool RunPhase(int index, int version) override;

  // A piece has landed in row emptyZ.
  virtual void ReachedPoint(BallManager* droppingBallMgr, int emptyZ);
  // End-of-turn phase: true when any owl took off.
  virtual bool BlastAllReadyOwls();
  // The cell the owl stops on: under the first piece it cannot pass, else the column's top.
  ContainerGrid* CheckFlightEndPoint(BallManager* owl) const;
  void DelayedOwlFlightTrigger(BallManager* owl, ContainerGrid* targetCell);
  void FlyTowardGoal(BallManager* owl, ContainerGrid* targetCell);
  void DestoryBallsInPath(ContainerGrid* targetCell);
  engine::Routine OwlExplosion(engine::Ref<ContainerGrid> targetCell, float delay, engine::Ref<BallManager> owl);
  // Seconds of flight to the landing cell.
  float FlightTime(const ContainerGrid* targetCell) const;

  // The owl component of a piece, made on first use.
  static Owl* OwlOf(BallManager* piece);
  // Whether a piece does not stop an owl's flight.
  static bool LetsOwlPass(const BallManager* piece);
};
