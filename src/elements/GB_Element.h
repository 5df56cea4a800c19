#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "board/PlayerColor.h"
#include "board/PlayerType.h"

class BallManager;
class ContainerGrid;
class GameBoardManager;
class HitCooldowns;

// One hit delivered to a piece after the hit's delay.
struct ElementHit {
  float delay = 0;
  bool forceKill = false;
  int dmgValue = 0;
  // The link's power-up lands on this piece (the rocket of a long link).
  bool powerUpLands = false;
};

// Base of the board element handlers. The registry (GameBoardLayers) calls these hooks at
// fixed moments, in the orders its table gives; each does nothing here and a handler overrides
// the ones its element reacts to. Operations that belong to one element only are named on the
// handler itself.
class GB_Element : public engine::Component {
 public:
  // A handler has at most this many end-of-turn phases.
  static constexpr int kMaxPhases = 2;

  // The board manager, wired with the registry.
  engine::Ref<GameBoardManager> GB;

  // At build, for each cell of a level with a cell layer, right after the cell's piece exists.
  virtual void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind);
  // A piece of a kind this handler owns has just been created (isStart: from the layout),
  // whichever path made it.
  virtual void InitializeBall(BallManager* piece, bool isStart);
  // The layout is complete (every cell has its piece and its layer art).
  virtual void OnBoardBuilt();
  // The first end-of-turn pass after the build has had its start.
  virtual void OnBoardSettled();
  // A hit on a piece of a kind this handler owns, after the hit's delay.
  virtual void OnHit(BallManager* piece, const ElementHit& hit);
  // The feedback of a hit that a piece of this handler's kind survived, after the hit's delay:
  // first unsettled (the piece may be gone by then: null), then, while it is still there, settled,
  // after the board's cell and neighbour reactions to the hit.
  virtual void OnHitFeedback(BallManager* piece, bool settled);
  // A direct (left, right, below, above) neighbour of this handler's piece was removed or hit.
  virtual void OnNeighbourRemoved(BallManager* neighbour, BallManager* source);
  // The piece on cell was removed (its slot already empty): the cell's layer reacts.
  virtual void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position);
  // The piece on cell survived a hit: the cell's layer reacts.
  virtual void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position);
  // A piece has landed in row z.
  virtual void OnLanded(BallManager* piece, int z);
  // A piece of a kind this handler owns joins the link, whose first piece is first (may be null).
  virtual void OnSelected(BallManager* piece, BallManager* first);
  // A piece of a kind this handler owns leaves the link.
  virtual void OnUnselected(BallManager* piece);

  // A refill may spawn a piece of this handler's kind on cell (x, z) (asked once its spawn rule
  // holds).
  virtual bool MaySpawnAt(int x, int z) const;
  // For a cell layer: the cell holds what the layer's goal asks for, so a flying boom may aim at
  // its piece.
  virtual bool HoldsFlyingTarget(const ContainerGrid& cell) const;

  // End of turn: runs phase index (as the registry lists this handler's phases) in the given
  // sequence version (1 or 2); true when it did something. The phase's done state goes up when
  // its work is over, at once when there was nothing to do.
  virtual bool RunPhase(int index, int version);
  bool PhaseDone(int index) const;
  void SetPhaseDone(int index, bool done);

 protected:
  // How long a hit piece stays marked willBeBlast (neighbour reactions skip it meanwhile).
  static constexpr double kHitPulse = 0.2;

  // An end-of-turn phase with nothing to do: its done state goes up at once.
  bool NothingToDo(int index);
  // Ends phase index: when it did something its done state goes up delay seconds later, else at
  // once. Returns did.
  bool Finish(bool did, int index, double delay);
  // Gravity waits (the board's stopArrang) until released.
  void HoldGravity();
  void ReleaseGravity();
  // Ends phase index that held gravity: gravity back release seconds later, the done state up
  // doneAfter seconds after that. Returns true.
  bool FinishHolding(int index, double release, double doneAfter);
  // Marks the piece as being hit for kHitPulse seconds.
  void PulseWillBeBlast(BallManager* piece);
  // For a handler whose Update only ages its hit cool-downs: a hit piece joins the list and the
  // Update is visited while the list holds one.
  void NoteHit(HitCooldowns& hits, BallManager* piece);
  void AgeHits(HitCooldowns& hits);
  // One ice layer under the piece cracks (a layered piece that lost a layer passes the hit on).
  void CrackIceUnder(BallManager* piece);
  // The clouds on and around the piece's cell are cleared.
  void CleanClouds(BallManager* piece);
  // The element's own icon flies from the piece to its goal slot (pearls, honey, fossils).
  void FlyIconToGoal(PlayerType kind, BallManager* piece);
  // Dresses a piece in colour: the look given for the colour (looks in colour order Blue, Green,
  // Purple, Red, Yellow; a null look leaves the piece's own), and the display and link colours
  // of that colour's plain piece. Nothing for Original.
  static void ShowColour(BallManager* piece, PlayerColor color, const std::array<const std::string*, 5>& looks);
  // One step of a daily quest, while daily quests are on.
  static void DailyQuest(int index);

 private:
  std::array<bool, kMaxPhases> phaseDone_{};
};
