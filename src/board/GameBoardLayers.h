#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "board/PlayerType.h"

class BallManager;
class ContainerGrid;
class GameBoardManager;
class GameBoardTouch;
class GameBoardEffects;
class GameBoardBoosters;
class BoardElement;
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
  // Makes the handler for board on a new child object of holder named name.
  BoardElement* (*make)(engine::GameObject* holder, const char* name, GameBoardManager& board) = nullptr;
  int settled = 0;  // the first end-of-turn pass after the build is over
};

// The registry of board element handlers: one table says which handler owns which kinds and
// in which order each hook reaches the handlers; the board calls the registry, the registry
// calls the handlers.
class GameBoardLayers : public engine::Component {
 public:
  // The board's touch, power-up and effect components (made with the handlers).
  GameBoardTouch* Touch() const;
  GameBoardEffects* Effects() const;
  GameBoardBoosters* Boosters() const;

  // Holds version-1 gravity.
  bool StopArrange() const { return stopArrange_; }
  void SetStopArrange(bool hold) { stopArrange_ = hold; }

  // Sheep in the link still waiting for a colour; the next coloured piece linked gives it.
  bool SheepWaiting() const { return uncoloredPairs_; }
  const std::vector<engine::Ref<BallManager>>& WaitingSheep() const { return uncoloredPairsInLink_; }
  void SheepWaitsForColour(BallManager* sheep) {
    uncoloredPairsInLink_.push_back(sheep);
    uncoloredPairs_ = true;
  }
  void ForgetWaitingSheep() {
    uncoloredPairsInLink_.clear();
    uncoloredPairs_ = false;
  }

  // The registry's table, one line per element handler, in registry order. The handlers' floor
  // installs its table once per process; boards made before have no handlers.
  static const std::vector<ElementRow>& Table();
  static void InstallTable(const std::vector<ElementRow>& rows);
  // A handler's line joins the table for every board made after, or leaves it (a kind the game
  // does not ship).
  static void AddRow(const ElementRow& row);
  static void RemoveRow(const char* name);

  // The handler of that class; null when the registry has none.
  template <class T>
  T* Element() const {
    for (const Entry& e : entries_) {
      if (T* handler = dynamic_cast<T*>(e.component.Get())) return handler;
    }
    return nullptr;
  }
  // Puts handler (made for this board) in the place of the handler of class T (a recorder in a
  // test); false when the registry has none.
  template <class T>
  bool Replace(BoardElement* handler) {
    for (Entry& e : entries_) {
      if (dynamic_cast<T*>(e.component.Get())) return Put(e, handler);
    }
    return false;
  }

  // The board the registry was made for.
  GameBoardManager* Board() const;
  // Makes one child object per handler under holder, wires them here and gives each the board.
  void CreateHandlers(engine::GameObject* holder, GameBoardManager* board);
  // Adds a handler made for this board with its own line (a kind the table does not list); the
  // registry keeps it.
  void AddElement(const ElementRow& row, BoardElement* handler);

  // What the kind table says of a kind; null for a kind it lacks.
  const PieceKind* Facts(PlayerType kind) const;
  // The handler of the element a piece or cell-layer kind belongs to; null for plain kinds.
  BoardElement* HandlerForKind(PlayerType kind) const;
  // Every handler, in registry order.
  std::vector<BoardElement*> Handlers() const;
  // Names of the handlers taking part in one fixed order, in that order (for the log and tests).
  enum class Order { Art, Built, Cleared, Survived, Landed, Settled };
  std::vector<const char*> OrderOf(Order order) const;

  // One end-of-turn phase of one handler.
  struct Phase {
    size_t entry = 0;
    int index = 0;
    PhaseStep step;
  };
  BoardElement* HandlerOf(const Phase& phase) const;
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
  // The first end-of-turn pass after the build is over, in the settled order.
  void OnBoardSettled();

  // Questions and news for every handler, in registry order.
  bool BoardHeld() const;
  float DeliveryTime() const;
  bool SpreadAfterTurn();
  void RocketStart(ContainerGrid* cell);
  void LinePassesEmpty(ContainerGrid* cell);
  void LinkChanged(const std::vector<engine::Ref<BallManager>>& link);
  // A cell took the layer of kind layerKind by spreading.
  void SpreadTo(PlayerType layerKind, ContainerGrid* cell);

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
    engine::Ref<BoardElement> own;
    // The same handler, for Element<T>().
    engine::Ref<engine::Component> component;
  };
  BoardElement* HandlerOf(const Entry& e) const;
  bool Put(Entry& e, BoardElement* handler);
  void Index();
  // Whether a removed piece of kind leaves the layer of handler row alone.
  bool Keeps(PlayerType kind, const ElementRow& row) const;
  // The goal counters a removed piece of kind lowers.
  void CountGoals(BallManager* piece, PlayerType kind);

  engine::Ref<GameBoardTouch> touch_;
  engine::Ref<GameBoardEffects> effects_;
  engine::Ref<GameBoardBoosters> boosters_;
  engine::Ref<GameBoardManager> GB;
  bool stopArrange_ = false;
  std::vector<engine::Ref<BallManager>> uncoloredPairsInLink_;
  bool uncoloredPairs_ = false;
  mutable const PieceKindTable* kinds_ = nullptr;
  std::vector<Entry> entries_;
  std::array<std::vector<size_t>, 6> orders_;
  std::array<int, kPlayerTypeLast + 2> byKind_{};
};
