/*
 * Hits the hives of a board and checks how each drop of honey is counted. A hit lowers
 * updatedHoneyCount and raises iconsToGoal at once, while the goal's levelData follows only after
 * the drop's flight, so the tests step the clock between the two. Hits come from clearing a
 * neighbouring piece, from calling GiveHoney directly or from a played link.
 */
#include <gtest/gtest.h>

#include "board/GameBoardEffects.h"
#include "elements/Beehive.h"
#include "elements/GB_Beehive.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
}  // namespace

class BeehivesTest : public ElementFixture {
 protected:
  GB_Beehive& hives() { return *layers().Element<GB_Beehive>(); }
  int Icons() { return layers().Effects()->iconsToGoal; }
  // Also false for a piece that is no hive or has no drip object, so a false result proves a stop
  // only where the same cell was seen dripping before.
  bool Drips(int x, int z) {
    Beehive* hive = Piece(x, z)->GetComponent<Beehive>();
    return hive && hive->honeyDrip && hive->honeyDrip->activeSelf();
  }
  // Two hives at (0, 1) and (2, 1) among yellow pieces.
  void TwoHives(int honey) {
    LevelInfo info = Drawn({"YYY", "YYY", "YYY"}, {PT::PlayerYellow});
    Put(info, PT::Beehive, 0, 1);
    Put(info, PT::Beehive, 2, 1);
    info.Honey = honey;
    BuildSettled(info);
  }
};

TEST_F(BeehivesTest, EachHiveGivesOneHoneyPerSecondCountedASecondLater) {
  TwoHives(10);
  EXPECT_EQ(hives().updatedHoneyCount, 10);
  // Three removals beside the first hive and one beside the second, in one instant.
  Remove(0, 0);
  Remove(0, 2);
  Remove(1, 1);
  // The piece at (1, 1) touches both hives, so three removals make four hits. Only the first on
  // each hive counts: 10 - 2 = 8.
  EXPECT_EQ(hives().updatedHoneyCount, 8) << "one per hive: the cool-down is per hive";
  EXPECT_EQ(Icons(), 2);
  EXPECT_GT(hives().givingHoneyTime, 0);
  StepSeconds(0.95);
  EXPECT_EQ(goal().levelData[GoalId::Honey], 10) << "counted only when the drop lands";
  hives().GiveHoney(Piece(0, 1));
  EXPECT_EQ(hives().updatedHoneyCount, 8) << "still inside the hive's second";
  // 0.95 + 0.1 = 1.05 s, just past the second that both the flight and the cool-down take.
  StepSeconds(0.1);
  EXPECT_EQ(goal().levelData[GoalId::Honey], 8);
  hives().GiveHoney(Piece(0, 1));
  EXPECT_EQ(hives().updatedHoneyCount, 7);
  StepSeconds(1.1);
  EXPECT_EQ(goal().levelData[GoalId::Honey], 7);
  EXPECT_LE(hives().givingHoneyTime, 0);
  EXPECT_EQ(KindAt(0, 1), PT::Beehive) << "hives stay";
  EXPECT_TRUE(Drips(0, 1));
}

TEST_F(BeehivesTest, HitsBeyondTheGoalAreRefusedAndTheHivesStopDripping) {
  LevelInfo info = Drawn({"YYY", "YYY", "YYY"}, {PT::PlayerYellow});
  Put(info, PT::Beehive, 0, 1);
  Put(info, PT::Beehive, 1, 1);
  Put(info, PT::Beehive, 2, 1);
  info.Honey = 2;
  BuildSettled(info);
  hives().GiveHoney(Piece(0, 1));
  EXPECT_TRUE(Drips(2, 1));
  // The second of two drops brings the count still to send to 0, which stops the hives that were
  // not hit as well.
  hives().GiveHoney(Piece(1, 1));
  EXPECT_FALSE(Drips(0, 1));
  EXPECT_FALSE(Drips(2, 1)) << "every hive stops once the drops sent cover the goal";
  // This hive has not given yet, so no cool-down explains the refusal; the covered goal does.
  hives().GiveHoney(Piece(2, 1));
  EXPECT_EQ(hives().updatedHoneyCount, 0);
  EXPECT_EQ(Icons(), 2);
  StepSeconds(1.05);
  EXPECT_EQ(goal().levelData[GoalId::Honey], 0) << "never below 0";
}

TEST_F(BeehivesTest, ALevelWithoutHoneyIgnoresHivesAndOtherPieces) {
  TwoHives(0);
  Remove(1, 1);
  hives().GiveHoney(Piece(0, 1));
  EXPECT_EQ(Icons(), 0);
  EXPECT_LE(hives().givingHoneyTime, 0);
  Restart();
  TwoHives(3);
  hives().GiveHoney(Piece(1, 2));
  hives().GiveHoney(nullptr);
  EXPECT_EQ(hives().updatedHoneyCount, 3) << "a piece that is not a hive gives nothing";
}

TEST_F(BeehivesTest, TheTurnEndsOnlyOnceTheLastDropHasLanded) {
  // A link along the bottom row clears the piece under the hive.
  LevelInfo info = Drawn({"RRR", "RRR", "YYY"}, {PT::PlayerRed});
  Put(info, PT::Beehive, 1, 1);
  info.Honey = 5;
  BuildSettled(info);
  // The end of the turn is seen as a rise above this count, whatever it was before the drag.
  int finished = board().Turn()->SequencesFinished();
  Drag({{0, 0}, {1, 0}, {2, 0}});
  double sent = TimeWhen([this] { return Icons() > 0; });
  ASSERT_GT(sent, 0);
  // Only the hive above the middle of the link is hit, so one drop takes the goal from 5 to 4.
  double landed = TimeWhen([this] { return goal().levelData[GoalId::Honey] == 4; });
  double ended = TimeWhen([this, finished] { return board().Turn()->SequencesFinished() > finished; });
  EXPECT_NEAR(landed - sent, GB_Beehive::kFlightTime, 0.011);
  ASSERT_GT(ended, 0);
  // The sequence polls the flight every 0.05 s once its element phases are over.
  EXPECT_GE(ended, sent + GB_Beehive::kFlightTime - 0.01);
  // One polling step of 0.05 s plus 0.01 s of slack.
  EXPECT_LE(ended, sent + GB_Beehive::kFlightTime + 0.06);
}
