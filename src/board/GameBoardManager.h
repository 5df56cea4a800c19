#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/Grid2D.h"
#include "board/PieceGrid.h"
#include "core/SingletonMB.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "board/LevelInfo.h"
#include "board/PlayerColor.h"

class GameBoardBlast;
class GameBoardGravity;
class GameBoardLayers;
class GameBoardTurn;
class RefGOManager;
struct PieceKind;
class BoardGoals;

// The board of a level: the grid of cells and pieces built from the level definition, the
// spawn rule of new pieces and the neighbour and link queries; the turn is its components'.
class GameBoardManager : public SingletonMB<GameBoardManager> {
 public:
  // The scene's references, the board camera's object (it carries the CameraSetup) and the
  // element registry, given once by the scene that builds the board.
  void SetScene(RefGOManager* refs, engine::GameObject* camera, GameBoardLayers* layers);
  RefGOManager* RGOM() const;
  engine::GameObject* MainCamera() const;
  GameBoardLayers* GBLayer() const;

  // Grid.
  int GridXSize() const { return gridXSize_; }
  int GridZSize() const { return gridZSize_; }
  engine::GameObject* ContainerGO() const;
  const Grid2D<engine::Ref<ContainerGrid>>& ContainerGrids() const { return containerGrids_; }
  const Grid2D<engine::Ref<engine::GameObject>>& BallContainersArr() const { return ballContainers_; }
  // The pieces by cell, changed through its place, move and take.
  PieceGrid& BallMgrsArr() { return pieces_; }
  const PieceGrid& BallMgrsArr() const { return pieces_; }

  // Fixed when the board is built.
  bool stopRocket() const { return stopRocket_; }
  bool boardGenerated() const { return boardGenerated_; }
  const std::vector<bool>& topWall() const { return topWall_; }

  // Version-2 gravity's columns: the holes each waits to fill and how long it has waited.
  const std::vector<float>& columnArrangeDelay() const { return columnArrangeDelay_; }
  const std::vector<int>& columnEmptyCells() const { return columnEmptyCells_; }
  // Column i has count holes; its wait starts over.
  void SetColumnHoles(size_t i, int count) {
    columnArrangeDelay_[i] = 0;
    columnEmptyCells_[i] = count;
  }
  void WaitColumn(size_t i, float seconds) { columnArrangeDelay_[i] += seconds; }
  // Column i is filled.
  void ColumnSettled(size_t i) {
    columnEmptyCells_[i] = 0;
    columnArrangeDelay_[i] = 0;
  }

  // Live-event switches fixed when the board is created.
  bool CollectRockets() const { return collectRockets_; }
  bool CollectGreenBalls() const { return collectGreenBalls_; }
  // The developer count of the blitz battle's pieces (kept in the preferences).
  int DebugBlitzCollected() const { return debugBlitzCollected_; }
  void CountBlitz(int pieces) { debugBlitzCollected_ += pieces; }

  // The link, the turn and the end-of-turn steps keep their state in the turn's components:
  // Blast()->Link(), Turn()->State(), Turn()->Phases(), changed through their named operations.

  // --- queries (read only) ---
  int GetTypeCounterOnBoard(PlayerType kind) const;
  // Left, right, below, above; edges and empty cells skipped.
  std::vector<BallManager*> GetFourNaighbours(int x, int z) const;
  std::vector<BallManager*> GetFourNaighbours(const BallManager* piece) const;
  std::vector<ContainerGrid*> GetFourNaighbours(const ContainerGrid* cell) const;
  // The four above, then up-left, up-right, down-left, down-right.
  std::vector<BallManager*> GetEightNaighbours(int x, int z) const;
  std::vector<BallManager*> GetEightNaighbours(const BallManager* piece) const;
  std::vector<ContainerGrid*> GetEightNaighbours(const ContainerGrid* cell) const;
  BallManager* GetNaighbourInDirection(const BallManager* piece, PlayerDirection direction) const;
  static std::string GetBallName(int x, int z);
  static std::string GetContainerName(int x, int z);
  // Whether target may follow source (the piece at the end of the link) in a link.
  bool CanBeLinked(const BallManager* source, const BallManager* target) const;
  // Re-applies the colour-blind glyph of every piece that shows one.
  void RefreshBoard();
  // World centre of cell (x, z).
  engine::Vector3 CellCenter(int x, int z) const;
  const LevelInfo* Level() const;
  // Grows when a piece moves, appears or goes (a cell written), an object is destroyed or a turn
  // starts or ends; while no turn runs and it stands still, every piece is as it was.
  uint64_t Changes() const;
  // An end-of-turn sequence is under way: its phases may change pieces without writing a cell.
  bool TurnRunning() const;
  // For a piece changed in place (another kind or colour) outside a turn.
  void NoteChange() { ++changes_; }

  // --- build and spawning ---
  void InitCoulmnsList();
  void StartNewGame();
  void SpawnRandomBall(int x, int z, engine::GameObject* cell, bool dropEfx, bool isStart, bool newMethod);
  // Starts the spawn step of one cell; its first step runs at once.
  void StartSpawnRandomBall(int x, int z, engine::GameObject* cell, bool dropEfx, bool isStart, bool newMethod);
  // Kind of the new piece of cell (x, z); Count means no piece.
  PlayerType GetTypeBall(int x, int z, bool isStart);
  // A random entry of AvailableColors other than Joker when the list has one.
  PlayerType GetRandomNormalBallType();
  engine::GameObject* CreateBallWithType(PlayerType kind, float startX, float startY, float startZ, int x, int z,
                                         engine::GameObject* cell, bool isStart);
  // False when a one-side block open upward stands in column x at row z or below.
  bool IsClearAllWayDown(int x, int z) const;
  // A piece of the kind stands in column x or row z; one stands left, right, below or above (x, z).
  bool HasInColumnOrRow(PlayerType kind, int x, int z) const;
  bool HasFourNeighbourOfKind(int x, int z, PlayerType kind) const;
  // The first end-of-turn pass, 0.25 s after the build, and the grass bridges 0.3 s later.
  void DelayedStartFirstSequnce();

  // --- the turn: link resolution and removal, gravity, the end-of-turn sequence ---
  // Their components on the board's object (made when the board is created).
  GameBoardBlast* Blast() const;
  GameBoardGravity* Gravity() const;
  GameBoardTurn* Turn() const;

  // Redraws of a Joker before the first plain colour of the list is taken instead.
  static constexpr int kMaxJokerRedraws = 1000;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine SpawnRoutine(int x, int z, engine::Ref<engine::GameObject> cell, bool dropEfx, bool isStart,
                               bool newMethod);
  engine::Routine FirstSequenceRoutine();
  PlayerType RefillChoice(int x, int z, PlayerType choice);
  PlayerType RandomNonJoker(PlayerType fallback);
  // A kind a refill may spawn, with the level's controls of it and how many stand on the board.
  struct Spawner {
    const PieceKind* kind = nullptr;
    const bool* force = nullptr;
    const int32_t* cap = nullptr;
    int onBoard = 0;
  };
  // Finds the level's controls of each spawned kind, once per level definition.
  void ResolveSpawners(const LevelInfo& info);
  // Counts the pieces of each spawned kind and the jokers, and tells the level session.
  void RecountOnBoard(BoardGoals& goals);
  BallManager* PieceAt(int x, int z) const;

  engine::Ref<GameBoardBlast> blast_;
  engine::Ref<GameBoardGravity> gravity_;
  engine::Ref<GameBoardTurn> turn_;
  std::vector<Spawner> spawners_;
  const LevelInfo* spawnLevel_ = nullptr;
  int jokersOnBoard_ = 0;
  PieceGrid pieces_;
  engine::Ref<RefGOManager> rgom_;
  engine::Ref<engine::GameObject> mainCamera_;
  engine::Ref<GameBoardLayers> gbLayer_;
  int gridXSize_ = 0;
  int gridZSize_ = 0;
  engine::Ref<engine::GameObject> containerGO_;
  Grid2D<engine::Ref<ContainerGrid>> containerGrids_;
  Grid2D<engine::Ref<engine::GameObject>> ballContainers_;
  bool stopRocket_ = false;
  bool boardGenerated_ = false;
  std::vector<float> columnArrangeDelay_;
  std::vector<int> columnEmptyCells_;
  std::vector<bool> topWall_;
  bool collectRockets_ = false;
  bool collectGreenBalls_ = false;
  int debugBlitzCollected_ = 0;
  uint64_t changes_ = 0;  // see NoteChange
};
