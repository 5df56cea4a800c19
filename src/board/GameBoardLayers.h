#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "level/PlayerType.h"

class BallManager;
class ContainerGrid;
class GameBoardManager;
class GameBoardTouch;
class GameBoardEffects;
class GameBoardBoosters;
class GB_Element;
class GB_Wall;
class GB_Water;
class GB_Cloud;
class GB_Ice;
class GB_Box;
class GB_SIteam;
class GB_NestingDots;
class GB_Fossiel;
class GB_OneSideBlock;
class GB_HpBall;
class GB_Switch;
class GB_Hexa;
class GB_Goo;
class GB_Pairs;
class GB_Beetles;
class GB_Gems;
class GB_WeakWall;
class GB_Owl;
class GB_Bull;
class GB_Beehive;
class GB_Oven;
class GB_Jam;
class GB_Log;

// The registry of board element handlers: the board calls its hooks at fixed moments and it
// hands each call to the handlers in a fixed order.
class GameBoardLayers : public engine::Component {
 public:
  engine::Ref<GameBoardTouch> Touch;
  engine::Ref<GameBoardEffects> Effects;
  engine::Ref<GameBoardBoosters> Boosters;
  engine::Ref<GB_Wall> Wall;
  engine::Ref<GB_Water> Water;
  engine::Ref<GB_Cloud> Cloud;
  engine::Ref<GB_Ice> Ice;
  engine::Ref<GB_Box> Box;
  engine::Ref<GB_SIteam> SIteam;
  engine::Ref<GB_NestingDots> NestingDots;
  engine::Ref<GB_Fossiel> Fossiel;
  engine::Ref<GB_OneSideBlock> OneSideBlock;
  engine::Ref<GB_HpBall> HPBall;
  engine::Ref<GB_Switch> Switch;
  engine::Ref<GB_Hexa> Hexa;
  engine::Ref<GB_Goo> Goo;
  engine::Ref<GB_Pairs> Pairs;
  engine::Ref<GB_Beetles> Bugs;
  engine::Ref<GB_Gems> Gems;
  engine::Ref<GB_WeakWall> WeakWall;
  engine::Ref<GB_Owl> Owl;
  engine::Ref<GB_Bull> Bull;
  engine::Ref<GB_Beehive> Beehive;
  engine::Ref<GB_Oven> Oven;
  engine::Ref<GB_Jam> Jam;
  engine::Ref<GB_Log> Log;
  engine::Ref<GameBoardManager> GB;
  // Holds version-1 gravity.
  bool StopArrange = false;
  // Sheep in the link still waiting for a colour.
  std::vector<engine::Ref<BallManager>> uncoloredPairsInLink;
  bool uncoloredPairs = false;

  // Makes one child object per handler under holder, wires them here and gives each the board.
  void CreateHandlers(engine::GameObject* holder, GameBoardManager* board);

  // The handler of the element a piece or cell-layer kind belongs to; null for plain kinds.
  GB_Element* HandlerForKind(PlayerType kind) const;
  // Every handler, in registry order.
  std::vector<GB_Element*> Handlers() const;

  // At build: the cell-layer kind of a cell, offered to ice, water, cloud, wall, switch, grass.
  void InitArt(int x, int z, engine::GameObject* cell, PlayerType layerKind);
  // A new piece goes to the initialiser of its kind (one-side blocks, paint balls, clovers,
  // dolls, sponges).
  void InitializeBall(BallManager* piece, PlayerType kind, bool isStart);
  // After the layout: walls, ovens, jam shelves, logs.
  void OnBoardBuilt();
  // A piece that an element moved has landed in row z.
  void ReachedDown(BallManager* piece, int z);

  // A removed piece (its slot already empty, its object not yet gone): goal counters, the cell's
  // layers and the neighbours.
  void OnDestroyBall(BallManager* piece, ContainerGrid* cell, PlayerType kind);
  // Hits the box-like pieces left, right, below and above a removed or hit piece.
  void AroundDestroyed(BallManager* piece);
  void AroundInPlus(BallManager* neighbour, BallManager* source);
  // The cell and neighbour reactions of a hit the piece survives.
  void HpBallHit(BallManager* piece);
  // A piece joins or leaves the link.
  void BallSelected(BallManager* piece);
  void BallUnselect(BallManager* piece);
};
