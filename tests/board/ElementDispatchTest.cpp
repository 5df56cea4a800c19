/*
 * Checks which element handlers the board calls for cell layers, new pieces, the finished layout
 * and the end of a turn, and in what order. Recording subclasses take the place of fourteen
 * handlers and write each hook call as a line of text into one shared list. BuildRecorded swaps
 * them in once the board exists but before its first frame, so the calls made while building are
 * caught. The last two tests leave the real handlers in place and ask them directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardLayers.h"
#include "elements/GB_Beetles.h"
#include "elements/GB_Cloud.h"
#include "elements/GB_Fossiel.h"
#include "elements/GB_Gems.h"
#include "elements/GB_Goo.h"
#include "elements/GB_Hexa.h"
#include "elements/GB_HpBall.h"
#include "elements/GB_Ice.h"
#include "elements/GB_Jam.h"
#include "elements/GB_Log.h"
#include "elements/GB_OneSideBlock.h"
#include "elements/GB_Oven.h"
#include "elements/GB_Owl.h"
#include "elements/GB_Switch.h"
#include "elements/GB_Wall.h"
#include "elements/GB_Water.h"
#include "engine/core/Time.h"
#include "tests/board/BoardFixture.h"

namespace {

// One list serves all recorders, so lines from different handlers keep their order relative to
// each other. It outlives a test, which is why SetUp empties it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

std::string Cell(int x, int z) { return std::to_string(x) + "," + std::to_string(z); }

// A handler that writes down the hooks the board calls on it.
template <class Base>
class Recording : public Base {
 public:
  Recording(GameBoardManager& board, std::string name) : Base(board), name_(std::move(name)) {}
  // Does not call Base, so on a recorded board the line in the list is the only effect of this
  // hook.
  void AddArt(int x, int z, engine::GameObject*, PlayerType kind) override {
    Calls().push_back(name_ + ".AddArt " + Cell(x, z) + " " + PlayerTypeName(kind));
  }
  // Notes two separate facts: whether the piece came with the layout or as a refill, and whether
  // the board had finished building when the call came.
  void InitializeBall(BallManager* piece, bool isStart) override {
    Calls().push_back(name_ + ".Init " + PlayerTypeName(piece->CurBallType) + (isStart ? " layout" : " refill") +
                      (this->GB->boardGenerated() ? " built" : " building"));
  }
  void OnBoardBuilt() override { Calls().push_back(name_ + ".Built"); }
  void OnBoardSettled() override {
    // Engine time in whole hundredths of a second. The cast cuts off, so 0.5 is added to round to
    // the nearest: 0.5667 s becomes 57.17 and then 57, not 56.
    Calls().push_back(name_ + ".Settled at " + std::to_string(static_cast<int>(engine::Time::time() * 100 + 0.5)));
  }

 private:
  std::string name_;
};

// Puts a recorder in the place of one handler. Replace is given Base rather than the Recording
// type, so the recorder takes over the slot of the handler it derives from.
template <class Base>
void Swap(GameBoardLayers& layers, const char* name) {
  layers.Replace<Base>(engine::GameObject::Create(name)->AddComponent<Recording<Base>>(*layers.Board(), name));
}

// Finds the text anywhere in a line, which lets ".Built" gather the lines of all handlers. Case
// counts: ".Built" does not match the " built" that ends an Init line.
std::vector<std::string> Matching(const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& c : Calls()) {
    if (c.rfind(prefix, 0) == 0 || c.find(prefix) != std::string::npos) out.push_back(c);
  }
  return out;
}

}  // namespace

class ElementDispatchTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Calls().clear();
  }
  void BuildRecorded(const LevelInfo& info) {
    // The swaps have to come between this call and Step(1). The layout is built on the first
    // frame, and a recorder put in later would miss its AddArt, Init and Built calls.
    Build(info, false);
    GameBoardLayers& l = *board().GBLayer();
    Swap<GB_Ice>(l, "Ice");
    Swap<GB_Water>(l, "Water");
    Swap<GB_Cloud>(l, "Cloud");
    Swap<GB_Wall>(l, "Wall");
    Swap<GB_Switch>(l, "Switch");
    Swap<GB_Goo>(l, "Goo");
    Swap<GB_Oven>(l, "Oven");
    Swap<GB_Jam>(l, "Jam");
    Swap<GB_Log>(l, "Log");
    Swap<GB_OneSideBlock>(l, "OneSideBlock");
    Swap<GB_HpBall>(l, "HpBall");
    Swap<GB_Hexa>(l, "Hexa");
    Swap<GB_Beetles>(l, "Beetles");
    Swap<GB_Gems>(l, "Gems");
    Step(1);
  }
};

TEST_F(ElementDispatchTest, CellLayersAreOfferedToTheLayerHandlersInOrder) {
  std::optional<LevelInfo> info = LevelLoader::Load("Fixtures/layers4x4");
  ASSERT_TRUE(info);
  BuildRecorded(*info);
  // Cell (0, 3) holds the first layer tile (Ice); every cell goes to all six, in this order.
  std::vector<std::string> first(Calls().begin(), Calls().begin() + 6);
  // The walk over the cells starts at (0, 0), not at the cell of the first layer tile, so the
  // first six calls carry PlayerBlue.
  EXPECT_EQ(first, (std::vector<std::string>{"Ice.AddArt 0,0 PlayerBlue", "Water.AddArt 0,0 PlayerBlue",
                                             "Cloud.AddArt 0,0 PlayerBlue", "Wall.AddArt 0,0 PlayerBlue",
                                             "Switch.AddArt 0,0 PlayerBlue", "Goo.AddArt 0,0 PlayerBlue"}));
  // 4 x 4 cells give sixteen calls to one handler, including those for cells that hold no ice.
  EXPECT_EQ(Matching("Ice.AddArt").size(), 16u);
  auto has = [](const std::string& call) {
    return std::find(Calls().begin(), Calls().end(), call) != Calls().end();
  };
  EXPECT_TRUE(has("Ice.AddArt 0,3 Ice"));
  EXPECT_TRUE(has("Water.AddArt 1,3 Water"));
  // Goo is offered a Cloud tile: the board passes kinds on unfiltered, and picking out its own is
  // left to each handler.
  EXPECT_TRUE(has("Goo.AddArt 2,3 Cloud"));
  EXPECT_TRUE(has("Switch.AddArt 3,3 Switch"));
  EXPECT_TRUE(has("Wall.AddArt 0,2 Grass"));
  EXPECT_TRUE(has("Ice.AddArt 3,0 Ice"));
}

TEST_F(ElementDispatchTest, LayoutWithoutCellLayerOffersNoArt) {
  BuildRecorded(Uniform(3, 3, PlayerType::PlayerBlue));
  EXPECT_TRUE(Matching(".AddArt").empty());
}

TEST_F(ElementDispatchTest, AfterTheLayoutWallsOvensJamAndLogsRunInOrderThenGrassBridges) {
  BuildRecorded(Uniform(3, 3, PlayerType::PlayerBlue));
  // All fourteen recorders would log this hook, so a list of four also shows that the other ten
  // are not called.
  EXPECT_EQ(Matching(".Built"), (std::vector<std::string>{"Wall.Built", "Oven.Built", "Jam.Built", "Log.Built"}));
  EXPECT_TRUE(Matching("Settled").empty());
  StepSeconds(0.6);
  // Built on the first frame (t = 1/60); the bridges come 0.25 + 0.3 s later.
  std::vector<std::string> settled = Matching("Settled");
  // Exactly one line, although Step ran many frames: the hook comes once and reaches Goo alone
  // among the recorders.
  ASSERT_EQ(settled.size(), 1u);
  // 1/60 + 0.25 + 0.3 = 0.5667 s, which the recorder rounds to 57.
  EXPECT_EQ(settled[0], "Goo.Settled at 57");
}

TEST_F(ElementDispatchTest, NewPiecesGoToTheInitialiserOfTheirKind) {
  LevelInfo info = Uniform(6, 1, PlayerType::PlayerBlue);
  PlayerType kinds[] = {PlayerType::OneSideBlock, PlayerType::PaintBall, PlayerType::Clover,
                        PlayerType::Doll,         PlayerType::Sponge,    PlayerType::Box};
  // The board is one row high, so the tile index equals x.
  for (int x = 0; x < 6; ++x) info.Tiles[static_cast<size_t>(x)].ColorTileType = kinds[x];
  BuildRecorded(info);
  // Six kinds give five lines, because Box belongs to none of the swapped handlers. The order
  // follows x from 0 to 5.
  EXPECT_EQ(Matching(".Init"), (std::vector<std::string>{"OneSideBlock.Init OneSideBlock layout building",
                                                         "HpBall.Init PaintBall layout building",
                                                         "Hexa.Init Clover layout building",
                                                         "Beetles.Init Doll layout building",
                                                         "Gems.Init Sponge layout building"}));
  // Drops the layout's lines so that the placed Sponge must account for the whole list.
  Calls().clear();
  Place(PlayerType::Sponge, 5, 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Gems.Init Sponge refill built"}));
}

TEST_F(ElementDispatchTest, EveryKindWithAnElementHasItsHandler) {
  Build(Uniform(1, 1, PlayerType::PlayerBlue));
  GameBoardLayers& l = *board().GBLayer();
  EXPECT_EQ(l.Handlers().size(), 23u);
  for (BoardElement* h : l.Handlers()) {
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GB.Get(), &board());
  }
  // Several kinds may share a handler, and a handler's name need not match its kind: Doll belongs
  // to GB_Beetles.
  EXPECT_EQ(l.HandlerForKind(PlayerType::Box2), l.HandlerForKind(PlayerType::Box));
  EXPECT_EQ(l.HandlerForKind(PlayerType::Grass), static_cast<BoardElement*>(l.Element<GB_Goo>()));
  EXPECT_EQ(l.HandlerForKind(PlayerType::ChickDull), static_cast<BoardElement*>(l.Element<GB_Fossiel>()));
  EXPECT_EQ(l.HandlerForKind(PlayerType::Doll), static_cast<BoardElement*>(l.Element<GB_Beetles>()));
  // Plain colours and the Joker have no handler, so a caller of HandlerForKind has to expect null.
  EXPECT_EQ(l.HandlerForKind(PlayerType::PlayerRed), static_cast<BoardElement*>(nullptr));
  EXPECT_EQ(l.HandlerForKind(PlayerType::Joker), static_cast<BoardElement*>(nullptr));
}

TEST_F(ElementDispatchTest, EmptyEndOfTurnPhasesRaiseTheirFlagsAtOnce) {
  Build(Uniform(1, 1, PlayerType::PlayerBlue));
  GameBoardLayers& l = *board().GBLayer();
  // The board holds a single blue piece, so no phase finds work. Each call returns false and must
  // raise its done flag before returning, or a turn would wait for nothing.
  EXPECT_FALSE(l.Element<GB_Oven>()->DestroyAllEmptyOvens());
  EXPECT_FALSE(l.Element<GB_Jam>()->DestroyAllEmptyJams());
  EXPECT_FALSE(l.Element<GB_Log>()->DestroyEmptyLogs());
  EXPECT_FALSE(l.Element<GB_Beetles>()->MoveAllBugs());
  EXPECT_FALSE(l.Element<GB_HpBall>()->AllHpBallsAttackV2());
  EXPECT_FALSE(l.Element<GB_Owl>()->BlastAllReadyOwls());
  EXPECT_TRUE(l.Element<GB_Oven>()->PhaseDone(0) && l.Element<GB_Jam>()->PhaseDone(0) && l.Element<GB_Log>()->PhaseDone(0) &&
              l.Element<GB_Beetles>()->PhaseDone(GB_Beetles::kMovePhase) && l.Element<GB_HpBall>()->PhaseDone(0) && l.Element<GB_Owl>()->PhaseDone(0));
  // Gems was not run here, and Beetles ran only its move phase. Flags are kept per handler and per
  // phase index, so running one leaves the others down.
  EXPECT_FALSE(l.Element<GB_Gems>()->PhaseDone(0));
  EXPECT_FALSE(l.Element<GB_Beetles>()->PhaseDone(GB_Beetles::kBlastPhase));
}
