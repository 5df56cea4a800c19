/*
 * Checks a four-cell jam shelf from the board's build to its removal: the jar colours it gets, the
 * hits that take a jar and the timing of the phase that clears an empty shelf. The tests reach the
 * state the four cells share through the main cell and compare it with the level's jam goal, which
 * a grouped shelf raises by four and a taken jar lowers by one. Time is stepped by hand, since
 * hits and removal both depend on delays.
 */
#include <gtest/gtest.h>

#include <vector>

#include "elements/GB_Jam.h"
#include "elements/Jam.h"
#include "engine/core/Log.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
using PC = PlayerColor;
}  // namespace

class JamsTest : public ElementFixture {
 protected:
  GB_Jam& jams() { return *layers().Element<GB_Jam>(); }
  // Accepts whichever cell of the shelf is at hand, since the lookup leads from a cell to its
  // group's main, and gives null for an empty board cell.
  Jam* MainAt(int x, int z) { return Piece(x, z) ? GroupedPiece::MainOf<Jam>(Piece(x, z)) : nullptr; }
  // A shelf at (1, 1)-(2, 2) in a 4 x 4 board of the given colour pieces.
  void Shelf(std::vector<std::string> rows, std::vector<PlayerType> colors) {
    LevelInfo info = Drawn(rows, std::move(colors));
    for (auto [x, z] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) Put(info, PT::Jam, x, z);
    BuildSettled(info);
  }
};

TEST_F(JamsTest, JarsFollowTheLevelsColoursAndPurpleTakesTheLastMissingSlot) {
  struct Case {
    std::vector<PlayerType> colors;
    std::vector<PC> jars;
  };
  // The four slots start as blue, red, green, yellow. With red missing from the level, purple
  // takes slot 1; with all four of those colours present, purple gets no jar at all.
  const Case cases[] = {
      {{PT::PlayerBlue, PT::PlayerRed, PT::PlayerGreen, PT::PlayerPurple}, {PC::Blue, PC::Red, PC::Green, PC::Purple}},
      {{PT::PlayerBlue, PT::PlayerGreen, PT::PlayerYellow, PT::PlayerPurple},
       {PC::Blue, PC::Purple, PC::Green, PC::Yellow}},
      {{PT::PlayerBlue, PT::PlayerGreen, PT::PlayerPurple, PT::PlayerRed, PT::PlayerYellow},
       {PC::Blue, PC::Red, PC::Green, PC::Yellow}},
      // Two colours missing: purple takes the later one, the other keeps the template's jar.
      {{PT::PlayerRed, PT::PlayerYellow, PT::PlayerPurple}, {PC::Blue, PC::Red, PC::Purple, PC::Yellow}},
  };
  for (const Case& c : cases) {
    Restart();
    Shelf({"????", "????", "????", "????"}, c.colors);
    Jam* main = MainAt(1, 1);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->jamsColors, c.jars);
    EXPECT_EQ(goal().levelData[GoalId::Jam], 4);
  }
}

TEST_F(JamsTest, ALinkTakesTheJarOfItsColourAHitARandomOneAtMostOnePerSecond) {
  //  R R R Y
  //  B J J Y
  //  B J J Y
  //  G G G Y
  Shelf({"RRRY", "B..Y", "B..Y", "GGGY"}, {PT::PlayerBlue, PT::PlayerRed, PT::PlayerGreen, PT::PlayerYellow});
  Jam* main = MainAt(2, 2);
  ASSERT_TRUE(main);
  ASSERT_EQ(main->mainJam(), Piece(1, 1));
  // A red link beside the shelf (two of its pieces touch it), then within the second a green
  // piece: only the red jar goes.
  Drag({{0, 3}, {1, 3}, {2, 3}});
  ASSERT_GT(TimeWhen([this] { return goal().levelData[GoalId::Jam] < 4; }, 2), 0);
  EXPECT_EQ(main->GetJamColorIndex(PC::Red), -1) << "the red jar went";
  EXPECT_EQ(goal().levelData[GoalId::Jam], 3);
  jams().GiveJam(Piece(1, 1), PC::Green, false);
  // Index 2 is green's original slot, so taking the red jar in slot 1 did not shift the jars after
  // it.
  EXPECT_EQ(main->GetJamColorIndex(PC::Green), 2) << "inside the shelf's second";
  StepSeconds(1.01);
  jams().GiveJam(Piece(2, 1), PC::Red, false);
  EXPECT_EQ(goal().levelData[GoalId::Jam], 3) << "no red jar left to take";
  // No time passes after the red request above, so a request that finds no jar must not start the
  // shelf's one-second wait.
  jams().GiveJam(Piece(2, 2), PC::Original, true);
  EXPECT_EQ(goal().levelData[GoalId::Jam], 2) << "a direct hit takes one of the jars left";
  EXPECT_EQ(main->PresentJars().size(), 2u);
}

TEST_F(JamsTest, RemovalsOutsideALinkTakeNothingAndAnEmptyShelfGoesInTheJamPhase) {
  Shelf({"YYYY", "YYYY", "YYYY", "YYYY"}, {PT::PlayerYellow});
  Jam* main = MainAt(1, 1);
  ASSERT_TRUE(main);
  Remove(0, 1);
  EXPECT_EQ(goal().levelData[GoalId::Jam], 4) << "a piece removed while no link resolves takes no jar";
  // These references turn false when their piece is destroyed, whereas a new lookup by position
  // could find whatever has moved into the cell.
  engine::Ref<BallManager> cells[] = {Piece(1, 1), Piece(2, 1), Piece(1, 2), Piece(2, 2)};
  for (int i = 0; i < 4; ++i) {
    jams().GiveJam(cells[i % 4].Get(), PC::Original, true);
    StepSeconds(1.01);
  }
  EXPECT_TRUE(main->AllJamsCollected());
  EXPECT_EQ(goal().levelData[GoalId::Jam], 0);
  jams().GiveJam(cells[0].Get(), PC::Original, true);
  EXPECT_EQ(goal().levelData[GoalId::Jam], 0);
  EXPECT_TRUE(jams().DestroyAllEmptyJams());
  StepSeconds(0.1);
  EXPECT_TRUE(cells[0]);
  StepSeconds(0.02);
  for (const auto& cell : cells) EXPECT_FALSE(cell) << "about 0.1 s after the phase";
  // The steps add up to 1.22 s here and 1.32 s after the next one, which brackets the 1.3 s wait.
  StepSeconds(1.1);
  EXPECT_FALSE(jams().PhaseDone(0));
  StepSeconds(0.1);
  EXPECT_TRUE(jams().PhaseDone(0)) << "1.3 s after the phase";
}

TEST_F(JamsTest, AFaultyShelfIsReportedAndLeftOut) {
  BuildSettled(Drawn({"YYYY", "YYYY", "YYYY"}, {PT::PlayerYellow}));
  // Three cells of a square, placed after the build so that the grouping can be run by hand below.
  for (auto [x, z] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}}) Place(PT::Jam, x, z);
  engine::Log::Clear();
  jams().InitializeJamOnBoard();
  EXPECT_EQ(engine::Log::Count(GB_Jam::kFaultyLine), 1);
  EXPECT_EQ(goal().levelData[GoalId::Jam], 0);
  jams().GiveJam(Piece(0, 0), PC::Original, true);
  EXPECT_EQ(goal().levelData[GoalId::Jam], 0) << "an ungrouped cell takes no hit";
}
