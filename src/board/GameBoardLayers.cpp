/*
 * Routes board events to the handlers of the board's elements. A shared table of rows says which
 * handler to make, which piece kinds it owns and its place in each ordered event. CreateHandlers
 * copies the rows into entries_, and Index derives from them a lookup by kind and one sorted list
 * per Order. Events then go to the one handler owning a kind, to an ordered list, or to every
 * handler in entry order. The table must be filled before CreateHandlers runs, since later changes
 * to it do not reach a board already set up.
 */
#include "board/GameBoardLayers.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "board/BoardElement.h"
#include "board/BoardGoals.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardEffects.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardTouch.h"
#include "board/JokerBall.h"
#include "board/PieceKindTable.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "events/pass/QuestsUtils.h"

namespace {

// Marks an unused place in a row's kinds, which Index skips.
constexpr PlayerType kNone = PlayerType::Unknown;

// Gives a row's place in one order. A place of 0 or less keeps the row out of that order
// altogether.
int Place(const ElementRow& row, GameBoardLayers::Order order) {
  switch (order) {
    case GameBoardLayers::Order::Art: return row.art;
    case GameBoardLayers::Order::Built: return row.built;
    case GameBoardLayers::Order::Cleared: return row.cleared;
    case GameBoardLayers::Order::Survived: return row.survived;
    case GameBoardLayers::Order::Landed: return row.landed;
    case GameBoardLayers::Order::Settled: return row.settled;
  }
  return 0;
}

// Index builds only the lists named here; an order left out would stay empty and its event would
// reach no handler.
constexpr GameBoardLayers::Order kOrders[] = {GameBoardLayers::Order::Art, GameBoardLayers::Order::Built,
                                              GameBoardLayers::Order::Cleared, GameBoardLayers::Order::Survived,
                                              GameBoardLayers::Order::Landed, GameBoardLayers::Order::Settled};

// An index of 0 or less means the piece counts for no daily quest.
void DailyQuest(int index) {
  if (index > 0 && ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(index, 1);
}

// Filled by the handlers' floor at start; tests add and take out lines.
std::vector<ElementRow>& Rows() {
  // Built on first use, so code that adds rows during static initialization already finds the
  // vector constructed.
  static std::vector<ElementRow> rows;
  return rows;
}

}  // namespace

const std::vector<ElementRow>& GameBoardLayers::Table() { return Rows(); }

// Replaces the whole table. Each row needs a make function, because CreateHandlers calls it
// without a test; only AddRow checks for one.
void GameBoardLayers::InstallTable(const std::vector<ElementRow>& rows) { Rows() = rows; }

void GameBoardLayers::AddRow(const ElementRow& row) {
  if (!row.make) {
    engine::Log::Warning(std::string("Element registry: the line of ") + (row.name ? row.name : "?") +
                         " makes no handler; not added");
    return;
  }
  Rows().push_back(row);
}

void GameBoardLayers::RemoveRow(const char* name) {
  // Compares the text, not the pointer, and takes out every row of that name. The name must not be
  // null.
  std::erase_if(Rows(), [name](const ElementRow& row) { return std::string_view(row.name) == name; });
}

// A phase refers to its entry by index. Entries are only appended until CreateHandlers rebuilds
// them, so an index past the end gives null instead of a wrong read.
BoardElement* GameBoardLayers::HandlerOf(const Phase& phase) const {
  return phase.entry < entries_.size() ? HandlerOf(entries_[phase.entry]) : nullptr;
}

const PieceKind* GameBoardLayers::Facts(PlayerType kind) const {
  // The default table is taken at the first question if none was set. CountGoals relies on this
  // when it uses kinds_ directly after calling Facts.
  if (!kinds_) kinds_ = &PieceKindTable::Default();
  return kinds_->Find(kind);
}

// Can be null, which is why the event loops test the result before each call.
BoardElement* GameBoardLayers::HandlerOf(const Entry& e) const { return e.own.Get(); }

GameBoardManager* GameBoardLayers::Board() const { return GB.Get(); }

GameBoardTouch* GameBoardLayers::Touch() const { return touch_.Get(); }
GameBoardEffects* GameBoardLayers::Effects() const { return effects_.Get(); }
GameBoardBoosters* GameBoardLayers::Boosters() const { return boosters_.Get(); }

// Swaps the handler while keeping the row, so kinds and places stay valid and Index need not run
// again. A refused handler leaves the entry unchanged.
bool GameBoardLayers::Put(Entry& e, BoardElement* handler) {
  if (!handler) {
    engine::Log::Warning(std::string("Element registry: no handler to put in the place of ") + e.row.name);
    return false;
  }
  if (handler->GB.Get() != GB.Get()) {
    engine::Log::Warning(std::string("Element registry: a handler made for another board cannot take the place of ") +
                         e.row.name);
    return false;
  }
  e.own = handler;
  e.component = handler;
  return true;
}

// The board must not be null, as it is passed on by reference. Touch, boosters and effects are
// made before the element handlers, each on an object of its own under holder.
void GameBoardLayers::CreateHandlers(engine::GameObject* holder, GameBoardManager* board) {
  GB = board;
  auto add = [&]<class T>(engine::Ref<T>& field, const char* name) {
    field = engine::GameObject::Create(name, holder)->template AddComponent<T>(*board);
  };
  add(touch_, "GameBoardTouch");
  add(boosters_, "GameBoardBoosters");
  add(effects_, "GameBoardEffects");
  entries_.clear();
  if (Rows().empty()) engine::Log::Warning("Element registry: no handler table is installed; the board has no elements");
  for (const ElementRow& row : Rows()) {
    BoardElement* handler = row.make(holder, row.name, *board);
    entries_.push_back({row, handler, handler});
  }
  Index();
}

void GameBoardLayers::AddElement(const ElementRow& row, BoardElement* handler) {
  if (!handler || handler->GB.Get() != GB.Get()) {
    engine::Log::Warning(std::string("Element registry: no handler for this board to add as ") + (row.name ? row.name : "?"));
    return;
  }
  ElementRow own = row;
  // The handler already exists, so the copied row needs no maker. The shared table is not touched,
  // so other boards do not get this element.
  own.make = nullptr;
  entries_.push_back({own, handler, handler});
  Index();
}

// Must run after every change to entries_, since both lookups store positions in it. If two rows
// name the same kind, the later one owns it.
void GameBoardLayers::Index() {
  byKind_.fill(-1);
  for (size_t i = 0; i < entries_.size(); ++i) {
    for (PlayerType k : entries_[i].row.kinds) {
      // Shifted by one so that a kind with the value -1 still maps to a valid slot, 0.
      int slot = static_cast<int>(k) + 1;
      if (k != kNone && slot >= 0 && slot < static_cast<int>(byKind_.size())) byKind_[static_cast<size_t>(slot)] = static_cast<int>(i);
    }
  }
  for (GameBoardLayers::Order order : kOrders) {
    std::vector<size_t>& list = orders_[static_cast<size_t>(order)];
    list.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (Place(entries_[i].row, order) > 0) list.push_back(i);
    }
    // Stable, so equal places keep entry order: entries 0 to 3 with places 2, 0, 1, 2 give the
    // list 2, 0, 3.
    std::stable_sort(list.begin(), list.end(), [&](size_t a, size_t b) {
      return Place(entries_[a].row, order) < Place(entries_[b].row, order);
    });
  }
}

// Returns a separate list, so a loop over it is not disturbed if entries_ grows during a call. It
// may contain nulls.
std::vector<BoardElement*> GameBoardLayers::Handlers() const {
  std::vector<BoardElement*> out;
  for (const Entry& e : entries_) out.push_back(HandlerOf(e));
  return out;
}

// Gives null both for a kind outside the lookup and for one that no row claims.
BoardElement* GameBoardLayers::HandlerForKind(PlayerType kind) const {
  int slot = static_cast<int>(kind) + 1;
  if (slot < 0 || slot >= static_cast<int>(byKind_.size())) return nullptr;
  int i = byKind_[static_cast<size_t>(slot)];
  return i < 0 ? nullptr : HandlerOf(entries_[static_cast<size_t>(i)]);
}

std::vector<const char*> GameBoardLayers::OrderOf(Order order) const {
  std::vector<const char*> names;
  for (size_t i : orders_[static_cast<size_t>(order)]) names.push_back(entries_[i].row.name);
  return names;
}

// Collects the steps of all entries that take part in the given version; an order of 0 leaves a
// step out. Steps of equal order keep entry order, then phase order within the entry.
std::vector<GameBoardLayers::Phase> GameBoardLayers::PhasesOf(int version) const {
  std::vector<Phase> out;
  for (size_t e = 0; e < entries_.size(); ++e) {
    for (int i = 0; i < BoardElement::kMaxPhases; ++i) {
      const PhaseStep& step = entries_[e].row.phases[static_cast<size_t>(i)].In(version);
      if (step.order > 0) out.push_back({e, i, step});
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const Phase& a, const Phase& b) { return a.step.order < b.step.order; });
  return out;
}

// ---------------------------------------------------------------- build and landing

void GameBoardLayers::InitArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) {
  for (size_t i : orders_[static_cast<size_t>(Order::Art)]) {
    // Every handler in the art order is asked, whatever layerKind is, so each must decide for
    // itself whether the cell concerns it.
    if (BoardElement* handler = HandlerOf(entries_[i])) handler->AddArt(x, z, cell, layerKind);
  }
}

void GameBoardLayers::InitializeBall(BallManager* piece, PlayerType kind, bool isStart) {
  if (BoardElement* handler = HandlerForKind(kind)) handler->InitializeBall(piece, isStart);
}

void GameBoardLayers::OnBoardBuilt() {
  for (size_t i : orders_[static_cast<size_t>(Order::Built)]) {
    if (BoardElement* handler = HandlerOf(entries_[i])) handler->OnBoardBuilt();
  }
}

void GameBoardLayers::ReachedDown(BallManager* piece, int z) {
  // Gravity calls this for pieces that dropped as well as for freshly spawned ones, with z as the
  // row they ended in.
  for (size_t i : orders_[static_cast<size_t>(Order::Landed)]) {
    if (BoardElement* handler = HandlerOf(entries_[i])) handler->OnLanded(piece, z);
  }
}

void GameBoardLayers::OnBoardSettled() {
  for (size_t i : orders_[static_cast<size_t>(Order::Settled)]) {
    if (BoardElement* handler = HandlerOf(entries_[i])) handler->OnBoardSettled();
  }
}

// One holding handler is enough. While this is true, the whole-board version of gravity does not
// rearrange.
bool GameBoardLayers::BoardHeld() const {
  for (const Entry& e : entries_) {
    if (const BoardElement* handler = HandlerOf(e); handler && handler->HoldsBoard()) return true;
  }
  return false;
}

// Takes the longest time, not the sum: deliveries of 0.4 and 0.9 s give 0.9. Without handlers the
// result is 0.
float GameBoardLayers::DeliveryTime() const {
  float longest = 0;
  for (const Entry& e : entries_) {
    if (const BoardElement* handler = HandlerOf(e)) longest = std::max(longest, handler->DeliveryTime());
  }
  return longest;
}

bool GameBoardLayers::SpreadAfterTurn() {
  bool waits = false;
  for (BoardElement* handler : Handlers()) {
    // No early return here: every handler must get its chance to spread, even after one has asked
    // to wait.
    if (handler && handler->SpreadAfterTurn()) waits = true;
  }
  return waits;
}

void GameBoardLayers::RocketStart(ContainerGrid* cell) {
  // No place in a row governs this event, so it goes to all handlers in entry order.
  for (BoardElement* handler : Handlers()) {
    if (handler) handler->OnRocketStart(cell);
  }
}

void GameBoardLayers::LinePassesEmpty(ContainerGrid* cell) {
  for (BoardElement* handler : Handlers()) {
    if (handler) handler->OnLinePassesEmpty(cell);
  }
}

void GameBoardLayers::LinkChanged(const std::vector<engine::Ref<BallManager>>& link) {
  for (BoardElement* handler : Handlers()) {
    if (handler) handler->OnLinkChanged(link);
  }
}

void GameBoardLayers::SpreadTo(PlayerType layerKind, ContainerGrid* cell) {
  if (BoardElement* handler = HandlerForKind(layerKind)) handler->OnSpreadTo(cell);
}

// ---------------------------------------------------------------- removal, hits and the link

bool GameBoardLayers::Keeps(PlayerType kind, const ElementRow& row) const {
  const PieceKind* k = Facts(kind);
  if (!k) return false;
  for (PlayerType layer : k->keepsLayers) {
    if (layer == row.kinds[0]) return true;
  }
  return false;
}

// One piece can lower several goals: that of its colour, its own and the any-ball goal. Without
// current goals or facts nothing is counted, the daily quest included. Callers must pass a piece
// that is not null.
void GameBoardLayers::CountGoals(BallManager* piece, PlayerType kind) {
  BoardGoals* goals = BoardGoals::Current();
  const PieceKind* k = Facts(kind);
  if (!goals || !k) return;
  // The joker's current colour picks the plain kind whose goal is lowered. The colour is also
  // written to the piece, even if that kind has no goal.
  if (k->goalOfItsColour) {
    const JokerBall* joker = piece->GetComponent<JokerBall>();
    PlayerColor color = joker ? joker->curColor : PlayerColor::Original;
    if (const PieceKind* plain = kinds_->OfColour(color); plain && plain->goal) goals->Lower(*plain->goal);
    piece->CurBallColor = color;
  }
  // Kinds whose element does its own counting are skipped, otherwise they would be counted twice.
  if (k->goal && !k->goalCountedByElement) goals->Lower(*k->goal);
  if (k->anyBall) goals->Lower(GoalId::Any_Balls);
  DailyQuest(k->dailyQuest);
}

// Goals and neighbours come first and need no cell; clearing layers and the collecting flight do.
// The kind is a separate argument used for goals, kept layers and the flight, whereas
// AroundDestroyed reads the piece's own type.
void GameBoardLayers::OnDestroyBall(BallManager* piece, ContainerGrid* cell, PlayerType kind) {
  if (!piece) return;
  CountGoals(piece, kind);
  AroundDestroyed(piece);
  // Read before any handler runs, so all of them get the same position.
  engine::Vector3 pos = piece->transform().position();
  if (!cell) return;
  bool flown = false;
  for (size_t i : orders_[static_cast<size_t>(Order::Cleared)]) {
    const ElementRow& row = entries_[i].row;
    // Starts the flight once, just before the first row placed after the cut. If the cut were 3,
    // places 2, 3 and 5 would give clear, clear, flight, clear. It stands above the Keeps test, so
    // a kept layer still triggers it.
    if (!flown && row.cleared > kCollectibleAfter) {
      if (effects_) effects_->AddDoobers(kind, piece);
      flown = true;
    }
    if (Keeps(kind, row)) continue;
    if (BoardElement* handler = HandlerOf(entries_[i])) handler->OnCellCleared(piece, cell, pos);
  }
  // Covers the case where no row lies after the cut, so the loop never started the flight.
  if (!flown && effects_) effects_->AddDoobers(kind, piece);
}

void GameBoardLayers::AroundDestroyed(BallManager* piece) {
  if (!piece || !GB) return;
  PlayerType kind = piece->CurBallType;
  const PieceKind* k = Facts(kind);
  if (k && k->hitsNoNeighbour) return;
  // A piece that stops boosters spares its neighbours unless its kind says that it hits them.
  if (piece->StopOnBoosters && !(k && k->hitsNeighboursOnStop)) return;
  // Board order (x outer, z inner) of the four direct neighbours.
  const int around[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
  for (const auto& d : around) {
    // Coordinates are not clipped here: a piece in column 0 asks for column -1 and relies on an
    // empty answer.
    BallManager* neighbour = GB->BallMgrsArr().Get(piece->GridX + d[0], piece->GridZ + d[1]).Get();
    if (!neighbour || neighbour->willBeBlast) continue;
    const PieceKind* nk = Facts(neighbour->CurBallType);
    if (nk && nk->hitByNeighbour) AroundInPlus(neighbour, piece);
  }
}

// The neighbour's kind, not the source's, selects the handler, since the neighbour is the one that
// reacts.
void GameBoardLayers::AroundInPlus(BallManager* neighbour, BallManager* source) {
  if (!neighbour || !GB) return;
  if (BoardElement* handler = HandlerForKind(neighbour->CurBallType)) handler->OnNeighbourRemoved(neighbour, source);
}

void GameBoardLayers::HpBallHit(BallManager* piece) {
  if (!piece || !GB) return;
  // Neighbour hits and handlers may destroy the piece, so this reference is tested before each use
  // of the raw pointer in the loop.
  engine::Ref<BallManager> ref = piece;
  AroundDestroyed(piece);
  for (size_t i : orders_[static_cast<size_t>(Order::Survived)]) {
    if (!ref) return;
    // Looked up anew in each round, so a handler that moved the piece does not leave the next one
    // with the old cell.
    ContainerGrid* cell = GB->ContainerGrids().Get(piece->GridX, piece->GridZ).Get();
    BoardElement* handler = HandlerOf(entries_[i]);
    // The clouds go first and need no cell; the rest act on the piece's cell.
    if (handler && (cell || entries_[i].row.survived == 1)) handler->OnHitSurvived(piece, cell, piece->transform().position());
  }
}

void GameBoardLayers::BallSelected(BallManager* piece) {
  if (!piece || !GB) return;
  engine::Log::Debug("ball selected");
  BallManager* first = GB->Blast()->Link().firstBall.Get();
  PlayerType kind = piece->CurBallType;
  // A joker or colour-taking piece can only copy from a first piece. Without one it falls through
  // to the handler of its kind, if there is one.
  if (kind == PlayerType::Joker && first) {
    piece->SetBallColor(first->GetBallColor());
    piece->link_Color = first->link_Color;
    if (JokerBall* joker = piece->GetComponent<JokerBall>()) joker->BallSelected(first->CurBallColor);
  } else if (Facts(kind) && Facts(kind)->takesLinkColour && first) {
    piece->TakeColorOf(*first);
  } else if (BoardElement* handler = HandlerForKind(kind)) {
    handler->OnSelected(piece, first);
  }
  bool gaveColour = false;
  // The first coloured piece settles the colour of all sheep waiting in the link. The list is then
  // forgotten, so later pieces do not recolour them.
  if (piece->CurBallColor != PlayerColor::Original && uncoloredPairs_) {
    gaveColour = true;
    for (auto& ref : uncoloredPairsInLink_) {
      if (BallManager* sheep = ref.Get()) sheep->TakeColorOf(*piece);
    }
    ForgetWaitingSheep();
  }
  // The stronger vibration starts with the ninth selected piece; eight still give the soft one.
  UtilsVibrate::Vibrate(GB->Blast()->Link().selectedBalls < 9 ? HapticTypes::SoftImpact : HapticTypes::MediumImpact);
  // The marker colour follows the piece once waiting sheep took a colour.
  if (effects_) effects_->ChangeColorForMakrers(piece, gaveColour);
}

// Undoes the colour part of BallSelected along the same three ways. A joker kind without its
// JokerBall component falls through to the other two.
void GameBoardLayers::BallUnselect(BallManager* piece) {
  if (!piece) return;
  const PieceKind* k = Facts(piece->CurBallType);
  if (JokerBall* joker = piece->CurBallType == PlayerType::Joker ? piece->GetComponent<JokerBall>() : nullptr) {
    joker->BallUnselect();
  } else if (k && k->takesLinkColour) {
    piece->CurBallColor = PlayerColor::Original;
  } else if (BoardElement* handler = HandlerForKind(piece->CurBallType)) {
    handler->OnUnselected(piece);
  }
}
