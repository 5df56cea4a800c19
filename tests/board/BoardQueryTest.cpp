/*
 * Checks what the board answers about its pieces, namely neighbours, links, counts and names, and
 * how single pieces show their state. Most tests build a board of one kind and then swap or empty
 * single cells through Place and Clear before they ask. The order of a neighbour list is part of
 * the expected result, and so is the order of the two pieces given to CanBeLinked. The animation
 * tests at the end sample the piece frame by frame and keep the largest value, then check that it
 * returns to rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "board/JokerBall.h"
#include "engine/storage/Prefs.h"
#include "tests/board/BoardFixture.h"

namespace {
// Turns pieces into grid positions in the same order, so a test can compare a list with plain
// coordinates. Entries must not be null, because each one is dereferenced.
std::vector<GridPos> Positions(const std::vector<BallManager*>& pieces) {
  std::vector<GridPos> out;
  for (const BallManager* p : pieces) out.push_back(p->GetGridPos());
  return out;
}
// The same for cells. As an overload it lets the checks read alike for both kinds of result.
std::vector<GridPos> Positions(const std::vector<ContainerGrid*>& cells) {
  std::vector<GridPos> out;
  for (const ContainerGrid* c : cells) out.push_back({c->GridX, c->GridZ});
  return out;
}
}  // namespace

// Lets googletest print positions as (x,z) when a comparison fails. It stays outside the unnamed
// namespace because googletest finds it by argument-dependent lookup, through the namespace of
// GridPos.
std::ostream& operator<<(std::ostream& os, const GridPos& p) { return os << "(" << p.x << "," << p.z << ")"; }

class BoardQueryTest : public BoardFixture {};

TEST_F(BoardQueryTest, NeighbourQueriesKeepTheirOrderAndSkipEdgesAndHoles) {
  Build(Uniform(3, 3, PlayerType::PlayerBlue));
  struct Case {
    int x, z;
    // The order is left, right, down, up. The eight-way list continues with up-left, up-right,
    // down-left, down-right, and entries beyond the edge drop out without changing the order of
    // the rest. Cell (0, 0) keeps right and up, then up-right.
    std::vector<GridPos> four, eight;
  };
  for (const Case& c : {
           Case{1, 1, {{0, 1}, {2, 1}, {1, 0}, {1, 2}}, {{0, 1}, {2, 1}, {1, 0}, {1, 2}, {0, 2}, {2, 2}, {0, 0}, {2, 0}}},
           Case{0, 0, {{1, 0}, {0, 1}}, {{1, 0}, {0, 1}, {1, 1}}},
           Case{2, 2, {{1, 2}, {2, 1}}, {{1, 2}, {2, 1}, {1, 1}}},
           Case{2, 0, {{1, 0}, {2, 1}}, {{1, 0}, {2, 1}, {1, 1}}},
       }) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.z);
    EXPECT_EQ(Positions(board().GetFourNaighbours(c.x, c.z)), c.four);
    EXPECT_EQ(Positions(board().GetEightNaighbours(c.x, c.z)), c.eight);
    // Each query exists for coordinates, for a piece and for a cell. On a full board all three
    // must give the same list.
    EXPECT_EQ(Positions(board().GetFourNaighbours(Piece(c.x, c.z))), c.four);
    EXPECT_EQ(Positions(board().GetEightNaighbours(Piece(c.x, c.z))), c.eight);
    ContainerGrid* cell = board().ContainerGrids().at(c.x, c.z).Get();
    EXPECT_EQ(Positions(board().GetFourNaighbours(cell)), c.four);
    EXPECT_EQ(Positions(board().GetEightNaighbours(cell)), c.eight);
  }
  // An empty cell is skipped among pieces but not among cells.
  Clear(1, 0);
  // The cell below the centre is empty now, so the list has three pieces, while the cell query in
  // the next check still returns all four cells.
  EXPECT_EQ(Positions(board().GetFourNaighbours(1, 1)), (std::vector<GridPos>{{0, 1}, {2, 1}, {1, 2}}));
  EXPECT_EQ(board().GetFourNaighbours(board().ContainerGrids().at(1, 1).Get()).size(), 4u);
  // The cast picks the piece overload. A bare nullptr would fit the cell overload just as well and
  // would not compile.
  EXPECT_TRUE(board().GetFourNaighbours(static_cast<const BallManager*>(nullptr)).empty());
}

TEST_F(BoardQueryTest, NeighbourInDirection) {
  Build(Uniform(3, 3, PlayerType::PlayerBlue));
  BallManager* centre = Piece(1, 1);
  // Up means z + 1 and right means x + 1, the same axes as in the grid positions.
  EXPECT_EQ(board().GetNaighbourInDirection(centre, PlayerDirection::Up), Piece(1, 2));
  EXPECT_EQ(board().GetNaighbourInDirection(centre, PlayerDirection::Down), Piece(1, 0));
  EXPECT_EQ(board().GetNaighbourInDirection(centre, PlayerDirection::Left), Piece(0, 1));
  EXPECT_EQ(board().GetNaighbourInDirection(centre, PlayerDirection::Right), Piece(2, 1));
  // Original is no direction and 9 is not one of the four either. Both must give null instead of
  // some neighbour.
  EXPECT_EQ(board().GetNaighbourInDirection(centre, PlayerDirection::Original), nullptr);
  EXPECT_EQ(board().GetNaighbourInDirection(centre, static_cast<PlayerDirection>(9)), nullptr);
  EXPECT_EQ(board().GetNaighbourInDirection(Piece(0, 0), PlayerDirection::Left), nullptr);
  EXPECT_EQ(board().GetNaighbourInDirection(Piece(2, 2), PlayerDirection::Up), nullptr);
  Clear(1, 2);
  // A hole gives the same null as the edge of the board, so a caller cannot tell the two apart
  // from this result.
  EXPECT_EQ(board().GetNaighbourInDirection(centre, PlayerDirection::Up), nullptr);
}

TEST_F(BoardQueryTest, OneCellBoardHasNoNeighbours) {
  Build(Uniform(1, 1, PlayerType::PlayerRed));
  BallManager* only = Piece(0, 0);
  ASSERT_NE(only, nullptr);
  EXPECT_TRUE(board().GetFourNaighbours(0, 0).empty());
  EXPECT_TRUE(board().GetEightNaighbours(only).empty());
  EXPECT_TRUE(board().GetEightNaighbours(board().ContainerGrids().at(0, 0).Get()).empty());
  for (PlayerDirection d : {PlayerDirection::Up, PlayerDirection::Down, PlayerDirection::Left, PlayerDirection::Right}) {
    EXPECT_EQ(board().GetNaighbourInDirection(only, d), nullptr);
  }
}

TEST_F(BoardQueryTest, CountsAndNames) {
  Build(Uniform(4, 2, PlayerType::PlayerBlue));
  // Box2 turns into Box when the piece is created. Two boxes are therefore counted below, and none
  // of kind Box2.
  Place(PlayerType::Box2, 0, 0);
  Place(PlayerType::Box, 1, 0);
  Place(PlayerType::Joker, 2, 1);
  EXPECT_EQ(board().GetTypeCounterOnBoard(PlayerType::Box), 2);
  EXPECT_EQ(board().GetTypeCounterOnBoard(PlayerType::Box2), 0);
  EXPECT_EQ(board().GetTypeCounterOnBoard(PlayerType::Joker), 1);
  // 4 x 2 = 8 pieces less the three replaced ones leaves 5.
  EXPECT_EQ(board().GetTypeCounterOnBoard(PlayerType::PlayerBlue), 5);
  EXPECT_EQ(GameBoardManager::GetBallName(3, 7), "Ball_03_07");
  EXPECT_EQ(GameBoardManager::GetBallName(12, 0), "Ball_12_00");
  EXPECT_EQ(GameBoardManager::GetContainerName(3, 7), "BallContainer_03_07");
}

TEST_F(BoardQueryTest, PieceNeighbourTestIncludesItselfAndDiagonals) {
  Build(Uniform(3, 3, PlayerType::PlayerBlue));
  BallManager* c = Piece(1, 1);
  // A piece counts as its own neighbour, so a caller that needs two different pieces has to
  // compare them itself. Otherwise the two may differ by at most 1 on each axis: (0, 0) and (2, 0)
  // differ by 2 and fail.
  EXPECT_TRUE(c->IsNeighbor(c));
  EXPECT_TRUE(c->IsNeighbor(Piece(0, 0)));
  EXPECT_TRUE(Piece(0, 0)->IsNeighbor(Piece(1, 0)));
  EXPECT_FALSE(Piece(0, 0)->IsNeighbor(Piece(2, 0)));
  EXPECT_FALSE(Piece(0, 0)->IsNeighbor(Piece(0, 2)));
  EXPECT_FALSE(c->IsNeighbor(nullptr));
}

// One row of the link table. Source and target are not interchangeable: a blue piece may link to a
// red sheep, but a red sheep may not link to a blue piece.
struct LinkCase {
  const char* name;
  PlayerType source;
  PlayerColor sourceColor;  // Original keeps the template's colour for colour kinds
  PlayerType target;
  PlayerColor targetColor;
  bool expected;
};

// Separate from BoardQueryTest because a suite with parameters cannot hold TEST_F tests as well.
class CanBeLinkedTest : public BoardFixture, public ::testing::WithParamInterface<LinkCase> {};

namespace {
// A joker's colour is its overlay colour; every other kind carries the colour itself.
void Colour(BallManager* piece, PlayerColor color) {
  // The joker's overlay colour is written even when it is Original, which makes it a plain joker.
  if (piece->CurBallType == PlayerType::Joker) {
    piece->GetComponent<JokerBall>()->curColor = color;
  } else if (color != PlayerColor::Original || !IsColorKind(piece->CurBallType)) {
    // Colour kinds skip Original, so a PlayerRed stays red. Other kinds take it: a sheep given
    // Original really has no colour, whatever it got when it was created.
    piece->CurBallColor = color;
  }
}
}  // namespace

TEST_P(CanBeLinkedTest, FollowsTheLinkTable) {
  const LinkCase& c = GetParam();
  // Two cells side by side are enough. Both blue pieces are replaced, so only the row's own kinds
  // and colours matter.
  Build(Uniform(2, 1, PlayerType::PlayerBlue));
  BallManager* source = Place(c.source, 0, 0);
  BallManager* target = Place(c.target, 1, 0);
  ASSERT_NE(source, nullptr);
  ASSERT_NE(target, nullptr);
  // Colours come after both pieces are placed, because creation gives a piece its own colour
  // first.
  Colour(source, c.sourceColor);
  Colour(target, c.targetColor);
  EXPECT_EQ(board().CanBeLinked(source, target), c.expected);
}

using PT = PlayerType;
using PC = PlayerColor;
// The colour of the source decides most rows. A plain joker links neither to red nor to another
// joker, but a red one links to both. A few targets are more open: a sheep is accepted by a piece
// of another colour, and a rocket by a red piece. Box, owl and clover refuse even where the colour
// matches or is not set. A new rule needs rows for both directions, since one does not follow from
// the other.
INSTANTIATE_TEST_SUITE_P(
    Table, CanBeLinkedTest,
    ::testing::Values(
        LinkCase{"RedRed", PT::PlayerRed, PC::Original, PT::PlayerRed, PC::Original, true},
        LinkCase{"RedBlue", PT::PlayerRed, PC::Original, PT::PlayerBlue, PC::Original, false},
        LinkCase{"RedBox", PT::PlayerRed, PC::Original, PT::Box, PC::Original, false},
        LinkCase{"BoxRed", PT::Box, PC::Original, PT::PlayerRed, PC::Original, false},
        LinkCase{"RedOwl", PT::PlayerRed, PC::Original, PT::Owl, PC::Red, false},
        LinkCase{"RedCloverOfRed", PT::PlayerRed, PC::Original, PT::Clover, PC::Red, false},
        LinkCase{"PlainJokerRed", PT::Joker, PC::Original, PT::PlayerRed, PC::Original, false},
        LinkCase{"RedJokerRed", PT::Joker, PC::Red, PT::PlayerRed, PC::Original, true},
        LinkCase{"RedJokerBlue", PT::Joker, PC::Red, PT::PlayerBlue, PC::Original, false},
        LinkCase{"PlainJokerJoker", PT::Joker, PC::Original, PT::Joker, PC::Original, false},
        LinkCase{"RedJokerJoker", PT::Joker, PC::Red, PT::Joker, PC::Original, true},
        LinkCase{"RedJoker", PT::PlayerRed, PC::Original, PT::Joker, PC::Original, true},
        LinkCase{"PaintBallJoker", PT::PaintBall, PC::Blue, PT::Joker, PC::Original, true},
        LinkCase{"PlainSheepBlue", PT::Sheep, PC::Original, PT::PlayerBlue, PC::Original, true},
        LinkCase{"RedSheepRed", PT::Sheep, PC::Red, PT::PlayerRed, PC::Original, true},
        LinkCase{"RedSheepBlue", PT::Sheep, PC::Red, PT::PlayerBlue, PC::Original, false},
        LinkCase{"RedSheepBlueSheep", PT::Sheep, PC::Red, PT::Sheep, PC::Blue, true},
        LinkCase{"RedSheepRocket", PT::Sheep, PC::Red, PT::RocketItem, PC::Original, true},
        LinkCase{"BlueSheep", PT::PlayerBlue, PC::Original, PT::Sheep, PC::Red, true},
        LinkCase{"PlainJokerSheep", PT::Joker, PC::Original, PT::Sheep, PC::Original, true},
        LinkCase{"RedFlyingBoomRed", PT::FlyingBoom, PC::Red, PT::PlayerRed, PC::Original, true},
        LinkCase{"PlainFlyingBoomRed", PT::FlyingBoom, PC::Original, PT::PlayerRed, PC::Original, false},
        LinkCase{"RedRocket", PT::PlayerRed, PC::Original, PT::RocketItem, PC::Original, true},
        LinkCase{"PlainRocketFlyingBoom", PT::RocketItem, PC::Original, PT::FlyingBoom, PC::Original, false},
        LinkCase{"RedRocketFlyingBoom", PT::RocketItem, PC::Red, PT::FlyingBoom, PC::Original, true},
        LinkCase{"RedPaintBallRed", PT::PaintBall, PC::Red, PT::PlayerRed, PC::Original, true},
        LinkCase{"RedPaintBallBlue", PT::PaintBall, PC::Red, PT::PlayerBlue, PC::Original, false},
        LinkCase{"RedRedPaintBall", PT::PlayerRed, PC::Original, PT::PaintBall, PC::Red, true},
        LinkCase{"RedPaintBallBluePaintBall", PT::PaintBall, PC::Red, PT::PaintBall, PC::Blue, false},
        LinkCase{"BlueColorClearBlue", PT::ColorClearItem, PC::Blue, PT::PlayerBlue, PC::Original, true},
        LinkCase{"BlueColorClearRed", PT::ColorClearItem, PC::Blue, PT::PlayerRed, PC::Original, false},
        LinkCase{"GreenDollGreen", PT::Doll, PC::Green, PT::PlayerGreen, PC::Original, true},
        LinkCase{"GreenDollRed", PT::Doll, PC::Green, PT::PlayerRed, PC::Original, false}),
    [](const ::testing::TestParamInfo<LinkCase>& p) { return std::string(p.param.name); });

TEST_F(BoardQueryTest, NoPieceIsNeverLinkable) {
  Build(Uniform(1, 1, PlayerType::PlayerRed));
  // A missing piece on either side gives false, so callers may pass the result of a lookup that
  // found nothing.
  EXPECT_FALSE(board().CanBeLinked(nullptr, Piece(0, 0)));
  EXPECT_FALSE(board().CanBeLinked(Piece(0, 0), nullptr));
}

TEST_F(BoardQueryTest, ValueAmountNeverGoesBelowZero) {
  Build(Uniform(1, 1, PlayerType::PaintBall));
  BallManager* ball = Piece(0, 0);
  ball->ChangeValueAmount(5);
  EXPECT_EQ(ball->ballValueAmountText, "5");
  // The call sets the amount and does not add to it: adding would leave 5 - 3 = 2, but -3 is
  // raised to 0. The text is updated in the same call.
  ball->ChangeValueAmount(-3);
  EXPECT_EQ(ball->ballValueAmount, 0);
  EXPECT_EQ(ball->ballValueAmountText, "0");
}

TEST_F(BoardQueryTest, ColourBlindGlyphFollowsThePreferenceAndTheColour) {
  Build(Uniform(2, 1, PlayerType::PlayerPurple));
  BallManager* ball = Piece(0, 0);
  ASSERT_TRUE(ball->GetColorblindGlyph());
  // The glyph object exists while the preference is off. It is merely inactive, so turning the
  // preference on needs no new piece.
  EXPECT_FALSE(ball->GetColorblindGlyph()->activeSelf());
  engine::Prefs::SetInt("COLORBLIND_ON", 1);
  // A changed preference reaches the pieces through this refresh. The pieces themselves are kept,
  // so the pointer taken earlier is still used afterwards.
  board().RefreshBoard();
  EXPECT_TRUE(ball->GetColorblindGlyph()->activeSelf());
  EXPECT_EQ(ball->GetGlyphSprite(), "glyph_purple_diamond");
  // Original has no glyph, so it is hidden although the preference is still on. The field is
  // written directly, and the update is then requested by hand.
  ball->CurBallColor = PlayerColor::Original;
  ball->UpdateBallToColorBlindMode();
  EXPECT_FALSE(ball->GetColorblindGlyph()->activeSelf());
  engine::Prefs::SetInt("COLORBLIND_ON", 0);
  board().RefreshBoard();
  EXPECT_FALSE(Piece(1, 0)->GetColorblindGlyph()->activeSelf());
}

TEST_F(BoardQueryTest, VisualLayerShowsOneImage) {
  Build(Uniform(1, 1, PlayerType::Tube));
  BallManager* tube = Piece(0, 0);
  // This has to stop the test on failure, because the checks below index all three images.
  ASSERT_EQ(tube->layersImages.size(), 3u);
  // Layers count from 0, so 1 shows the middle image and hides the ones on both sides.
  tube->SwitchVisualLayer(1);
  EXPECT_FALSE(tube->layersImages[0]->activeSelf());
  EXPECT_TRUE(tube->layersImages[1]->activeSelf());
  EXPECT_FALSE(tube->layersImages[2]->activeSelf());
  EXPECT_TRUE(tube->isStuck);
}

TEST_F(BoardQueryTest, LinkColourDefaultsToTheDisplayColourWhenThePieceStarts) {
  Build(Uniform(1, 1, PlayerType::PlayerRed));
  // The link colour is filled in when the piece starts, so one more frame is stepped after the
  // build before it is read.
  Step(1);
  BallManager* ball = Piece(0, 0);
  EXPECT_EQ(ball->link_Color, ball->GetBallColor());
}

TEST_F(BoardQueryTest, WiggleTurnsThePieceAndSetsItStraightAfterASecond) {
  Build(Uniform(2, 1, PlayerType::Box));
  BallManager* box = Piece(0, 0);
  box->Wiggle();
  float widest = 0;
  // The angle is sampled once per frame and the largest is kept. A frame need not fall exactly on
  // the peak, hence the tolerance of one degree around 5.
  for (int frame = 0; frame < 30; ++frame) {
    Step(1);
    widest = std::max(widest, engine::Quaternion::Angle(box->transform().localRotation(), engine::Quaternion::Identity()));
  }
  EXPECT_NEAR(widest, 5.f, 1.f);
  // The wiggle must end by itself and leave no tilt, since nothing in the test stops it.
  StepSeconds(0.6);
  EXPECT_EQ(box->transform().localRotation(), engine::Quaternion::Identity());
}

TEST_F(BoardQueryTest, ShakePulsesBetweenOneAndATwelfthMoreUntilTurnedOff) {
  Build(Uniform(1, 1, PlayerType::PlayerRed));
  BallManager* ball = Piece(0, 0);
  ball->DoShakeAnim(true);
  float biggest = 0;
  // The frames have to cover at least one peak of the pulse, where the scale reaches 1.2 times the
  // normal size.
  for (int frame = 0; frame < 30; ++frame) {
    Step(1);
    biggest = std::max(biggest, ball->transform().localScale().x);
  }
  EXPECT_NEAR(biggest, 1.2f, 0.01f);
  // The pulse goes on until it is turned off. The piece may be at any size at that moment, so it
  // gets 0.15 s to return to a scale of 1.
  ball->DoShakeAnim(false);
  StepSeconds(0.15);
  EXPECT_NEAR(ball->transform().localScale().x, 1.f, 1e-4f);
}
