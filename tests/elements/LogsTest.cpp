/*
 * Checks logs, which are straight runs of cells with one main cell and a list of children. A hit
 * on any cell takes the child farthest from the main, at most once a second, and a separate pass
 * removes a main that has no children left. The tests lay out runs in the level data, then hit
 * them directly, through neighbouring removals or through played turns, and compare children, art
 * segments and the goal. The goal counts whole logs, so it moves only in that last pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/GB_Log.h"
#include "elements/Log.h"
#include "engine/core/Log.h"
#include "level/LevelGoal.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
using PD = PlayerDirection;
}  // namespace

class LogsTest : public ElementFixture {
 protected:
  GB_Log& logs() { return *layers().Element<GB_Log>(); }
  // Log tiles from (x, z) over n cells, each pointing dir; the run is laid out along dir's axis.
  static void Run(LevelInfo& info, int x, int z, int n, PD dir) {
    // The cells are filled by rising x or z whatever the direction. A Left run from x 1 over four
    // cells therefore has its main at x 4, the end the arrows point away from.
    bool vertical = dir == PD::Up || dir == PD::Down;
    for (int i = 0; i < n; ++i) {
      TileData& tile = Tile(info, vertical ? x : x + i, vertical ? z + i : z);
      tile.ColorTileType = PT::Log;
      tile.DirectionVariation = dir;
    }
  }
  Log* LogAt(int x, int z) { return Piece(x, z) ? Piece(x, z)->GetComponent<Log>() : nullptr; }
};

TEST_F(LogsTest, HitsTakeTheFarEndOneASecondAndThePhaseRemovesTheMainLeft) {
  struct Case {
    PD dir;
    int main;
    std::vector<int> removed;
  };
  // The same four cells are used in both directions: pointing right, the main is x 1 and x 4 goes
  // first; pointing left, the main is x 4 and x 1 goes first.
  for (const Case& c : {Case{PD::Right, 1, {4, 3, 2}}, Case{PD::Left, 4, {1, 2, 3}}}) {
    Restart();
    LevelInfo info = Drawn({"YYYYYY", "YYYYYY"}, {PT::PlayerYellow});
    Run(info, 1, 0, 4, c.dir);
    BuildSettled(info);
    EXPECT_EQ(goal().levelData[GoalId::Log], 1);
    Log* main = LogAt(c.main, 0);
    ASSERT_TRUE(main && main->isMain);
    EXPECT_EQ(main->childLogs().size(), 3u);
    EXPECT_EQ(main->logsParts.size(), 3u) << "one segment over each cell but the main's";
    for (int x : c.removed) {
      ASSERT_EQ(KindAt(x, 0), PT::Log);
      logs().HitLog(Piece(c.main, 0));
      // The second call falls in the same instant and must be absorbed by the log's wait;
      // otherwise two cells would go in one round and the next expected x would already be gone.
      logs().HitLog(Piece(c.main, 0));
      Step(1);
      EXPECT_NE(KindAt(x, 0), PT::Log) << "the far end goes first: x " << x;
      StepSeconds(1.01);
    }
    EXPECT_TRUE(main->childLogs().empty());
    EXPECT_TRUE(main->logsParts.empty());
    EXPECT_EQ(goal().levelData[GoalId::Log], 1) << "the goal counts whole logs";
    EXPECT_TRUE(logs().DestroyEmptyLogs());
    EXPECT_EQ(goal().levelData[GoalId::Log], 0);
    EXPECT_FALSE(logs().DestroyEmptyLogs()) << "an overlapping pass counts the log once";
    EXPECT_EQ(goal().levelData[GoalId::Log], 0);
    // The goal drops as soon as the pass starts, but the main piece stays on the board for about
    // half a second more.
    StepSeconds(0.51);
    EXPECT_NE(KindAt(c.main, 0), PT::Log);
  }
}

TEST_F(LogsTest, RunsAreGroupedByDirectionAndOneCellLogsGoInTheFirstPass) {
  struct Case {
    const char* label;
    std::vector<std::pair<int, PD>> runs;  // (length, direction) laid out from x 0 in row 1
    int logs;                              // logs at the build
    int left;                              // logs left once the first pass is over
  };
  // Touching runs with the same direction merge, so 2 + 3 cells pointing right make one log. A
  // tile without a direction forms a log of its own, so two of them count as two logs with no
  // children, and both go in the first pass.
  const Case cases[] = {
      {"two runs one way, no gap", {{2, PD::Right}, {3, PD::Right}}, 1, 1},
      {"two runs facing each other", {{2, PD::Right}, {3, PD::Left}}, 2, 2},
      {"a one-cell log", {{1, PD::Up}}, 1, 0},
      {"a log tile with no direction", {{2, PD::Original}}, 2, 0},
  };
  for (const Case& c : cases) {
    Restart();
    LevelInfo info = Drawn({"YYYYYY", "YYYYYY", "YYYYYY"}, {PT::PlayerYellow});
    int x = 0;
    for (auto [n, dir] : c.runs) {
      for (int i = 0; i < n; ++i, ++x) {
        Tile(info, x, 1).ColorTileType = PT::Log;
        Tile(info, x, 1).DirectionVariation = dir;
      }
    }
    int logsAtBuild = -1;
    // The build is stopped as soon as the board is generated, because settling already runs the
    // pass that removes one-cell logs and the count at the build would be lost.
    Build(info, false);
    ASSERT_TRUE(app().StepUntil([&] { return board().boardGenerated(); }, 1));
    logsAtBuild = goal().levelData[GoalId::Log];
    ASSERT_TRUE(Settle());
    EXPECT_EQ(logsAtBuild, c.logs) << c.label;
    EXPECT_EQ(goal().levelData[GoalId::Log], c.left) << c.label;
  }
}

TEST_F(LogsTest, TwoCellsOfOneLogHitInOneInstantLoseOneCell) {
  LevelInfo info = Drawn({"YYYYY", "YYYYY", "YYYYY"}, {PT::PlayerYellow});
  Run(info, 0, 1, 4, PD::Right);
  BuildSettled(info);
  // The two removals touch different cells of the log, (1, 1) from above and (2, 1) from below, so
  // the wait has to be shared by the whole log and not kept per cell.
  Remove(1, 2);
  Remove(2, 0);
  Step(1);
  EXPECT_EQ(LogAt(0, 1)->childLogs().size(), 2u);
  EXPECT_NE(KindAt(3, 1), PT::Log);
  EXPECT_EQ(KindAt(2, 1), PT::Log);
}

TEST_F(LogsTest, ALogLongerThanItsArtKeepsWorkingAfterItsSegmentsRunOut) {
  // A run of n cells has n - 1 children, here two more than there are segments, so the last
  // children have no art of their own.
  const int n = Log::kSegments + 3;
  LevelInfo info = Drawn({std::string(n, 'Y'), std::string(n, 'Y')}, {PT::PlayerYellow});
  Run(info, 0, 0, n, PD::Right);
  engine::Log::Clear();
  BuildSettled(info);
  EXPECT_EQ(engine::Log::Count("Max child Log count reached!"), 1);
  Log* main = LogAt(0, 0);
  ASSERT_TRUE(main);
  EXPECT_EQ(main->logsParts.size(), static_cast<size_t>(Log::kSegments));
  for (int hit = 0; hit < n - 1; ++hit) {
    // Hits alternate between the main and the child next to it. Cells go from the far end, so that
    // child is still there until the last hit, and both kinds of cell must pass the hit on.
    logs().HitLog(Piece(hit % 2 == 0 ? 0 : 1, 0));
    StepSeconds(1.01);
  }
  EXPECT_TRUE(main->childLogs().empty());
  EXPECT_TRUE(main->logsParts.empty());
  EXPECT_TRUE(logs().DestroyEmptyLogs());
  EXPECT_EQ(goal().levelData[GoalId::Log], 0);
}

TEST_F(LogsTest, APlayedTurnBesideTheLogTakesOneCellAndItsLogPhaseTheMainLeft) {
  // A three-cell log over the bottom row, pointing right from (0, 0), under yellow pieces.
  LevelInfo info = Drawn({"YYY", "YYY", "YYY"}, {PT::PlayerYellow});
  // Three cells are a main and two children, so two turns empty the log. Yellow is the level's
  // only colour, which lets the same link be drawn again after the refill.
  Run(info, 0, 0, 3, PD::Right);
  BuildSettled(info);
  ASSERT_EQ(goal().levelData[GoalId::Log], 1);
  // A link over all three cells: one hit on the log for the whole link.
  Drag({{0, 1}, {1, 1}, {2, 1}});
  ASSERT_TRUE(Settle());
  EXPECT_NE(KindAt(2, 0), PT::Log) << "the far end went";
  EXPECT_EQ(KindAt(1, 0), PT::Log);
  EXPECT_EQ(goal().levelData[GoalId::Log], 1);
  // The next turn takes the last child; the same turn's log phase removes the main.
  Drag({{0, 1}, {1, 1}, {2, 1}});
  ASSERT_TRUE(Settle());
  EXPECT_NE(KindAt(1, 0), PT::Log);
  EXPECT_NE(KindAt(0, 0), PT::Log);
  EXPECT_EQ(goal().levelData[GoalId::Log], 0) << "one log counted once";
}
