/*
 * Checks that the registry table alone decides which handler owns a kind and in which order hooks
 * and end-of-turn phases run, and that a new kind can be added through it. One test hands a ready
 * handler and its row to a board, while NewKindTest adds a row and a kind entry to the shared
 * tables before its board is built. The tests between them fire rockets and the fever blast, then
 * read the result from the pieces that disappear or from the Journal. Journal is cleared after the
 * board settles, so that only the tested action is left in it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/FlyingBoom.h"
#include "board/GameBoardLayers.h"
#include "board/GoalIds.h"
#include "board/PieceKindTable.h"
#include "board/RocketItem.h"
#include "elements/GB_Cloud.h"
#include "level/Powerups.h"
#include "tests/board/PowerUpFixture.h"
#include "tests/board/RecordingElements.h"

namespace {

using PT = PlayerType;
using Names = std::vector<std::string>;

// Turns the C strings into std::string so that EXPECT_EQ compares their text and not their
// addresses.
Names Strings(const std::vector<const char*>& names) { return Names(names.begin(), names.end()); }

// Trace names of one version's phases, in the order PhasesOf returns them.
Names PhaseNames(const GameBoardLayers& layers, int version) {
  Names out;
  for (const GameBoardLayers::Phase& p : layers.PhasesOf(version)) out.push_back(p.step.trace);
  return out;
}

// A kind the registry does not list, added the way a new element is: its handler and one line.
class TestKindHandler : public GB_Element {
 public:
  using GB_Element::GB_Element;
  // Returning false reports no work, yet the phase is still open: the flag raised 0.4 s later is
  // what ends it. The version is ignored, so both sequences behave alike.
  bool RunPhase(int index, int /*version*/) override {
    Journal::Add("TestKind.Phase");
    // Done a little later, as an element that animates.
    engine::Scheduler::After(0.4, [this, index] { SetPhaseDone(index, true); }, this);
    return false;
  }
};

// Order 125 in both steps puts the phase between the NestingDots and Hexa phases. Unlike kMothRow,
// this row names no function to create the handler, since the test passes a finished one to
// AddElement. PT::Unknown fills the unused place in the list of kinds.
const ElementRow kTestKindRow = {"GB_TestKind", {PT::Boom, PT::Unknown}, ElementRow::Holds::Piece, 0, 0, 0, 0, 0,
                                 {ElementPhase{{.order = 125, .trace = "test kind part"},
                                               {.order = 125, .trace = "test kind part"}}}};

}  // namespace

class ElementRegistryTest : public PowerUpFixture {};

TEST_F(ElementRegistryTest, EveryFixedOrderOfTheBoardsCallsComesFromTheTable) {
  Build(Uniform(1, 1, PT::PlayerBlue));
  const GameBoardLayers& l = *board().GBLayer();
  using O = GameBoardLayers::Order;
  EXPECT_EQ(Strings(l.OrderOf(O::Art)), (Names{"GB_Ice", "GB_Water", "GB_Cloud", "GB_Wall", "GB_Switch", "GB_Goo"}));
  EXPECT_EQ(Strings(l.OrderOf(O::Built)), (Names{"GB_Wall", "GB_Oven", "GB_Jam", "GB_Log"}));
  EXPECT_EQ(Strings(l.OrderOf(O::Cleared)), (Names{"GB_Ice", "GB_Goo", "GB_Water", "GB_Cloud", "GB_Switch"}));
  EXPECT_EQ(Strings(l.OrderOf(O::Survived)), (Names{"GB_Cloud", "GB_Switch", "GB_Ice", "GB_Water", "GB_Goo"}));
  EXPECT_EQ(Strings(l.OrderOf(O::Landed)), (Names{"GB_Owl", "GB_Hexa"}));
  // Version 2 names each container phase separately, where version 1 below gives the three one
  // shared name. Both lists hold fourteen phases.
  EXPECT_EQ(PhaseNames(l, 2), (Names{"Ovens part", "Jam part", "Log part", "sponge part", "pearls part", "Owls Part",
                                     "Pairs part", "Bugs part", "Switch Part", "Bulls part", "Chicks part",
                                     "Hexa Part", "Bugs move part", "paint ball part"}));
  EXPECT_EQ(PhaseNames(l, 1), (Names{"Ovens/Jam/Log part", "Ovens/Jam/Log part", "Ovens/Jam/Log part", "Gems part",
                                     "pearls part", "Owls Part", "Pairs part", "Bugs part", "Switch Part",
                                     "Bulls part", "Layered Bombs part", "Hexa Part", "Bugs move part",
                                     "paint ball part"}));
  // The turn's own steps sit between the containers and the rest.
  for (const GameBoardLayers::Phase& p : l.PhasesOf(2)) {
    // The comparisons are strict, so an element phase may not share an order number with either
    // end of the range kept for the turn's own steps.
    EXPECT_TRUE(p.step.order < GameBoardTurn::kWaterOrder || p.step.order > GameBoardTurn::kPowerUpsOrder);
  }
  // Each kind has one handler.
  for (const ElementRow& row : GameBoardLayers::Table()) {
    // The lookup yields one handler per kind, and its object must carry the name of the row being
    // checked. If two differently named rows claimed the same kind, the check would fail for one
    // of them.
    for (PT kind : row.kinds) {
      if (kind != PT::Unknown) {
        ASSERT_NE(l.HandlerForKind(kind), nullptr) << row.name;
        EXPECT_STREQ(l.HandlerForKind(kind)->gameObject()->name().c_str(), row.name);
      }
    }
  }
}

TEST_F(ElementRegistryTest, ANewKindWithAPhaseNeedsOnlyItsHandlerAndItsLine) {
  // Set before the board is built, so that the whole run uses the newer sequence.
  ABTestManager::GamePlayMechanics.NewMechanicsSequence = true;
  LevelInfo info = Drawn({"BGYB", "GYBG", "RYGY", "RRRB"}, {PT::PlayerBlue}, 10);
  info.r_Balls = 50;
  // The callback adds the handler before the board settles. The kind is therefore already
  // registered when the drag starts the turn under test.
  BuildSettled(info, [](GameBoardManager& b) {
    RecordFromStart(b);
    b.GBLayer()->AddElement(kTestKindRow, engine::GameObject::Create("GB_TestKind")->AddComponent<TestKindHandler>(b));
  });
  EXPECT_EQ(board().GBLayer()->HandlerForKind(PT::Boom)->GB.Get(), &board());
  Journal::Clear();
  Drag({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(Settle());
  std::vector<std::string> lines = Journal::Lines();
  // Gives the position of a line, or lines.size() when it is absent. The ASSERT below rules out
  // the second case for the new phase before its place is compared.
  auto at = [&](const std::string& name) { return std::find(lines.begin(), lines.end(), name) - lines.begin(); };
  ASSERT_LT(at("TestKind.Phase"), static_cast<long>(lines.size()));
  EXPECT_LT(at("NestingDots.BlastAllReadyBombs"), at("TestKind.Phase"));
  EXPECT_LT(at("TestKind.Phase"), at("Hexa.BlastAllDroppedHexa"));
}

TEST_F(ElementRegistryTest, ARocketPlacedByTheLayoutFiresItsRowWhenTapped) {
  LevelInfo info = Drawn({"GGGGG", "RRRRR", "GGGGG"}, {PT::PlayerYellow});
  info.r_Balls = 99;
  // Five columns per row: 7 = 1 * 5 + 2, hence column 2 of row 1.
  info.Tiles[7].ColorTileType = PT::RocketItem;  // (2, 1)
  BuildSettled(info);
  ASSERT_EQ(KindAt(2, 1), PT::RocketItem);
  ASSERT_NE(PowerUpItem::Of(Piece(2, 1)), nullptr) << "the layout's rocket carries its trigger";
  // References are taken before the tap, because the pieces cannot be looked up by cell once they
  // are gone. The rocket's own cell is left out.
  std::vector<engine::Ref<BallManager>> row = Refs({{0, 1}, {1, 1}, {3, 1}, {4, 1}});
  // A drag over a single cell is a tap.
  Drag({{2, 1}});
  std::vector<double> when = RemovalTimes(row);
  for (double t : when) EXPECT_GE(t, 0) << "every piece of the row goes";
}

TEST_F(ElementRegistryTest, TheFeverCountsAFreeRocketAndBlastsACrossThroughTheLinksLastPiece) {
  LevelInfo info = Drawn({"GGGGG", "GGRGG", "RRRRR", "GGRGG"}, {PT::PlayerYellow});
  info.r_Balls = 99;
  BuildSettled(info);
  ABTestManager::QuestsConfig.DailyQuests = true;
  // The cross is centred on this piece. With the centre at (2, 1), the row runs from (0, 1) to (4,
  // 1) and the column from (2, 0) to (2, 3), so the four references are its ends.
  board().Blast()->SetLastBall(Piece(2, 1));
  std::vector<engine::Ref<BallManager>> cross = Refs({{0, 1}, {4, 1}, {2, 0}, {2, 3}});
  // Cell (0, 0) shares neither row nor column with the centre. The reference turns false if the
  // piece is destroyed, which the check below relies on.
  engine::Ref<BallManager> off = Piece(0, 0);
  board().Turn()->PlusFever(0.1f);
  std::vector<double> when = RemovalTimes(cross, 3);
  for (double t : when) EXPECT_GE(t, 0) << "the row and the column of the last piece go";
  EXPECT_TRUE(off) << "a piece off the cross stays";
  StepSeconds(2.6);
  EXPECT_TRUE(board().Turn()->Phases().doneFever);
}

TEST_F(ElementRegistryTest, ARocketLineOverACellWithoutAPieceClearsItsCloud) {
  LevelInfo info = Drawn({"GGGGG", "RRRRR", "GGGGG"}, {PT::PlayerYellow});
  info.r_Balls = 99;
  BuildSettled(info, RecordFromStart);
  Journal::Clear();
  ContainerGrid* empty = board().ContainerGrids().at(4, 1).Get();
  empty->cloud = true;
  // Destroying the piece does not write its slot, so Take empties the slot as well. After both
  // steps the cell has a cloud but no piece.
  engine::Objects::DestroyImmediate(Piece(4, 1)->gameObject());
  board().BallMgrsArr().Take(4, 1);
  board().Turn()->SetEffectAt(Piece(0, 1)->transform().position());
  boosters().BlastRocket(0, Piece(0, 1), 0);
  Step(2);
  // Cells with a piece reach their cloud through the removal, which logs CleanIfAround. CleanCell
  // is therefore expected once, for the empty cell.
  EXPECT_EQ(Journal::With("Cloud.CleanCell"), (std::vector<std::string>{"Cloud.CleanCell 4,1"}));
}

TEST_F(ElementRegistryTest, ALineRocketPlacedInFillModeGoesThroughTheBoosterBar) {
  LevelInfo info = Drawn({"GGGGG", "RRRRR", "GGGGG"}, {PT::PlayerYellow});
  info.r_Balls = 99;
  BuildSettled(info);
  Powerups::Instance()->isBoosterFill = true;
  // AddRocketLine is given no cell; the first ball set here says where the rocket goes.
  board().Blast()->SetFirstBall(Piece(2, 1));
  boosters().AddRocketLine(false, 0);
  EXPECT_EQ(KindAt(2, 1), PT::RocketItem);
}

namespace {

// A kind the game does not ship, added the way a new one is: its handler (this class), its line
// in the registry's table and its entry in the kind table; nothing else names it. It takes a
// number the kinds leave free.
constexpr PT kMoth = PT::UNUSED_ITEMS________________;

class GB_Moth : public GB_Element {
 public:
  using GB_Element::GB_Element;
  // Moths come in on even columns only.
  bool MaySpawnAt(int x, int /*z*/) const override { return x % 2 == 0; }
};

// Type has to be the number of kMoth, because the row and the test look the kind up by that
// constant. A spawnChance of 100 takes chance out of the refill checks, and the cap of 2 is
// reached below with one extra moth.
constexpr const char* kMothEntry = R"({"Type": 33, "name": "Moth", "template": "Ball_Moth", "sprite": "ball",
  "CanPlaceBoostersOnIt": true, "StopColorSwitch": true, "StopHint": true, "goal": "Moths",
  "flyingTarget": "first", "flyingOrder": 12, "spawnOrder": 10, "spawnAt": "top", "spawnChance": 100,
  "spawnCap": 2})";

// The empty braces mean no end-of-turn phase. The function at the end lets the board create the
// handler itself, as a child of the holder object.
const ElementRow kMothRow = {"GB_Moth", {kMoth, PT::Unknown}, ElementRow::Holds::Piece, 0, 0, 0, 0, 0, {},
                             [](engine::GameObject* holder, const char* name, GameBoardManager& board) -> BoardElement* {
                               return engine::GameObject::Create(name, holder)->AddComponent<GB_Moth>(board);
                             }};

}  // namespace

class NewKindTest : public PowerUpFixture {
 protected:
  // Entry and row go in before the base SetUp, so they are in the tables when the board is built.
  // If the entry is refused, the ASSERT leaves before the row is added.
  void SetUp() override {
    ASSERT_TRUE(PieceKindTable::AddToDefault(kMothEntry));
    GameBoardLayers::AddRow(kMothRow);
    PowerUpFixture::SetUp();
  }
  // Undoes SetUp in reverse, once the fixture is finished with its board. The tables are shared by
  // the process, so a leftover row would reach boards of later tests.
  void TearDown() override {
    PowerUpFixture::TearDown();
    GameBoardLayers::RemoveRow("GB_Moth");
    PieceKindTable::RemoveFromDefault(kMoth);
  }
};

TEST_F(NewKindTest, ItsHandlerItsLineAndItsEntryGiveItAGoalASpawnRuleAndAFlyingTarget) {
  std::optional<GoalId> moths = GoalIds::Find("Moths");
  ASSERT_TRUE(moths) << "the entry's goal has its place among the counters";
  LevelInfo info = Drawn({"RRRRR", "GGGGG", "RRRRR"}, {PT::PlayerYellow});
  info.r_Balls = 99;
  info.Tiles[7].ColorTileType = kMoth;  // (2, 1)
  BuildSettled(info);
  ASSERT_EQ(KindAt(2, 1), kMoth) << "the layout builds it from its template";
  EXPECT_NE(dynamic_cast<GB_Moth*>(board().GBLayer()->HandlerForKind(kMoth)), nullptr);
  EXPECT_EQ(board().GBLayer()->Element<GB_Moth>()->GB.Get(), &board());

  // The flying boom aims at it while its goal is open.
  FlyingBoom* boom = Make<FlyingBoom>(PT::FlyingBoom, 0, 0);
  ASSERT_NE(boom, nullptr);
  // All goals start at zero, so the boom must pass over the moth until its counter becomes 1.
  LevelData goals{};
  EXPECT_NE(boom->FindGoalTarget(goals), Piece(2, 1));
  goals[*moths] = 1;
  EXPECT_EQ(boom->FindGoalTarget(goals), Piece(2, 1));

  // A refill of the top row spawns it where its handler allows, while its goal is open and
  // fewer than its cap stand on the board.
  goal().levelData[*moths] = 3;
  const int top = board().GridZSize() - 1;
  // GetTypeBall only picks a kind and places nothing. One moth stands on the board throughout, so
  // columns 0, 2 and 4 all answer kMoth; were the picks placed, the cap of 2 would end them after
  // column 0.
  for (int x = 0; x < board().GridXSize(); ++x) {
    EXPECT_EQ(board().GetTypeBall(x, top, false) == kMoth, x % 2 == 0) << "column " << x;
  }
  Place(kMoth, 4, 0);
  EXPECT_NE(board().GetTypeBall(0, top, false), kMoth) << "two stand on the board: its cap";
  goal().levelData[*moths] = 0;
  // Takes the board back below the cap, so that the closed goal is the sole reason left for
  // refusing a moth in column 0.
  Clear(4, 0);
  EXPECT_NE(board().GetTypeBall(0, top, false), kMoth) << "its goal is done";

  // Its removal lowers its goal, counted by the board.
  goal().levelData[*moths] = 3;
  board().Blast()->DestroyBallNow(Piece(2, 1));
  Step(2);
  // One removal takes the counter from 3 to 2.
  EXPECT_EQ(goal().levelData[*moths], 2);
}
