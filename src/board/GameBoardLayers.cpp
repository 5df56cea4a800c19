#include "board/GameBoardLayers.h"

#include <algorithm>
#include <cstdint>
#include <string>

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
#include "elements/GB_Beehive.h"
#include "elements/GB_Beetles.h"
#include "elements/GB_Box.h"
#include "elements/GB_Bull.h"
#include "elements/GB_Cloud.h"
#include "elements/GB_Fossiel.h"
#include "elements/GB_Gems.h"
#include "elements/GB_Goo.h"
#include "elements/GB_Hexa.h"
#include "elements/GB_HpBall.h"
#include "elements/GB_Ice.h"
#include "elements/GB_Jam.h"
#include "elements/GB_Log.h"
#include "elements/GB_NestingDots.h"
#include "elements/GB_OneSideBlock.h"
#include "elements/GB_Oven.h"
#include "elements/GB_Owl.h"
#include "elements/GB_Pairs.h"
#include "elements/GB_SIteam.h"
#include "elements/GB_Switch.h"
#include "elements/GB_Wall.h"
#include "elements/GB_Water.h"
#include "elements/GB_WeakWall.h"
#include "engine/core/Log.h"
#include "events/pass/QuestsUtils.h"

namespace {

using Holds = ElementRow::Holds;
constexpr PlayerType kNone = PlayerType::Unknown;

template <class T>
GB_Element* Make(engine::GameObject* holder, const char* name) {
  return engine::GameObject::Create(name, holder)->template AddComponent<T>();
}

// An end-of-turn phase: the same order in both versions.
constexpr ElementPhase Both(int order, const char* trace2, const char* trace1) {
  return {{.order = order, .trace = trace2}, {.order = order, .trace = trace1}};
}
// A phase of version 1's ovens, jam shelves and logs, which run together.
constexpr ElementPhase Container(int order, const char* trace2, bool waitedFirst) {
  return {{.order = order, .trace = trace2},
          {.order = order, .trace = "Ovens/Jam/Log part", .group = 1, .waitedFirst = waitedFirst}};
}

// The registry. Columns: handler, kinds, what it is, then its place in the fixed orders (art at
// build, after the layout, cell cleared by a removal, hit survived on the cell, landing; 0: not
// in it), then its end-of-turn phases (order shared by both sequence versions; the turn's own
// steps sit at 35 water, 40 fever, 45 power-ups).
std::vector<ElementRow> kRows = {
    {"GB_Wall", {PlayerType::Wall, kNone}, Holds::Piece, 4, 1, 0, 0, 0, {}, &Make<GB_Wall>},
    {"GB_Water", {PlayerType::Water, kNone}, Holds::CellLayer, 2, 0, 3, 4, 0, {}, &Make<GB_Water>},
    {"GB_Cloud", {PlayerType::Cloud, kNone}, Holds::CellLayer, 3, 0, 4, 1, 0, {}, &Make<GB_Cloud>},
    {"GB_Ice", {PlayerType::Ice, kNone}, Holds::CellLayer, 1, 0, 1, 3, 0, {}, &Make<GB_Ice>},
    {"GB_Box", {PlayerType::Box, PlayerType::Box2}, Holds::Piece, 0, 0, 0, 0, 0, {}, &Make<GB_Box>},
    {"GB_SIteam", {PlayerType::Pearl, kNone}, Holds::Piece, 0, 0, 0, 0, 0,
     {Both(60, "pearls part", "pearls part")}, &Make<GB_SIteam>},
    {"GB_NestingDots", {PlayerType::Chick, kNone}, Holds::Piece, 0, 0, 0, 0, 0,
     {ElementPhase{{.order = 120, .trace = "Chicks part"},
                   {.order = 120, .trace = "Layered Bombs part", .waitFill = false, .releasesGravity = true}}},
     &Make<GB_NestingDots>},
    {"GB_Fossiel", {PlayerType::ChickDull, kNone}, Holds::Piece, 0, 0, 0, 0, 0, {}, &Make<GB_Fossiel>},
    {"GB_OneSideBlock", {PlayerType::OneSideBlock, kNone}, Holds::Piece, 0, 0, 0, 0, 0, {},
     &Make<GB_OneSideBlock>},
    {"GB_HpBall", {PlayerType::PaintBall, kNone}, Holds::Piece, 0, 0, 0, 0, 0,
     {ElementPhase{{.order = 150, .trace = "paint ball part", .playedOnly = true, .once = true},
                   {.order = 150, .trace = "paint ball part", .playedOnly = true, .waitFill = false,
                    .restarts = false}}},
     &Make<GB_HpBall>},
    {"GB_Switch", {PlayerType::Switch, kNone}, Holds::CellLayer, 5, 0, 5, 2, 0,
     {Both(100, "Switch Part", "Switch Part")}, &Make<GB_Switch>},
    {"GB_Hexa", {PlayerType::Clover, kNone}, Holds::Piece, 0, 0, 0, 0, 2,
     {ElementPhase{{.order = 130, .trace = "Hexa Part"}, {.order = 130, .trace = "Hexa Part", .cap = 5.f}}},
     &Make<GB_Hexa>},
    {"GB_Goo", {PlayerType::Grass, kNone}, Holds::CellLayer, 6, 0, 2, 5, 0, {}, &Make<GB_Goo>},
    {"GB_Pairs", {PlayerType::Sheep, kNone}, Holds::Piece, 0, 0, 0, 0, 0,
     {Both(80, "Pairs part", "Pairs part")}, &Make<GB_Pairs>},
    {"GB_Beetles", {PlayerType::Doll, kNone}, Holds::Piece, 0, 0, 0, 0, 0,
     {Both(90, "Bugs part", "Bugs part"),
      ElementPhase{{.order = 140, .trace = "Bugs move part", .playedOnly = true, .once = true},
                   {.order = 140, .trace = "Bugs move part", .playedOnly = true, .once = true, .waitFill = false}}},
     &Make<GB_Beetles>},
    {"GB_Gems", {PlayerType::Sponge, kNone}, Holds::Piece, 0, 0, 0, 0, 0,
     {Both(50, "sponge part", "Gems part")}, &Make<GB_Gems>},
    {"GB_WeakWall", {PlayerType::Tube, kNone}, Holds::Piece, 0, 0, 0, 0, 0, {}, &Make<GB_WeakWall>},
    {"GB_Owl", {PlayerType::Owl, kNone}, Holds::Piece, 0, 0, 0, 0, 1,
     {Both(70, "Owls Part", "Owls Part")}, &Make<GB_Owl>},
    {"GB_Bull", {PlayerType::Bull, kNone}, Holds::Piece, 0, 0, 0, 0, 0,
     {Both(110, "Bulls part", "Bulls part")}, &Make<GB_Bull>},
    {"GB_Beehive", {PlayerType::Beehive, kNone}, Holds::Piece, 0, 0, 0, 0, 0, {}, &Make<GB_Beehive>},
    {"GB_Oven", {PlayerType::Oven, kNone}, Holds::Piece, 0, 2, 0, 0, 0,
     {Container(10, "Ovens part", true)}, &Make<GB_Oven>},
    {"GB_Jam", {PlayerType::Jam, kNone}, Holds::Piece, 0, 3, 0, 0, 0,
     {Container(20, "Jam part", true)}, &Make<GB_Jam>},
    {"GB_Log", {PlayerType::Log, kNone}, Holds::Piece, 0, 4, 0, 0, 0,
     {Container(30, "Log part", false)}, &Make<GB_Log>},
};

int Place(const ElementRow& row, GameBoardLayers::Order order) {
  switch (order) {
    case GameBoardLayers::Order::Art: return row.art;
    case GameBoardLayers::Order::Built: return row.built;
    case GameBoardLayers::Order::Cleared: return row.cleared;
    case GameBoardLayers::Order::Survived: return row.survived;
    case GameBoardLayers::Order::Landed: return row.landed;
  }
  return 0;
}

constexpr GameBoardLayers::Order kOrders[] = {GameBoardLayers::Order::Art, GameBoardLayers::Order::Built,
                                              GameBoardLayers::Order::Cleared, GameBoardLayers::Order::Survived,
                                              GameBoardLayers::Order::Landed};

void DailyQuest(int index) {
  if (index > 0 && ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(index, 1);
}

}  // namespace

const std::vector<ElementRow>& GameBoardLayers::Table() { return kRows; }

void GameBoardLayers::AddRow(const ElementRow& row) {
  if (!row.make) {
    engine::Log::Warning(std::string("Element registry: the line of ") + (row.name ? row.name : "?") +
                         " makes no handler; not added");
    return;
  }
  kRows.push_back(row);
}

void GameBoardLayers::RemoveRow(const char* name) {
  std::erase_if(kRows, [name](const ElementRow& row) { return std::string_view(row.name) == name; });
}

GB_Element* GameBoardLayers::HandlerOf(const Phase& phase) const {
  return phase.entry < entries_.size() ? HandlerOf(entries_[phase.entry]) : nullptr;
}

const PieceKind* GameBoardLayers::Facts(PlayerType kind) const {
  if (!kinds_) kinds_ = &PieceKindTable::Default();
  return kinds_->Find(kind);
}

GB_Element* GameBoardLayers::HandlerOf(const Entry& e) const { return e.own.Get(); }

GameBoardTouch* GameBoardLayers::Touch() const { return touch_.Get(); }
GameBoardEffects* GameBoardLayers::Effects() const { return effects_.Get(); }
GameBoardBoosters* GameBoardLayers::Boosters() const { return boosters_.Get(); }

bool GameBoardLayers::Put(Entry& e, GB_Element* handler) {
  if (!handler) {
    engine::Log::Warning(std::string("Element registry: no handler to put in the place of ") + e.row.name);
    return false;
  }
  handler->GB = GB;
  e.own = handler;
  e.component = handler;
  return true;
}

void GameBoardLayers::CreateHandlers(engine::GameObject* holder, GameBoardManager* board) {
  GB = board;
  auto add = [&]<class T>(engine::Ref<T>& field, const char* name) {
    T* handler = engine::GameObject::Create(name, holder)->template AddComponent<T>();
    handler->GB = board;
    field = handler;
  };
  add(touch_, "GameBoardTouch");
  add(boosters_, "GameBoardBoosters");
  add(effects_, "GameBoardEffects");
  entries_.clear();
  for (const ElementRow& row : kRows) {
    GB_Element* handler = row.make(holder, row.name);
    handler->GB = board;
    entries_.push_back({row, handler, handler});
  }
  Index();
}

void GameBoardLayers::AddElement(const ElementRow& row, GB_Element* handler) {
  if (!handler) return;
  handler->GB = GB;
  ElementRow own = row;
  own.make = nullptr;
  entries_.push_back({own, handler, handler});
  Index();
}

void GameBoardLayers::Index() {
  byKind_.fill(-1);
  for (size_t i = 0; i < entries_.size(); ++i) {
    for (PlayerType k : entries_[i].row.kinds) {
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
    std::stable_sort(list.begin(), list.end(), [&](size_t a, size_t b) {
      return Place(entries_[a].row, order) < Place(entries_[b].row, order);
    });
  }
}

std::vector<GB_Element*> GameBoardLayers::Handlers() const {
  std::vector<GB_Element*> out;
  for (const Entry& e : entries_) out.push_back(HandlerOf(e));
  return out;
}

GB_Element* GameBoardLayers::HandlerForKind(PlayerType kind) const {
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

std::vector<GameBoardLayers::Phase> GameBoardLayers::PhasesOf(int version) const {
  std::vector<Phase> out;
  for (size_t e = 0; e < entries_.size(); ++e) {
    for (int i = 0; i < GB_Element::kMaxPhases; ++i) {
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
    if (GB_Element* handler = HandlerOf(entries_[i])) handler->AddArt(x, z, cell, layerKind);
  }
}

void GameBoardLayers::InitializeBall(BallManager* piece, PlayerType kind, bool isStart) {
  if (GB_Element* handler = HandlerForKind(kind)) handler->InitializeBall(piece, isStart);
}

void GameBoardLayers::OnBoardBuilt() {
  for (size_t i : orders_[static_cast<size_t>(Order::Built)]) {
    if (GB_Element* handler = HandlerOf(entries_[i])) handler->OnBoardBuilt();
  }
}

void GameBoardLayers::ReachedDown(BallManager* piece, int z) {
  for (size_t i : orders_[static_cast<size_t>(Order::Landed)]) {
    if (GB_Element* handler = HandlerOf(entries_[i])) handler->OnLanded(piece, z);
  }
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

void GameBoardLayers::CountGoals(BallManager* piece, PlayerType kind) {
  BoardGoals* goals = BoardGoals::Current();
  const PieceKind* k = Facts(kind);
  if (!goals || !k) return;
  if (k->goalOfItsColour) {
    const JokerBall* joker = piece->GetComponent<JokerBall>();
    PlayerColor color = joker ? joker->curColor : PlayerColor::Original;
    if (const PieceKind* plain = kinds_->OfColour(color); plain && plain->goal) goals->Lower(*plain->goal);
    piece->CurBallColor = color;
  }
  if (k->goal && !k->goalCountedByElement) goals->Lower(*k->goal);
  if (k->anyBall) goals->Lower(GoalId::Any_Balls);
  DailyQuest(k->dailyQuest);
}

void GameBoardLayers::OnDestroyBall(BallManager* piece, ContainerGrid* cell, PlayerType kind) {
  if (!piece) return;
  CountGoals(piece, kind);
  AroundDestroyed(piece);
  engine::Vector3 pos = piece->transform().position();
  if (!cell) return;
  bool flown = false;
  for (size_t i : orders_[static_cast<size_t>(Order::Cleared)]) {
    const ElementRow& row = entries_[i].row;
    if (!flown && row.cleared > kCollectibleAfter) {
      if (effects_) effects_->AddDoobers(kind, piece);
      flown = true;
    }
    if (Keeps(kind, row)) continue;
    if (GB_Element* handler = HandlerOf(entries_[i])) handler->OnCellCleared(piece, cell, pos);
  }
  if (!flown && effects_) effects_->AddDoobers(kind, piece);
}

void GameBoardLayers::AroundDestroyed(BallManager* piece) {
  if (!piece || !GB) return;
  PlayerType kind = piece->CurBallType;
  const PieceKind* k = Facts(kind);
  if (k && k->hitsNoNeighbour) return;
  if (piece->StopOnBoosters && !(k && k->hitsNeighboursOnStop)) return;
  // Board order (x outer, z inner) of the four direct neighbours.
  const int around[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
  for (const auto& d : around) {
    BallManager* neighbour = GB->BallMgrsArr().Get(piece->GridX + d[0], piece->GridZ + d[1]).Get();
    if (!neighbour || neighbour->willBeBlast) continue;
    const PieceKind* nk = Facts(neighbour->CurBallType);
    if (nk && nk->hitByNeighbour) AroundInPlus(neighbour, piece);
  }
}

void GameBoardLayers::AroundInPlus(BallManager* neighbour, BallManager* source) {
  if (!neighbour || !GB) return;
  if (GB_Element* handler = HandlerForKind(neighbour->CurBallType)) handler->OnNeighbourRemoved(neighbour, source);
}

void GameBoardLayers::HpBallHit(BallManager* piece) {
  if (!piece || !GB) return;
  engine::Ref<BallManager> ref = piece;
  AroundDestroyed(piece);
  for (size_t i : orders_[static_cast<size_t>(Order::Survived)]) {
    if (!ref) return;
    ContainerGrid* cell = GB->ContainerGrids().Get(piece->GridX, piece->GridZ).Get();
    GB_Element* handler = HandlerOf(entries_[i]);
    // The clouds go first and need no cell; the rest act on the piece's cell.
    if (handler && (cell || entries_[i].row.survived == 1)) handler->OnHitSurvived(piece, cell, piece->transform().position());
  }
}

void GameBoardLayers::BallSelected(BallManager* piece) {
  if (!piece || !GB) return;
  engine::Log::Debug("ball selected");
  BallManager* first = GB->Blast()->Link().firstBall.Get();
  PlayerType kind = piece->CurBallType;
  if (kind == PlayerType::Joker && first) {
    piece->SetBallColor(first->GetBallColor());
    piece->link_Color = first->link_Color;
    if (JokerBall* joker = piece->GetComponent<JokerBall>()) joker->BallSelected(first->CurBallColor);
  } else if (Facts(kind) && Facts(kind)->takesLinkColour && first) {
    piece->TakeColorOf(*first);
  } else if (GB_Element* handler = HandlerForKind(kind)) {
    handler->OnSelected(piece, first);
  }
  bool gaveColour = false;
  if (piece->CurBallColor != PlayerColor::Original && uncoloredPairs_) {
    gaveColour = true;
    for (auto& ref : uncoloredPairsInLink_) {
      if (BallManager* sheep = ref.Get()) sheep->TakeColorOf(*piece);
    }
    ForgetWaitingSheep();
  }
  UtilsVibrate::Vibrate(GB->Blast()->Link().selectedBalls < 9 ? HapticTypes::SoftImpact : HapticTypes::MediumImpact);
  // The marker colour follows the piece once waiting sheep took a colour.
  if (effects_) effects_->ChangeColorForMakrers(piece, gaveColour);
}

void GameBoardLayers::BallUnselect(BallManager* piece) {
  if (!piece) return;
  const PieceKind* k = Facts(piece->CurBallType);
  if (JokerBall* joker = piece->CurBallType == PlayerType::Joker ? piece->GetComponent<JokerBall>() : nullptr) {
    joker->BallUnselect();
  } else if (k && k->takesLinkColour) {
    piece->CurBallColor = PlayerColor::Original;
  } else if (GB_Element* handler = HandlerForKind(piece->CurBallType)) {
    handler->OnUnselected(piece);
  }
}
