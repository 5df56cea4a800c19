#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BallManager;
class GameBoardManager;
class RefGOManager;

// One cell of the board and the state of its cell layers.
class ContainerGrid : public engine::Component {
 public:
  // Daily quest of a newly wet cell.
  static constexpr int kFloodedQuest = 16;
  bool isDebug = false;
  // Cell-layer rules skip the cell (under a wall or a beehive).
  bool staticCell = false;
  bool wall = false;
  engine::Ref<engine::GameObject> WallObj;
  int IceLayers = 0;
  engine::Ref<engine::GameObject> IceLayer;
  std::vector<engine::Ref<engine::GameObject>> Ice_GO;
  bool Water = false;
  int GridX = 0;
  int GridZ = 0;
  // Dry neighbours queued to be flooded from this cell.
  std::vector<engine::Ref<ContainerGrid>> nextBalls;
  // The cell's piece is being removed; a wet neighbour may flood it.
  bool LookForWater = false;
  bool cloud = false;
  engine::Ref<engine::GameObject> cloudOb;
  bool cloudStop = false;
  bool isSwitchedOn = false;
  engine::Ref<engine::GameObject> switchLayer;
  engine::Ref<engine::GameObject> Switch_GO;
  int waterTileValue = 0;
  bool Goo = false;
  int GooHP = 0;
  engine::Ref<engine::GameObject> Goo_GO;
  bool GooStop = false;
  bool NoneSpreadGoo = false;

  // The board this cell belongs to (wired at build).
  engine::Ref<GameBoardManager> board;

  BallManager* GetBall() const;
  // |dx| <= 1 and |dz| <= 1, the cell itself included.
  bool IsNeighbor(const BallManager* piece) const;
  bool IsNeighbor(const ContainerGrid* cell) const;
  // Same row and |dx| <= 1, or same column and |dz| <= 1.
  bool IsNeighborPlus(const ContainerGrid* cell) const;
  // Floods the cell with water coming from world point (x, y, z), then runs on along the
  // queued cells. Iced, grassy and static cells stay dry.
  void AddWater(RefGOManager* refs, float x, float y, float z);

 private:
  // Steps 1 to 4 for this cell alone; false when it stays dry.
  bool FloodOne(RefGOManager* refs, engine::Vector3 from);
};
