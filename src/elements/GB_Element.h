#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "level/PlayerType.h"

class BallManager;
class GameBoardManager;

// Base of the board element handlers. The board calls these hooks at fixed moments; each does
// nothing here, and a handler overrides the ones its element reacts to. Operations that belong to
// one element only are named on the handler itself.
class GB_Element : public engine::Component {
 public:
  // The board manager, wired with the registry.
  engine::Ref<GameBoardManager> GB;

  // At build, for each cell of a level with a cell layer, right after the cell's piece exists.
  virtual void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind);
  // A piece of a kind this handler owns has just been created (isStart: from the layout).
  virtual void InitializeBall(BallManager* piece, bool isStart);
  // The layout is complete (every cell has its piece and its layer art).
  virtual void OnBoardBuilt();
  // The first end-of-turn pass after the build has had its start.
  virtual void OnBoardSettled();
  // A hit on a piece of a kind this handler owns, after the hit's delay.
  virtual void OnHit(BallManager* piece);
  // A direct (left, right, below, above) neighbour of this handler's piece was removed or hit.
  virtual void OnNeighbourRemoved(BallManager* neighbour, BallManager* source);

 protected:
  // An end-of-turn phase with nothing to do: its done flag goes up at once.
  bool NothingToDo(bool GameBoardManager::*doneFlag);
};
