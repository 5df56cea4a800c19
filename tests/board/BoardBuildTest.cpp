/*
 * Builds boards from level assets and from levels made in code, then checks what stands in the
 * cells: names, parents, positions, kinds, colours and changes that come after a delay. Tests
 * build through the fixture, which steps one frame so that the board builds itself, and read the
 * result through Piece and KindAt. KindAt answers PlayerType::Count for a cell without a piece, so
 * that value means empty here. The random seed, the level fields and the ABTestManager switches
 * act during the build, so they are set before it.
 */
#include <gtest/gtest.h>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardTurn.h"
#include "board/JokerBall.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "board/ConstantsGame.h"
#include "tests/board/BoardFixture.h"

using engine::Vector3;

namespace {
// Allows 1e-5 per axis, so float rounding in a computed position does not fail a test.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}
}  // namespace

class BoardBuildTest : public BoardFixture {};

TEST_F(BoardBuildTest, SevenByNineLayoutHasTheNamesAndPositionsOfItsTiles) {
  BuildAsset("Fixtures/board7x9");
  ASSERT_TRUE(board().boardGenerated());
  EXPECT_EQ(board().GridXSize(), 7);
  EXPECT_EQ(board().GridZSize(), 9);
  // Tile 0 is the top-left cell, tile 6 the top-right, tile 56 the bottom-left, tile 62 the bottom-right.
  EXPECT_EQ(KindAt(0, 8), PlayerType::PlayerRed);
  // Tiles are stored row by row from the top while z grows upwards, so tile i lands at x = i % 7,
  // z = 8 - i / 7. Tile 62 gives x = 6 and z = 8 - 8 = 0.
  EXPECT_EQ(KindAt(6, 8), PlayerType::PlayerGreen);
  EXPECT_EQ(KindAt(0, 0), PlayerType::PlayerPurple);
  EXPECT_EQ(KindAt(6, 0), PlayerType::PlayerYellow);
  EXPECT_EQ(KindAt(3, 4), PlayerType::PlayerBlue);

  struct Case {
    int x, z;
    const char* cell;
    const char* piece;
    Vector3 centre;
  };
  // The grid is centred on the origin with cells one unit apart, so a centre is (x - 3, 0, z - 4)
  // on a 7 x 9 board. Cell (3, 7) gives (0, 0, 3).
  for (const Case& c : {Case{0, 0, "BallContainer_00_00", "Ball_00_00", {-3, 0, -4}},
                        Case{6, 8, "BallContainer_06_08", "Ball_06_08", {3, 0, 4}},
                        Case{3, 7, "BallContainer_03_07", "Ball_03_07", {0, 0, 3}},
                        Case{6, 0, "BallContainer_06_00", "Ball_06_00", {3, 0, -4}}}) {
    SCOPED_TRACE(c.cell);
    engine::GameObject* cell = board().BallContainersArr().at(c.x, c.z).Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->name(), c.cell);
    ExpectNear(cell->transform().position(), c.centre);
    EXPECT_EQ(cell->transform().parent(), &board().ContainerGO()->transform());
    ContainerGrid* grid = board().ContainerGrids().at(c.x, c.z).Get();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GridX, c.x);
    EXPECT_EQ(grid->GridZ, c.z);
    BallManager* piece = Piece(c.x, c.z);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->gameObject()->name(), c.piece);
    EXPECT_EQ(piece->transform().parent(), &cell->transform());
    EXPECT_EQ(piece->GetGridPos(), (GridPos{c.x, c.z}));
  }
  // Past two digits (or below zero) the number is written as it is.
  EXPECT_EQ(GameBoardManager::GetBallName(123, -4), "Ball_123_-4");
  EXPECT_EQ(GameBoardManager::GetContainerName(10, 99), "BallContainer_10_99");
  EXPECT_EQ(board().ContainerGO()->name(), "Container");
  EXPECT_EQ(board().ContainerGO()->transform().parent(), &board().transform());
  // 7 x 9 = 63: one child per cell. Pieces hang under their cells, so they do not add to this
  // count.
  EXPECT_EQ(board().ContainerGO()->transform().childCount(), 63);
}

TEST_F(BoardBuildTest, ColourPiecesTakeTheColourOfTheirKind) {
  BuildAsset("Fixtures/board7x9");
  EXPECT_EQ(Piece(0, 8)->CurBallColor, PlayerColor::Red);
  EXPECT_EQ(Piece(6, 8)->CurBallColor, PlayerColor::Green);
  EXPECT_EQ(Piece(0, 0)->CurBallColor, PlayerColor::Purple);
  EXPECT_EQ(Piece(6, 0)->CurBallColor, PlayerColor::Yellow);
  EXPECT_EQ(Piece(1, 1)->CurBallColor, PlayerColor::Blue);
  EXPECT_TRUE(Piece(1, 1)->isColorBall);
  EXPECT_TRUE(Piece(1, 1)->CanBeLinked);
}

TEST_F(BoardBuildTest, EmptyTileLeavesItsCellEmptyAfterATwoTenthsPlaceholder) {
  BuildAsset("Fixtures/holes5x5");
  // Tile 0 (cell 0, 4) is Empty: a placeholder stands there until it goes 0.2 s later.
  ASSERT_NE(Piece(0, 4), nullptr);
  // The placeholder reads as an ordinary blue piece, so code that looks at the cell in this short
  // time finds a piece there.
  EXPECT_EQ(Piece(0, 4)->CurBallType, PlayerType::PlayerBlue);
  StepSeconds(0.2);
  // The extra frame leaves room for a removal that falls due right at the 0.2 s mark.
  Step(1);
  EXPECT_EQ(Piece(0, 4), nullptr);
  EXPECT_EQ(Piece(3, 2), nullptr);
  EXPECT_EQ(Piece(4, 0), nullptr);
  EXPECT_NE(Piece(1, 4), nullptr);
  // The grid cell outlives its placeholder and reports no ball, so it can be asked without
  // checking the piece first.
  EXPECT_EQ(board().ContainerGrids().at(0, 4)->GetBall(), nullptr);
}

TEST_F(BoardBuildTest, WallAndBeehiveTilesMarkTheirCells) {
  BuildAsset("Fixtures/holes5x5");
  ContainerGrid* wall = board().ContainerGrids().at(2, 4).Get();
  ContainerGrid* hive = board().ContainerGrids().at(1, 2).Get();
  ContainerGrid* plain = board().ContainerGrids().at(1, 1).Get();
  EXPECT_EQ(KindAt(2, 4), PlayerType::Wall);
  // A wall sets both flags while the beehive below sets staticCell alone, so staticCell must not
  // be taken to mean wall.
  EXPECT_TRUE(wall->wall && wall->staticCell);
  EXPECT_EQ(KindAt(1, 2), PlayerType::Beehive);
  EXPECT_TRUE(hive->staticCell);
  EXPECT_FALSE(hive->wall);
  EXPECT_FALSE(plain->wall || plain->staticCell);
}

TEST_F(BoardBuildTest, SecondBoxLookIsPlayedAsBox) {
  BuildAsset("Fixtures/holes5x5");
  EXPECT_EQ(KindAt(4, 4), PlayerType::Box);
  EXPECT_EQ(Piece(4, 4)->gameObject()->name(), "Ball_04_04");
}

TEST_F(BoardBuildTest, RandomTileNeverGivesAJoker) {
  // The colours are Joker and PlayerRed: every random tile becomes red.
  for (int seed : {0, 1, 2, 3, 4}) {
    // The seed must be set before the build, because the random tiles are drawn there. Several
    // seeds make it less likely that the test passes only because no draw hit the joker.
    engine::Random::InitState(seed);
    BuildAsset("Fixtures/holes5x5");
    for (int x = 0; x < 5; ++x) {
      for (int z = 0; z < 5; ++z) EXPECT_NE(KindAt(x, z), PlayerType::Joker) << x << "," << z;
    }
    EXPECT_EQ(KindAt(1, 3), PlayerType::PlayerRed);
    Restart();
  }
}

TEST_F(BoardBuildTest, SkippedJokerIsTraced) {
  // The trace needs a draw that lands on the joker, so the seed is fixed to keep the outcome the
  // same on each run.
  engine::Random::InitState(7);
  BuildAsset("Fixtures/holes5x5");
  EXPECT_TRUE(engine::Log::Contains("SKIP JOKER"));
}

TEST_F(BoardBuildTest, RandomLevelIgnoresItsLayoutAndJokerCap) {
  // Every tile asks for a wall and the cap is 2, yet all 6 x 6 = 36 cells get a joker, the one
  // available colour. The rule that a random tile skips jokers does not hold for a level marked
  // IsRandom.
  LevelInfo info = Uniform(6, 6, PlayerType::Wall, {PlayerType::Joker});
  info.IsRandom = true;
  info.maxJokersOnBoard = 2;
  Build(info);
  EXPECT_EQ(board().GetTypeCounterOnBoard(PlayerType::Joker), 36);
  EXPECT_EQ(board().GetTypeCounterOnBoard(PlayerType::Wall), 0);
}

TEST_F(BoardBuildTest, TilesMissingFromTheLayoutGiveNoPiece) {
  LevelInfo info = Uniform(3, 3, PlayerType::PlayerGreen);
  info.Tiles.resize(4);  // the top row and the first cell of the middle row
  Build(info);
  EXPECT_EQ(KindAt(0, 2), PlayerType::PlayerGreen);
  EXPECT_EQ(KindAt(2, 2), PlayerType::PlayerGreen);
  EXPECT_EQ(KindAt(0, 1), PlayerType::PlayerGreen);
  // Tile 4 would fill cell (1, 1) and tile 8 cell (2, 0). Both indexes lie past the four tiles
  // that are left, so these cells get no piece.
  EXPECT_EQ(KindAt(1, 1), PlayerType::Count);
  EXPECT_EQ(KindAt(2, 0), PlayerType::Count);
}

TEST_F(BoardBuildTest, JokerPieceCarriesItsOverlays) {
  LevelInfo info = Uniform(1, 1, PlayerType::Joker);
  Build(info);
  JokerBall* joker = Piece(0, 0)->GetComponent<JokerBall>();
  ASSERT_NE(joker, nullptr);
  joker->BallSelected(PlayerColor::Red);
  EXPECT_TRUE(joker->r->activeSelf());
  EXPECT_FALSE(joker->b->activeSelf());
  EXPECT_EQ(joker->curColor, PlayerColor::Red);
  // Unselecting hides the overlay but keeps curColor. Selecting with Original is what clears the
  // colour as well.
  joker->BallUnselect();
  EXPECT_FALSE(joker->r->activeSelf());
  EXPECT_EQ(joker->curColor, PlayerColor::Red);
  joker->BallSelected(PlayerColor::Original);
  for (auto* overlay : {&joker->b, &joker->r, &joker->g, &joker->p, &joker->y}) EXPECT_FALSE((*overlay)->activeSelf());
  EXPECT_EQ(joker->curColor, PlayerColor::Original);
}

TEST_F(BoardBuildTest, RefillPieceEntersAboveTheBoardAndSettlesInItsCell) {
  BuildAsset("Fixtures/random3x3");
  // The cell is emptied first, so the piece found after the spawn can only be the new one.
  Clear(1, 0);
  engine::GameObject* cell = board().BallContainersArr().at(1, 0).Get();
  // On a 3 x 3 board the cell's column is at x = 1 - 1 = 0 and the top row at z = 1, so the piece
  // enters at z = 2 although its own cell lies at z = -1.
  board().StartSpawnRandomBall(1, 0, cell, true, false, true);
  BallManager* piece = Piece(1, 0);
  ASSERT_NE(piece, nullptr);
  // One row above the top cell and one unit toward the viewer.
  ExpectNear(piece->transform().position(), {0, 1, 2});
  // The local position is measured from the parent cell, so zero means the piece has come to rest
  // on the cell's centre.
  StepSeconds(0.35);
  ExpectNear(piece->transform().localPosition(), {0, 0, 0});
}

TEST_F(BoardBuildTest, FirstPassStartsAQuarterSecondAfterTheBuild) {
  BuildAsset("Fixtures/random3x3");
  // Touches are stopped by hand so that the last check proves the pass allows them again. Without
  // this the flag could have been false all along.
  board().Turn()->StopTouches();
  // The two waits enclose the start at 0.25 s: nothing is logged after 0.2 s, and the line is
  // there after 0.3 s. The searched text has to match the log line letter for letter.
  StepSeconds(0.2);
  EXPECT_FALSE(engine::Log::Contains("End Turn Sequnce starts"));
  StepSeconds(0.1);
  EXPECT_TRUE(engine::Log::Contains("End Turn Sequnce starts"));
  EXPECT_FALSE(board().Turn()->State().stopTouches);
}

TEST_F(BoardBuildTest, BoardWithoutLevelLogsAndBuildsNothing) {
  // The component is created without BoardScene, so there is no level to read. The fixture's own
  // board pointer stays null in this test, which is why the check below goes through Instance().
  engine::GameObject::Create("GameBoardManager")->AddComponent<GameBoardManager>();
  Step(1);
  EXPECT_TRUE(engine::Log::Contains("no LevelGoal"));
  EXPECT_EQ(GameBoardManager::Instance()->BallMgrsArr().width(), 0);
}

TEST_F(BoardBuildTest, ColumnListsFollowTheMechanicsSwitch) {
  BuildAsset("Fixtures/random3x3");
  EXPECT_EQ(board().columnArrangeDelay().size(), 3u);
  EXPECT_EQ(board().columnEmptyCells().size(), 3u);
  Restart();
  // The switch is set before the second build because the lists get their size while the board is
  // created.
  ABTestManager::GamePlayMechanics.NewMechanicsSequence = false;
  BuildAsset("Fixtures/random3x3");
  EXPECT_TRUE(board().columnArrangeDelay().empty());
}

TEST_F(BoardBuildTest, CreationSetsTheChainMeterLength) {
  // The build copies this setting into ConstantsGame::perfectValue, so it has to be in place
  // first. A later change would not be seen by this check.
  ABTestManager::GamePlayConfig.RocketTrigger = 12;
  BuildAsset("Fixtures/random3x3");
  EXPECT_EQ(ConstantsGame::perfectValue, 12);
}
