#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardBlast.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardTouch.h"
#include "board/GameBoardTurn.h"
#include "data/ABTestManager.h"
#include "engine/util/Random.h"
#include "tests/board/RecordingElements.h"
#include "tests/board/TurnFixture.h"

namespace {

// Three reds along the bottom row; everything refills blue.
// A 2 x 2 red square in the bottom-left corner, four more reds around; refills are green.
const std::vector<std::string> kLoopBoard = {
    "RBRB",
    "BGBR",
    "RRBB",
    "RRGR",
};

const std::vector<std::string> kFiveByFive = {
    "BGYPB",
    "PYBGY",
    "YBGYP",
    "GPYBG",
    "RRRGY",
};

std::vector<std::string> Lines(const std::string& prefix) { return Journal::With(prefix); }

}  // namespace

class LinkResolutionTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    Journal::Clear();
    engine::Random::InitState(7);
  }
  GameBoardManager* BuildRecorded(const LevelInfo& info) {
    BuildSettled(info, RecordFromStart);
    Journal::Clear();
    return &board();
  }
};

// The timeline of one three-piece turn, at 200 frames a second so that every delay is a whole
// number of frames. T0 is the frame that resolves the link (the one after FinalizeBlast is set,
// 0.15 s after the release). Each hit lands at T0 + 0.075 i; in the newer sequence a column with
// a hole waits 0.3 + 0.035 x 3 = 0.405 s from the frame after its hole (the link's first removal
// comes at the end of T0's frame), falls and refills, and settles 0.31 s later; the sequence
// starts at T0 + 0.15 + 0.3 + 0.35 = T0 + 0.8, polls the board every 0.05 s until the last
// column settles (T0 + 0.87, seen at T0 + 0.9), runs every phase at once, gives touch back and
// decides 0.25 s later: T0 + 1.15.
TEST_F(LinkResolutionTest, ThreeRedsAlongTheBottomRowPlayOneTimedTurn) {
  LevelInfo info = Drawn(kFiveByFive, {PlayerType::PlayerBlue}, 5);
  info.r_Balls = 3;
  BuildRecorded(info);
  ASSERT_EQ(State(), GameState::InGame);

  Drag({{0, 0}, {1, 0}, {2, 0}});
  double release = Now();
  EXPECT_EQ(goal().levelData.moves, 4);
  EXPECT_EQ(goal().movesUsed, 1);
  EXPECT_FALSE(board().Turn()->State().IsInputEnabled);

  double t0 = TimeWhen([&] { return board().Turn()->State().turnEnded; });
  EXPECT_NEAR(t0 - release, 0.155, 1e-9);
  double sequence = TimeWhen([&] { return board().Turn()->SequencesStarted() == 2; });
  double won = TimeWhen([&] { return State() == GameState::LevelComplete; });

  EXPECT_EQ(goal().levelData[GoalId::r_Balls], 0);
  auto ms = [&](double seconds) { return std::to_string(static_cast<long>((t0 + seconds) * 1000 + 0.5)); };
  EXPECT_EQ(Lines("Ice.RemoveIce"), (std::vector<std::string>{"Ice.RemoveIce 0,0", "Ice.RemoveIce 1,0",
                                                                "Ice.RemoveIce 2,0"}));
  // The hits: the journal of cell reactions carries no time, the landings do (below); the
  // removals are timed through the goal counter instead.
  EXPECT_NEAR(sequence - t0, 0.8, 1e-9);
  EXPECT_NEAR(won - t0, 1.15, 1e-9);
  EXPECT_EQ(Lines("Owl.ReachedPoint"),
            (std::vector<std::string>{
                "Owl.ReachedPoint 0,0 @" + ms(0.41), "Owl.ReachedPoint 0,1 @" + ms(0.41),
                "Owl.ReachedPoint 0,2 @" + ms(0.41), "Owl.ReachedPoint 0,3 @" + ms(0.41),
                "Owl.ReachedPoint 0,4 @" + ms(0.41),  // the refill
                "Owl.ReachedPoint 1,0 @" + ms(0.485), "Owl.ReachedPoint 1,1 @" + ms(0.485),
                "Owl.ReachedPoint 1,2 @" + ms(0.485), "Owl.ReachedPoint 1,3 @" + ms(0.485),
                "Owl.ReachedPoint 1,4 @" + ms(0.485), "Owl.ReachedPoint 2,0 @" + ms(0.56),
                "Owl.ReachedPoint 2,1 @" + ms(0.56), "Owl.ReachedPoint 2,2 @" + ms(0.56),
                "Owl.ReachedPoint 2,3 @" + ms(0.56), "Owl.ReachedPoint 2,4 @" + ms(0.56)}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        "BBBPB",
                        "BGYGY",
                        "PYBYP",
                        "YBGBG",
                        "GPYGY",
                    }));
  EXPECT_FALSE(board().Turn()->State().stopTouches);
  EXPECT_FALSE(board().Turn()->State().stopArrang);
  EXPECT_FALSE(board().Blast()->Link().linkDestruction);
}

TEST_F(LinkResolutionTest, HitsLandAtZeroThenEverySeventyFiveThousandths) {
  LevelInfo info = Drawn(kFiveByFive, {PlayerType::PlayerBlue}, 5);
  info.r_Balls = 10;
  BuildRecorded(info);
  Drag({{0, 0}, {1, 0}, {2, 0}});
  double t0 = TimeWhen([&] { return board().Turn()->State().turnEnded; });
  std::vector<double> hits;
  for (int left = 9; left >= 7; --left) hits.push_back(TimeWhen([&] { return goal().levelData[GoalId::r_Balls] == left; }));
  ASSERT_EQ(hits.size(), 3u);
  // The first removal comes at the end of T0's own frame, after the resolution has finished.
  EXPECT_NEAR(hits[0] - t0, 0, 1e-9);
  EXPECT_NEAR(hits[1] - t0, 0.075, 1e-9);
  EXPECT_NEAR(hits[2] - t0, 0.15, 1e-9);
}

TEST_F(LinkResolutionTest, LastMoveWithoutTheGoalIsLostAtTheSameTime) {
  LevelInfo info = Drawn(kFiveByFive, {PlayerType::PlayerBlue}, 1);
  info.r_Balls = 4;
  BuildRecorded(info);
  Drag({{0, 0}, {1, 0}, {2, 0}});
  double t0 = TimeWhen([&] { return board().Turn()->State().turnEnded; });
  double lost = TimeWhen([&] { return State() == GameState::LevelFailed; });
  EXPECT_NEAR(lost - t0, 1.15, 1e-9);
  EXPECT_EQ(goal().levelData.moves, 0);
  EXPECT_EQ(goal().levelData[GoalId::r_Balls], 1);
}

TEST_F(LinkResolutionTest, OlderSequenceReleasesGravityAtT0PlusFortyFiveAndDecidesAfterTheRefill) {
  ABTestManager::GamePlayMechanics.NewMechanicsSequence = false;
  LevelInfo info = Drawn(kFiveByFive, {PlayerType::PlayerBlue}, 5);
  info.r_Balls = 3;
  BuildRecorded(info);
  Drag({{0, 0}, {1, 0}, {2, 0}});
  double t0 = TimeWhen([&] { return board().Turn()->State().turnEnded; });
  double released = TimeWhen([&] { return !board().Turn()->State().stopArrang; });
  double won = TimeWhen([&] { return State() == GameState::LevelComplete; });
  EXPECT_NEAR(released - t0, 0.45, 1e-9);
  // Every column falls on the first frame gravity may run; the sequence (started at T0 + 0.5)
  // waits for the board to stop filling (T0 + 0.455 + 0.31), one more frame, and decides.
  std::vector<std::string> landings = Lines("Owl.ReachedPoint");
  ASSERT_EQ(landings.size(), 15u);
  for (const std::string& l : landings) EXPECT_NE(l.find("@" + std::to_string(static_cast<long>((t0 + 0.455) * 1000 + 0.5))), std::string::npos) << l;
  EXPECT_NEAR(won - t0, 0.805 + 0.25, 1e-9);
  EXPECT_EQ(Rows()[4], "GPYGY");
}

TEST_F(LinkResolutionTest, ClosedTwoByTwoLoopHasFiveEntriesAndClearsItsColour) {
  LevelInfo info = Drawn(kLoopBoard, {PlayerType::PlayerGreen}, 5);
  info.r_Balls = 20;
  BuildRecorded(info);
  Drag({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, false);
  EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), 5u);
  EXPECT_TRUE(board().Blast()->Link().isSquareSelected);
  EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.back().Get(), board().Blast()->Link().TouchedBallMgrsList.front().Get());
  // Moving on adds nothing while the loop is closed.
  engine::Input::TouchMove(ScreenAt(0, 2));
  Step(1);
  EXPECT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), 5u);
  Release({0, 0});
  ASSERT_TRUE(Settle());
  // Four linked reds and the four other reds of the board; the refills are green.
  EXPECT_EQ(goal().levelData[GoalId::r_Balls], 12);
  EXPECT_EQ(board().GetTypeCounterOnBoard(PlayerType::PlayerRed), 0);
  EXPECT_EQ(board().GetTypeCounterOnBoard(PlayerType::PlayerBlue), 6);
  EXPECT_EQ(board().DebugBlitzCollected(), 8);
}

TEST_F(LinkResolutionTest, ShortLinkSpendsNoMoveAndDropsTheLink) {
  LevelInfo info = Drawn(kFiveByFive, {PlayerType::PlayerBlue}, 5);
  info.r_Balls = 3;
  BuildRecorded(info);
  Drag({{0, 0}, {1, 0}});
  EXPECT_EQ(goal().levelData.moves, 5);
  EXPECT_TRUE(board().Blast()->Link().TouchedBallMgrsList.empty());
  StepSeconds(1);
  EXPECT_EQ(KindAt(0, 0), PlayerType::PlayerRed);
  EXPECT_FALSE(board().Turn()->State().stopTouches);
}

// Faults that must not reach players, in their sound form.

TEST_F(LinkResolutionTest, LinkRefusedByATutorialCostsNoMoveAndLeavesNothingHeld) {
  LevelInfo info = Drawn(kFiveByFive, {PlayerType::PlayerBlue}, 5);
  info.r_Balls = 3;
  BuildRecorded(info);
  board().Blast()->StartTutorial();
  board().Blast()->AskForSquare();
  Drag({{0, 0}, {1, 0}, {2, 0}});
  StepSeconds(0.5);
  EXPECT_EQ(goal().levelData.moves, 5);
  EXPECT_EQ(goal().levelData[GoalId::r_Balls], 3);
  EXPECT_FALSE(board().Turn()->State().stopTouches);
  EXPECT_FALSE(board().Turn()->State().stopArrang);
  EXPECT_FALSE(board().Turn()->State().turnEnded);
  EXPECT_FALSE(board().Blast()->Link().linkDestruction);
  EXPECT_TRUE(board().Turn()->State().IsInputEnabled);
  EXPECT_TRUE(board().Blast()->Link().TouchedBallMgrsList.empty());
  // The board still plays once the tutorial is over.
  board().Blast()->EndTutorial();
  Drag({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(goal().levelData.moves, 4);
}

TEST_F(LinkResolutionTest, TutorialHoldMetAtResolutionReleasesEverything) {
  LevelInfo info = Drawn(kFiveByFive, {PlayerType::PlayerBlue}, 5);
  info.r_Balls = 3;
  BuildRecorded(info);
  Drag({{0, 0}, {1, 0}, {2, 0}});
  // The tutorial starts between the release and the resolution.
  board().Blast()->StartTutorial();
  board().Blast()->AskForThree();
  StepSeconds(0.5);
  EXPECT_FALSE(board().Turn()->State().stopTouches);
  EXPECT_FALSE(board().Turn()->State().stopArrang);
  EXPECT_FALSE(board().Turn()->State().turnEnded);
  EXPECT_FALSE(board().Blast()->Link().linkDestruction);
  EXPECT_TRUE(board().Turn()->State().IsInputEnabled);
}

// A red bottom row under two rows that link nothing; refills are red.
const std::vector<std::string> kRedRow = {
    "BGBGBGB",
    "GBGBGBG",
    "RRRRRRR",
};

// A bomb that goes off in the middle of a link being drawn leaves four reds that no longer
// touch one another: the link is cut when the bomb holds the board, and the finger kept down
// through the hold plays nothing when it lets go.
TEST_F(LinkResolutionTest, LinkBeingDrawnIsCutWhenABombHoldsTheBoard) {
  ABTestManager::DotsConfig.Boom1Ball = false;  // the bomb takes its 3 x 3 block
  LevelInfo info = Drawn(kRedRow, {PlayerType::PlayerRed}, 5);
  info.r_Balls = 99;
  BuildRecorded(info);
  GameBoardTouch& touch = *board().GBLayer()->Touch();
  Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, false);
  ASSERT_EQ(board().Blast()->Link().TouchedBallMgrsList.size(), 7u);
  board().Blast()->SetFirstBall(Piece(3, 1));
  board().GBLayer()->Boosters()->AddBomb(false, false, false);
  Step(1);
  EXPECT_TRUE(board().Blast()->Link().TouchedBallMgrsList.empty());
  EXPECT_FALSE(touch.IsTouchDown) << "no marker runs to the finger";
  // The finger stays down through the bomb and moves on once touch is back.
  ASSERT_TRUE(app().StepUntil([&] { return !board().Turn()->State().stopTouches && board().Turn()->SequencesFinished() == board().Turn()->SequencesStarted(); }, 5));
  engine::Input::TouchMove(ScreenAt(5, 0));
  Step(1);
  EXPECT_TRUE(board().Blast()->Link().TouchedBallMgrsList.empty()) << "only a new touch starts a link";
  Release({5, 0});
  StepSeconds(1);
  EXPECT_EQ(goal().levelData.moves, 5);
  EXPECT_EQ(goal().levelData[GoalId::r_Balls], 99 - 3) << "the three reds of the bomb's block only";
  // A new touch links again.
  ASSERT_TRUE(Settle());
  Drag({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(goal().levelData.moves, 4);
}

// However the pieces left a link, one whose entries no longer neighbour one another is not
// played: the release spends nothing.
TEST_F(LinkResolutionTest, ReleasedLinkWithAGapSpendsNoMove) {
  LevelInfo info = Drawn(kRedRow, {PlayerType::PlayerBlue}, 5);
  info.r_Balls = 99;
  BuildRecorded(info);
  std::vector<engine::Ref<BallManager>> ends = {Piece(0, 0), Piece(1, 0), Piece(5, 0), Piece(6, 0)};
  Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, false);
  for (int x = 2; x <= 4; ++x) Clear(x, 0);
  Release({6, 0});
  StepSeconds(1);
  EXPECT_EQ(goal().levelData.moves, 5);
  EXPECT_TRUE(board().Blast()->Link().TouchedBallMgrsList.empty());
  for (const auto& piece : ends) EXPECT_TRUE(piece) << "still on the board";
}

class ReopenedLoopTest : public LinkResolutionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReopenedLoopTest, LeavesNoColourClearForALaterLink) {
  bool releaseShort = GetParam();
  ABTestManager::GamePlayConfig.SquareItem = true;
  LevelInfo info = Drawn(kLoopBoard, {PlayerType::PlayerGreen}, 5);
  info.r_Balls = 20;
  BuildRecorded(info);
  GameBoardBoosters& boosters = *board().GBLayer()->Boosters();
  Drag({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, false);
  ASSERT_TRUE(boosters.isColorClearBoom);
  // Back onto the second (or third) piece: the loop is open again.
  engine::Input::TouchMove(ScreenAt(1, releaseShort ? 0.f : 1.f));
  Step(1);
  EXPECT_FALSE(board().Blast()->Link().isSquareSelected);
  EXPECT_FALSE(boosters.isColorClearBoom);
  Release({1, releaseShort ? 0.f : 1.f});
  int most = 0;
  auto watch = [&] {
    most = std::max(most, board().GetTypeCounterOnBoard(PlayerType::ColorClearItem));
    return false;
  };
  app().StepUntil(watch, 2);
  // A later plain link of three.
  Drag({{2, 1}, {3, 1}, {2, 2}});
  app().StepUntil(watch, 3);
  EXPECT_EQ(most, 0);
}

INSTANTIATE_TEST_SUITE_P(ShortOrLong, ReopenedLoopTest, ::testing::Bool());

TEST_F(LinkResolutionTest, LastMoveThatClearsTheGoalWins) {
  LevelInfo info = Drawn(kFiveByFive, {PlayerType::PlayerBlue}, 1);
  info.r_Balls = 3;
  BuildRecorded(info);
  Drag({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_GE(TimeWhen([&] { return State() != GameState::InGame; }), 0);
  EXPECT_EQ(State(), GameState::LevelComplete);
}

// The test a finished turn asks for lands 0.25 s later; a quick player may have released the
// last move by then, whose pieces are not cleared yet. That link's own turn decides.
TEST_F(LinkResolutionTest, LeftoverTestDoesNotLoseALastMoveStillBeingCleared) {
  LevelInfo info = Drawn({"BGYPB", "PYBGY", "YBGYP", "RRRBG", "RRRGY"}, {PlayerType::PlayerBlue}, 2);
  info.r_Balls = 6;
  BuildRecorded(info);
  Drag({{0, 0}, {1, 0}, {2, 0}});
  int finished = board().Turn()->SequencesFinished();
  app().StepUntil([&] { return board().Turn()->SequencesFinished() > finished; }, 5);
  ASSERT_TRUE(engine::Scheduler::IsPending(board().Turn(), GameBoardTurn::kDecideName));
  Drag({{0, 0}, {1, 0}, {2, 0}}, false);
  Release({2, 0});
  EXPECT_EQ(goal().levelData.moves, 0);
  EXPECT_GE(TimeWhen([&] { return State() != GameState::InGame; }), 0);
  EXPECT_EQ(State(), GameState::LevelComplete);
  EXPECT_EQ(goal().levelData[GoalId::r_Balls], 0);
}

TEST_F(LinkResolutionTest, JokerInARedLinkCountsAsRed) {
  LevelInfo info = Drawn({"BGYPB", "PYBGY", "YBGYP", "GPYBG", "RJRGY"}, {PlayerType::PlayerBlue}, 5);
  info.r_Balls = 10;
  info.Joker = 2;
  info.Any_Balls = 10;
  BuildRecorded(info);
  Drag({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(goal().levelData[GoalId::r_Balls], 7);
  EXPECT_EQ(goal().levelData[GoalId::Joker], 1);
  EXPECT_EQ(goal().levelData[GoalId::Any_Balls], 7);
}

TEST_F(LinkResolutionTest, SheepTakesTheLinkColourAndWalksToItsEnd) {
  LevelInfo info = Drawn({"BGYPB", "PYBGY", "YBGYP", "GPYBG", "RSRGY"}, {PlayerType::PlayerBlue}, 5);
  info.r_Balls = 10;
  BuildRecorded(info);
  BallManager* sheep = Piece(1, 0);
  Drag({{0, 0}, {1, 0}}, false);
  EXPECT_EQ(sheep->CurBallColor, PlayerColor::Red);
  engine::Input::TouchMove(ScreenAt(0, 0));  // back: the sheep leaves the link without a colour
  Step(1);
  EXPECT_EQ(sheep->CurBallColor, PlayerColor::Original);
  Release({0, 0});
  Drag({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(goal().levelData[GoalId::r_Balls], 8);
  EXPECT_EQ(board().GetTypeCounterOnBoard(PlayerType::Sheep), 1);
  // It settled on the link's last cell, lost its colour and was not removed.
  EXPECT_EQ(sheep->GridX, 2);
  EXPECT_EQ(sheep->GridZ, 0);
  EXPECT_EQ(sheep->CurBallColor, PlayerColor::Original);
}
