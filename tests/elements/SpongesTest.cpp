#include <gtest/gtest.h>

#include "elements/GB_Gems.h"
#include "elements/Gems.h"
#include "engine/core/Log.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
using PC = PlayerColor;
}  // namespace

class SpongesTest : public ElementFixture {
 protected:
  GB_Gems& gems() { return *layers().Element<GB_Gems>(); }
  static bool Lit(BallManager* piece) {
    const Gems* gem = piece ? piece->GetComponent<Gems>() : nullptr;
    return gem && gem->ignited;
  }
  // A direct hit, delivered like every other after its delay.
  void Hit(BallManager* piece) {
    board().Blast()->DamageBall(piece, 0, false, 1);
    Step(2);
  }
  // A green board whose sponge goal keeps the level open.
  static LevelInfo Level(const std::vector<std::string>& rows) {
    LevelInfo info = Drawn(rows, {PT::PlayerGreen});
    info.Gems = 10;
    return info;
  }
  // The end of a turn, touches held as a release holds them.
  void StartEndOfTurn() {
    board().Turn()->StopTouches();
    board().Turn()->AfterBallDestructionCheck(true, false, 0);
  }
  void EndOfTurn() {
    StartEndOfTurn();
    ASSERT_TRUE(Settle());
  }
};

TEST_F(SpongesTest, TheLayoutTileGivesColourAndPattern) {
  struct Case {
    PC color;
    int value;
    GemType type;
    const char* sprite;
  };
  for (const Case c : {Case{PC::Red, 2, GemType::Vertical, "sponge_square_column"},
                       Case{PC::Blue, 1, GemType::Horizontal, "sponge_square_row"},
                       Case{PC::Yellow, 3, GemType::Cross, "sponge_square_cross"}}) {
    Restart();
    LevelInfo info = Level({"GGG", "GGG"});
    Put(info, PT::Sponge, c.color, 1, 1, c.value);
    BuildSettled(info);
    BallManager* sponge = Piece(1, 1);
    ASSERT_EQ(sponge->CurBallType, PT::Sponge);
    EXPECT_EQ(sponge->CurBallColor, c.color);
    EXPECT_EQ(sponge->GetComponent<Gems>()->type, c.type);
    EXPECT_EQ(sponge->GetSprite(), c.sprite);
    EXPECT_FALSE(Lit(sponge));
  }
}

TEST_F(SpongesTest, OnlyADirectHitLightsASpongeAndItFiresInTheNextSpongePhase) {
  LevelInfo info = Level({"GGGG", "GGGG", "GGGG"});
  Put(info, PT::Sponge, PC::Red, 1, 1, 1);
  BuildSettled(info);
  engine::Ref<BallManager> sponge = Piece(1, 1);
  Remove(0, 1);
  Remove(1, 2);
  EXPECT_FALSE(Lit(sponge.Get())) << "a removal beside a sponge does not light it";
  Hit(sponge.Get());
  EXPECT_TRUE(Lit(sponge.Get()));
  EXPECT_TRUE(sponge->willBeBlast);
  EXPECT_EQ(gems().currentIgnitedGems, 1);
  StepSeconds(0.5);
  ASSERT_TRUE(sponge) << "a lit sponge waits for the sponge phase";
  EXPECT_TRUE(gems().BlastAllReadyGems());
  EXPECT_FALSE(gems().PhaseDone(0));
  ASSERT_TRUE(sponge) << "it fires on the next frame";
  Step(2);
  EXPECT_FALSE(sponge);
  EXPECT_EQ(gems().currentIgnitedGems, 1) << "still counted until 0.98 s after firing";
  StepSeconds(1.0);
  EXPECT_EQ(gems().currentIgnitedGems, 0);
  EXPECT_FALSE(gems().PhaseDone(0));
  StepSeconds(0.35);
  EXPECT_TRUE(gems().PhaseDone(0)) << "1.35 s after the phase";
}

// A row blast lights a column sponge on its line; the phase answered true, so the sequence
// starts over and fires the second one in its next pass.
TEST_F(SpongesTest, ASpongeLitByAnotherSpongesBlastFiresWhenTheSequenceStartsOver) {
  //  G X G G   X: boxes, the one in V's column under it, the other off both lines
  //  G G G G
  //  H G G V   H: row sponge, V: column sponge
  //  G G G X
  LevelInfo info = Level({"GXGG", "GGGG", "GGGG", "GGGX"});
  Put(info, PT::Sponge, PC::Red, 0, 1, 1);
  Put(info, PT::Sponge, PC::Blue, 3, 1, 2);
  BuildSettled(info);
  engine::Ref<BallManager> row = Piece(0, 1), column = Piece(3, 1), boxInColumn = Piece(3, 0), otherBox = Piece(1, 3);
  int goalBefore = goal().levelData[GoalId::Gems];
  Hit(row.Get());
  ASSERT_EQ(gems().currentIgnitedGems, 1);
  double start = Now();
  StartEndOfTurn();
  double rowGone = TimeWhen([&] { return !row; });
  double columnLit = TimeWhen([&] { return Lit(column.Get()); });
  double columnGone = TimeWhen([&] { return !column; });
  ASSERT_TRUE(Settle());
  ASSERT_GT(rowGone, 0);
  ASSERT_GT(columnLit, 0);
  ASSERT_GT(columnGone, 0);
  EXPECT_LT(rowGone - start, 0.05);
  // The second pass comes once the first phase is over (1.35 s) and the board has settled.
  EXPECT_GT(columnGone - rowGone, GB_Gems::kDoneDelay);
  EXPECT_FALSE(boxInColumn) << "the column blast hit the box under the sponge";
  ASSERT_TRUE(otherBox) << "the box off both lines is left";
  EXPECT_EQ(goal().levelData[GoalId::Gems], goalBefore - 2);
  EXPECT_EQ(gems().currentIgnitedGems, 0);
  EXPECT_FALSE(engine::Log::Contains("gems failsafe activated"));
}

// Owl and bull blasts pass willBeBlast by: a lit sponge hit again must still count once, or
// no new sponge could spawn until the failsafe.
TEST_F(SpongesTest, ASecondHitOnALitSpongeIsNotCountedAgain) {
  LevelInfo info = Level({"GGG", "GGG"});
  Put(info, PT::Sponge, PC::Green, 1, 1, 3);
  BuildSettled(info);
  engine::Ref<BallManager> sponge = Piece(1, 1);
  Hit(sponge.Get());
  Hit(sponge.Get());
  gems().IgniteGem(sponge.Get());
  EXPECT_EQ(gems().currentIgnitedGems, 1);
  EndOfTurn();
  EXPECT_FALSE(sponge);
  EXPECT_EQ(gems().currentIgnitedGems, 0);
  EXPECT_FALSE(engine::Log::Contains("gems failsafe activated"));
}

// The link pulse stops every pulse outside the link, a lit sponge's too, on the board's next frame.
TEST_F(SpongesTest, ALitSpongesPulseStopsOnTheNextFrameWhileItIsNotLinked) {
  LevelInfo info = Level({"GGG", "GGG"});
  Put(info, PT::Sponge, PC::Green, 1, 1, 3);
  BuildSettled(info);
  BallManager* sponge = Piece(1, 1);
  gems().IgniteGem(sponge);
  ASSERT_TRUE(sponge->animTween && sponge->animTween->IsPlaying());
  Step(1);
  EXPECT_FALSE(sponge->animTween);
}

TEST_F(SpongesTest, TheRefillSpawnsNoSpongeWhileOneIsLit) {
  LevelInfo info = Level({"GGG", "GGG", "GGG"});
  info.ForceSpawnGems = true;
  BuildSettled(info);
  auto spongesIn = [&](int draws) {
    int n = 0;
    for (int i = 0; i < draws; ++i) n += board().GetTypeBall(1, 2, false) == PT::Sponge ? 1 : 0;
    return n;
  };
  gems().currentIgnitedGems = 1;
  EXPECT_EQ(spongesIn(40), 0);
  gems().currentIgnitedGems = 0;
  EXPECT_GT(spongesIn(40), 0);
}

TEST_F(SpongesTest, ALitCountLeftStandingWhileTheBoardTakesTouchesIsDroppedAfterTwoSeconds) {
  LevelInfo info = Level({"GGG", "GGG"});
  Put(info, PT::Sponge, PC::Red, 1, 1, 1);
  BuildSettled(info);
  // Lit, then removed without firing: nothing will lower the count.
  Hit(Piece(1, 1));
  Remove(1, 1);
  ASSERT_EQ(gems().currentIgnitedGems, 1);
  board().Turn()->StopTouches();
  StepSeconds(3);
  EXPECT_EQ(gems().currentIgnitedGems, 1) << "the failsafe waits while touches are held";
  board().Turn()->ResumeTouches();
  StepSeconds(1.9);
  EXPECT_EQ(gems().currentIgnitedGems, 1);
  StepSeconds(0.2);
  EXPECT_EQ(gems().currentIgnitedGems, 0);
  EXPECT_EQ(engine::Log::Count("gems failsafe activated"), 1);
  EXPECT_EQ(gems().failsafeTimer, 0.f);
}

TEST_F(SpongesTest, AFiringDueAfterTheFailsafeDoesNotTakeTheCountBelowZero) {
  LevelInfo info = Level({"GGG", "GGG"});
  Put(info, PT::Sponge, PC::Red, 1, 1, 1);
  BuildSettled(info);
  Hit(Piece(1, 1));
  gems().currentIgnitedGems = 0;  // as the failsafe leaves it
  ASSERT_TRUE(gems().BlastAllReadyGems());
  StepSeconds(1.0);
  EXPECT_EQ(gems().currentIgnitedGems, 0);
}

TEST_F(SpongesTest, ASpawnedSpongeDrawsAPlainColourAndEndsItsDrawWithJokersOnly) {
  LevelInfo info = Level({"GGG"});
  info.AvailableColors = {PT::Joker, PT::PlayerRed, PT::Joker};
  BuildSettled(info);
  for (int i = 0; i < 20; ++i) {
    BallManager* sponge = Place(PT::Sponge, 1, 0);
    EXPECT_EQ(sponge->CurBallColor, PC::Red);
    EXPECT_GE(sponge->ballValueAmount, 1);
    EXPECT_LE(sponge->ballValueAmount, 3);
  }
  goal().levelInfo.AvailableColors = {PT::Joker};
  EXPECT_EQ(Place(PT::Sponge, 1, 0)->CurBallColor, PC::Original);
}
