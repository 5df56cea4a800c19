/*
 * Runs one timing check over three obstacles that cover several cells: an oven, a jam shelf and a
 * log. Each table row knows how to lay its obstacle, hit it and read its goal, and the loop builds
 * a fresh board per row. Progress is read as a single number before and after each hit, so the
 * same comparisons serve all three.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "elements/GB_Jam.h"
#include "elements/GB_Log.h"
#include "elements/GB_Oven.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

// The one-second cool-downs of the multi-cell obstacles, at their edges: a second hit 0.95 s
// after the first is refused, one 1.05 s after it counts.
class GroupCooldownsTest : public ElementFixture {};

TEST_F(GroupCooldownsTest, ASecondHitCountsOnlyOnceTheSecondIsOver) {
  using PT = PlayerType;
  // lay edits the layout and must run before the board is built; hit and left work on the running
  // board.
  struct Case {
    const char* what;
    std::function<void(LevelInfo&)> lay;
    std::function<void(GameBoardLayers&, GameBoardManager&)> hit;
    std::function<int(LevelData&)> left;
  };
  auto cell = [](GameBoardManager& b, int x, int z) { return b.BallMgrsArr().Get(x, z).Get(); };
  const Case cases[] = {
      {"an oven cell",
       [](LevelInfo& info) {
         for (auto [x, z] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) Put(info, PT::Oven, x, z);
       },
       [cell](GameBoardLayers& l, GameBoardManager& b) { l.Element<GB_Oven>()->GiveBread(cell(b, 1, 1)); },
       [](LevelData& d) { return d[GoalId::Bread]; }},
      {"a jam shelf",
       [](LevelInfo& info) {
         for (auto [x, z] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) Put(info, PT::Jam, x, z);
       },
       [cell](GameBoardLayers& l, GameBoardManager& b) { l.Element<GB_Jam>()->GiveJam(cell(b, 1, 1), PlayerColor::Original, true); },
       [](LevelData& d) { return d[GoalId::Jam]; }},
      {"a log",
       [](LevelInfo& info) {
         for (int x = 0; x < 4; ++x) {
           // The four tiles of the bottom row all point right and form the log, which is hit at
           // its cell (0, 0).
           Put(info, PT::Log, x, 0);
           Tile(info, x, 0).DirectionVariation = PlayerDirection::Right;
         }
       },
       [cell](GameBoardLayers& l, GameBoardManager& b) { l.Element<GB_Log>()->HitLog(cell(b, 0, 0)); },
       [](LevelData&) { return 0; }},
  };
  for (const Case& c : cases) {
    Restart();
    LevelInfo info = Drawn({"YYYY", "YYYY", "YYYY", "YYYY"}, {PT::PlayerYellow});
    c.lay(info);
    BuildSettled(info);
    // Joins the goal and the log cells in the bottom row into one number. There are at most 4 such
    // cells, so they never spill into the tens: a goal of 3 with no log gives 30, and a full log
    // with no goal gives 4.
    auto count = [&] {
      int logs = 0;
      for (int x = 0; x < 4; ++x) logs += KindAt(x, 0) == PT::Log;
      return c.left(goal().levelData) * 10 + logs;
    };
    // An oven's first hit drops its door: count from the second.
    if (std::string(c.what) == "an oven cell") {
      c.hit(layers(), board());
      // Waits out the cool-down of the door hit, or the first measured hit would be refused.
      StepSeconds(1.05);
    }
    int before = count();
    c.hit(layers(), board());
    Step(1);
    int once = count();
    // Only a change is asked for, as the obstacles differ in what a hit alters.
    EXPECT_NE(once, before) << c.what;
    StepSeconds(0.95);
    c.hit(layers(), board());
    Step(1);
    EXPECT_EQ(count(), once) << c.what << ": 0.95 s after the hit";
    // Adds up to 1.05 s since the hit that counted; the refused one at 0.95 s must not have
    // restarted the wait.
    StepSeconds(0.1);
    c.hit(layers(), board());
    Step(1);
    EXPECT_NE(count(), once) << c.what << ": 1.05 s after the hit";
  }
}
