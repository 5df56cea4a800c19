#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/Beetle.h"
#include "elements/GB_Pairs.h"
#include "elements/Pairs.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
}  // namespace

class SheepTest : public ElementFixture {
 protected:
  GB_Pairs& sheep() { return *layers().Element<GB_Pairs>(); }
  // A settled 5x4 board of colour pieces (no pair can form at the build), then sheep put on cells.
  void BoardWithSheep(const std::vector<std::pair<int, int>>& at) {
    BuildSettled(Drawn({"RGBYR", "GBYRG", "BYRGB", "YRGBY"}, {PT::PlayerRed, PT::PlayerGreen}));
    goal().levelData[GoalId::Pairs] = 20;
    for (auto [x, z] : at) Place(PT::Sheep, x, z);
  }
  // A doll counts the hits it takes in its stage (a removal beside it does not hit it).
  BallManager* Counter(int x, int z) { return Place(PT::Doll, x, z); }
  static int Hits(const engine::Ref<BallManager>& doll) { return doll->GetComponent<Beetle>()->currentStage - 1; }
};

TEST_F(SheepTest, AChainBurstsAsAWholeHalfASecondIntoThePhase) {
  // An L of three sheep, and a lone sheep diagonal to its top.
  BoardWithSheep({{0, 0}, {1, 0}, {1, 1}, {2, 2}});
  std::vector<engine::Ref<BallManager>> chain = {Piece(0, 0), Piece(1, 0), Piece(1, 1)};
  engine::Ref<BallManager> lone = Piece(2, 2), far = Piece(4, 3);
  int before = goal().levelData[GoalId::Pairs];
  double t0 = Now();
  EXPECT_TRUE(sheep().BlastAllConnectedPairs());
  EXPECT_FALSE(sheep().PhaseDone(0));
  for (const auto& s : chain) EXPECT_TRUE(s->GetComponent<Pairs>()->connected);
  EXPECT_FALSE(lone->GetComponent<Pairs>()->connected);
  StepSeconds(0.49);
  for (const auto& s : chain) EXPECT_TRUE(s) << "still swelling";
  double gone = TimeWhen([&] { return !chain[0] && !chain[1] && !chain[2]; }, 1);
  EXPECT_NEAR(gone - t0, 0.5, 0.011);
  EXPECT_FALSE(lone) << "the lone sheep is hit by the burst beside it";
  EXPECT_TRUE(far);
  EXPECT_EQ(goal().levelData[GoalId::Pairs], before - 4) << "three of the chain and the lone one, each counted once";
  double done = TimeWhen([&] { return sheep().PhaseDone(0); }, 2);
  EXPECT_NEAR(done - t0, GB_Pairs::kPhaseTime, 0.006);
}

TEST_F(SheepTest, APieceTouchingBothSheepIsHitTwiceAndWallsAreSpared) {
  //  row 1:  W  D  .  .  .    (the doll above the left sheep touches both)
  //  row 0:  .  S  S  D  .    (this one touches only the right sheep)
  BoardWithSheep({{1, 0}, {2, 0}});
  engine::Ref<BallManager> both = Counter(1, 1), one = Counter(3, 0), wall = Place(PT::Wall, 0, 1);
  sheep().BlastAllConnectedPairs();
  StepSeconds(0.6);
  ASSERT_TRUE(both);
  EXPECT_EQ(Hits(both), 2);
  ASSERT_TRUE(one);
  EXPECT_EQ(Hits(one), 1);
  ASSERT_TRUE(wall);
}

TEST_F(SheepTest, NoPairMeansTheStepIsDoneAtOnce) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> sheep;
  };
  for (const Case& c : {Case{"single", {{2, 1}}}, Case{"diagonal only", {{1, 1}, {2, 2}}}, Case{"none", {}}}) {
    Restart();
    engine::Time::SetTargetFrameRate(kFps);
    BoardWithSheep(c.sheep);
    EXPECT_FALSE(sheep().BlastAllConnectedPairs()) << c.name;
    EXPECT_TRUE(sheep().PhaseDone(0)) << c.name;
    StepSeconds(0.6);
    for (auto [x, z] : c.sheep) EXPECT_EQ(KindAt(x, z), PT::Sheep) << c.name;
  }
}

TEST_F(SheepTest, ASheepAlreadyMarkedForRemovalNeitherBurstsNorHits) {
  BoardWithSheep({{0, 0}, {1, 0}});
  engine::Ref<BallManager> marked = Piece(0, 0), other = Piece(1, 0);
  // Above the marked sheep: diagonal to the other one, so one hit only.
  engine::Ref<BallManager> doll = Counter(0, 1);
  marked->willBeBlast = true;
  EXPECT_TRUE(sheep().BlastAllConnectedPairs());
  StepSeconds(0.6);
  EXPECT_TRUE(marked);
  EXPECT_FALSE(other);
  ASSERT_TRUE(doll);
  EXPECT_EQ(Hits(doll), 1);
}

TEST_F(SheepTest, TheMarkerPoolCoversEverySheepAtTheStart) {
  // Six sheep with no side neighbour among them; the level allows four on the board.
  LevelInfo info = Drawn({"SRSR", "RSRS", "SRSR"}, {PT::PlayerRed});
  info.maxPairsOnBoard = 4;
  BuildSettled(info);
  ASSERT_EQ(board().GetTypeCounterOnBoard(PT::Sheep), 6);
  ASSERT_EQ(sheep().pairsPreviewList.size(), 6u);
  for (const auto& marker : sheep().pairsPreviewList) {
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->activeSelf());
  }
}

TEST_F(SheepTest, ASheepTakesTheLinkColourAndGetsItsOwnLookBack) {
  LevelInfo info = Drawn({"BGYPB", "PYBGY", "YBGYP", "GPYBG", "RSRGY"}, {PT::PlayerBlue});
  info.r_Balls = 10;  // a goal left, so the level is still played
  BuildSettled(info);
  engine::Ref<BallManager> s = Piece(1, 0);
  const engine::Color own = s->GetBallColor();
  ASSERT_EQ(s->GetComponent<Pairs>()->originalColor, own);
  Drag({{0, 0}, {1, 0}, {2, 0}}, false);
  EXPECT_EQ(s->CurBallColor, PlayerColor::Red);
  EXPECT_EQ(s->GetBallColor(), Piece(0, 0)->GetBallColor());
  // A marker shows where the sheep will settle: the link's last cell.
  ASSERT_FALSE(sheep().pairsPreviewList.empty());
  engine::GameObject* marker = sheep().pairsPreviewList[0].Get();
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_NEAR(marker->transform().position().x, Piece(2, 0)->transform().position().x, 1e-4);
  Release({2, 0});
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(marker->activeSelf()) << "hidden once the link is resolved";
  ASSERT_TRUE(s) << "a linked sheep is not cleared";
  EXPECT_EQ(s->CurBallColor, PlayerColor::Original);
  EXPECT_EQ(s->GetBallColor(), own);
  EXPECT_FALSE(s->GetComponent<Pairs>()->moving);
  EXPECT_EQ(s->GetComponent<Pairs>()->currentLinkIndex, 1);
}
