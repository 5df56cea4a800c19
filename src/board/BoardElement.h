#pragma once

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "board/PlayerType.h"

class BallManager;
class ContainerGrid;
class GameBoardManager;

// One hit delivered to a piece after the hit's delay.
struct ElementHit {
  float delay = 0;
  bool forceKill = false;
  int dmgValue = 0;
  // The link's power-up lands on this piece (the rocket of a long link).
  bool powerUpLands = false;
};

// What the board asks of an element handler. The registry (GameBoardLayers) calls these hooks
// at fixed moments, in the orders its table gives; each does nothing here and a handler
// overrides the ones its element reacts to. A handler is made for one board and keeps it.
class BoardElement : public engine::Component {
 public:
  // A handler has at most this many end-of-turn phases.
  static constexpr int kMaxPhases = 2;

  explicit BoardElement(GameBoardManager& board);

  // The board it belongs to, given when it is made.
  const engine::Ref<GameBoardManager> GB;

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

  // The element still moves on its own (water spreading): gravity, boosters and the turn wait.
  virtual bool HoldsBoard() const;
  // Seconds its collectibles still fly to their goal (honey): the turn waits meanwhile.
  virtual float DeliveryTime() const;
  // After a played turn the element spreads; true when the board waits for its growth.
  virtual bool SpreadAfterTurn();
  // A cell took this handler's layer by spreading (a flood).
  virtual void OnSpreadTo(ContainerGrid* cell);
  // A rocket booster starts on cell.
  virtual void OnRocketStart(ContainerGrid* cell);
  // A rocket line passes cell without a piece there taking the hit.
  virtual void OnLinePassesEmpty(ContainerGrid* cell);
  // The link changed: the element's markers follow it.
  virtual void OnLinkChanged(const std::vector<engine::Ref<BallManager>>& link);
  // A piece of its kind takes place index in the link being resolved.
  virtual void OnLinkPlace(BallManager* piece, int index);
  // A piece of its kind starts or stops walking along the link.
  virtual void OnWalk(BallManager* piece, bool walking);
  // A piece of its kind gives back the colour it took in a link.
  virtual void OnColourReset(BallManager* piece);

  // End of turn: runs phase index (as the registry lists this handler's phases) in the given
  // sequence version (1 or 2); true when it did something. The phase's done state goes up when
  // its work is over, at once when there was nothing to do.
  virtual bool RunPhase(int index, int version);
  bool PhaseDone(int index) const;
  void SetPhaseDone(int index, bool done);

 protected:
  // An end-of-turn phase with nothing to do: its done state goes up at once.
  bool NothingToDo(int index);

 private:
  std::array<bool, kMaxPhases> phaseDone_{};
};
