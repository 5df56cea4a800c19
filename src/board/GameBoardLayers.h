#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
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
class GameBoardLayers;
class PieceKindTable;
struct PieceKind;

// How one end-of-turn phase of a handler runs in one version of the sequence.
struct PhaseStep {
  // Place in the version's sequence, among the phases and the turn's own steps (water, fever,
  // power-ups); 0: the phase does not run in this version.
  int order = 0;
  const char* trace = nullptr;
  // Only in the sequence of a played turn (dolls move, paint balls attack).
  bool playedOnly = false;
  // Runs while its done state is still down since the sequence began: once per sequence.
  bool once = false;
  // Version 1, where each phase is waited for on its own: the wait also holds while the board
  // fills, it ends at cap seconds, and each poll may write waitTrace.
  bool waitFill = true;
  float cap = 3.f;
  const char* waitTrace = nullptr;
  // Phases of one group (non-zero) run together and one wait holds for them; the first wait of
  // the group leaves out a phase with waitedFirst false.
  int group = 0;
  bool waitedFirst = true;
  // Its answer restarts the sequence; a phase that holds gravity gives it back after its wait
  // and, on a restart, waits 0.01 s and for the board to fill first.
  bool restarts = true;
  bool releasesGravity = false;
};

// One end-of-turn phase of a handler in each version.
struct ElementPhase {
  PhaseStep v2;
  PhaseStep v1;
  const PhaseStep& In(int version) const { return version == 1 ? v1 : v2; }
  bool Exists() const { return v2.order > 0 || v1.order > 0; }
};

// One line of the registry: the kinds a handler owns, what it is, its place in each fixed
// order of the board's calls (0: takes no part) and its end-of-turn phases.
struct ElementRow {
  enum class Holds { Piece, CellLayer };

  const char* name;
  std::array<PlayerType, 2> kinds;  // Unknown: unused
  Holds holds;
  int art;       // cell-layer art at build
  int built;     // after the layout
  int cleared;   // the piece of its cell was removed
  int survived;  // the piece of its cell survived a hit
  int landed;    // a piece landed
  std::array<ElementPhase, 2> phases;
  // The handler in its registry field; null for a line added at run time.
  GB_Element* (*get)(const GameBoardLayers&) = nullptr;
  void (*create)(GameBoardLayers&, engine::GameObject* holder, const char* name) = nullptr;
};

// The registry of board element handlers: one table says which handler owns which kinds and
// in which order each hook reaches the handlers; the board calls the registry, the registry
// calls the handlers.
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

  // The registry's table, one line per element handler, in registry order.
  static const std::vector<ElementRow>& Table();

  // Makes one child object per handler under holder, wires them here and gives each the board.
  void CreateHandlers(engine::GameObject* holder, GameBoardManager* board);
  // Adds a handler with its own line (a kind the table does not list); the registry keeps it.
  void AddElement(const ElementRow& row, GB_Element* handler);

  // What the kind table says of a kind; null for a kind it lacks.
  const PieceKind* Facts(PlayerType kind) const;
  // The handler of the element a piece or cell-layer kind belongs to; null for plain kinds.
  GB_Element* HandlerForKind(PlayerType kind) const;
  // Every handler, in registry order.
  std::vector<GB_Element*> Handlers() const;
  // Names of the handlers taking part in one fixed order, in that order (for the log and tests).
  enum class Order { Art, Built, Cleared, Survived, Landed };
  std::vector<const char*> OrderOf(Order order) const;

  // One end-of-turn phase of one handler.
  struct Phase {
    size_t entry = 0;
    int index = 0;
    PhaseStep step;
  };
  GB_Element* HandlerOf(const Phase& phase) const;
  // The phases of a version of the sequence, by their order.
  std::vector<Phase> PhasesOf(int version) const;

  // At build: the cell-layer kind of a cell, offered to the handlers of the art order.
  void InitArt(int x, int z, engine::GameObject* cell, PlayerType layerKind);
  // A new piece goes to the handler of its kind.
  void InitializeBall(BallManager* piece, PlayerType kind, bool isStart);
  // After the layout, in the build order.
  void OnBoardBuilt();
  // A piece has landed in row z.
  void ReachedDown(BallManager* piece, int z);

  // A removed piece (its slot already empty, its object not yet gone): goal counters, the cell's
  // layers and the neighbours.
  void OnDestroyBall(BallManager* piece, ContainerGrid* cell, PlayerType kind);
  // Hits the pieces left, right, below and above a removed or hit piece that a neighbour hits.
  void AroundDestroyed(BallManager* piece);
  void AroundInPlus(BallManager* neighbour, BallManager* source);
  // The cell and neighbour reactions of a hit the piece survives.
  void HpBallHit(BallManager* piece);
  // A piece joins or leaves the link.
  void BallSelected(BallManager* piece);
  void BallUnselect(BallManager* piece);

  // The removal's flying collectible comes between the cell layers of these orders and the rest.
  static constexpr int kCollectibleAfter = 4;

 private:
  struct Entry {
    ElementRow row;
    engine::Ref<GB_Element> own;
  };
  GB_Element* HandlerOf(const Entry& e) const;
  void Index();
  // Whether a removed piece of kind leaves the layer of handler row alone.
  bool Keeps(PlayerType kind, const ElementRow& row) const;

  mutable const PieceKindTable* kinds_ = nullptr;
  std::vector<Entry> entries_;
  std::array<std::vector<size_t>, 5> orders_;
  std::array<int, kPlayerTypeLast + 2> byKind_{};
};
