#include "elements/ElementTable.h"

#include "board/BallManager.h"
#include "board/GameBoardLayers.h"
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

namespace {

using Holds = ElementRow::Holds;
constexpr PlayerType kNone = PlayerType::Unknown;

template <class T>
BoardElement* Make(engine::GameObject* holder, const char* name, GameBoardManager& board) {
  return engine::GameObject::Create(name, holder)->template AddComponent<T>(board);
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
// steps sit at 35 water, 40 fever, 45 power-ups), its factory and its place after the first
// end-of-turn pass (0 when left out).
const std::vector<ElementRow> kRows = {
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
    {"GB_Goo", {PlayerType::Grass, kNone}, Holds::CellLayer, 6, 0, 2, 5, 0, {}, &Make<GB_Goo>, 1},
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

// Installed before main: the board's registry has its table before the first board is made.
[[maybe_unused]] const bool kInstalled = (ElementTable::Install(), true);

}  // namespace

const std::vector<ElementRow>& ElementTable::Rows() { return kRows; }

void ElementTable::Install() { GameBoardLayers::InstallTable(kRows); }

// The linker keeps this file for this symbol (CMakeLists.txt asks for it), so the table installs
// itself in every program and test that links the handlers.
extern "C" void orbilune_element_table() {}
