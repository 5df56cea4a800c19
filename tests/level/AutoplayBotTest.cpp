#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/GameBoardBoosters.h"
#include "board/GameBoardLayers.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
#include "board/GameHint.h"
#include "menu/GameScenes.h"
#include "tests/board/TurnFixture.h"

namespace {

std::vector<std::string> Cells(const AutoplayBot::Plan& plan) {
  std::vector<std::string> out;
  for (GridPos p : plan.cells) out.push_back(std::to_string(p.x) + "," + std::to_string(p.z));
  return out;
}

}  // namespace

class AutoplayBotTest : public TurnFixture {};

TEST_F(AutoplayBotTest, LoopIsPreferredToALongerLink) {
  LevelInfo info = Drawn({"BBBBBB",  //
                          "GYPGYP",  //
                          "RRYPGY",  //
                          "RRRYPG"},
                         {PlayerType::PlayerGreen}, 10);
  info.r_Balls = 50;
  BuildSettled(info);
  AutoplayBot::Plan plan = AutoplayBot::FindBestLink(board());
  EXPECT_TRUE(plan.loop);
  // The square, with the third red as a tail: six entries beat the six blues of the top row.
  ASSERT_EQ(plan.cells.size(), 6u);
  EXPECT_EQ(plan.cells.back(), plan.cells[1]);
}

TEST_F(AutoplayBotTest, WithoutALoopTheLongestLinkIsPlayed) {
  LevelInfo info = Drawn({"BBBBBB",  //
                          "GYPGYP",  //
                          "PGYPGY",  //
                          "RRRYPG"},
                         {PlayerType::PlayerGreen}, 10);
  info.r_Balls = 50;
  BuildSettled(info);
  AutoplayBot::Plan plan = AutoplayBot::FindBestLink(board());
  EXPECT_FALSE(plan.loop);
  EXPECT_EQ(Cells(plan), (std::vector<std::string>{"0,3", "1,3", "2,3", "3,3", "4,3", "5,3"}));
}

TEST_F(AutoplayBotTest, BoardWithoutALinkOfThreeGivesNoPlan) {
  LevelInfo info = Drawn({"RGB",  //
                          "GBR",  //
                          "BRG"},
                         {PlayerType::PlayerGreen}, 10);
  info.r_Balls = 50;
  BuildSettled(info);
  // The blues along the diagonal are the only link.
  EXPECT_EQ(AutoplayBot::FindBestLink(board()).cells.size(), 3u);
  LevelInfo none = Drawn({"RG",  //
                          "GB"},
                         {PlayerType::PlayerGreen}, 10);
  none.r_Balls = 50;
  Restart();
  BuildSettled(none);
  EXPECT_TRUE(AutoplayBot::FindBestLink(board()).cells.empty());
}

// The search visits links in a fixed order and stops after `budget` steps: a small budget keeps
// the best of what it reached, in that order (the first piece, then its neighbours left, right,
// down, up and the diagonals). A joker and a sheep carry red along.
TEST_F(AutoplayBotTest, ASmallBudgetKeepsTheBestOfTheLinksReachedInSearchOrder) {
  LevelInfo info = Drawn({"RRJRB",  //
                          "RSRRB",  //
                          "BRRGB",  //
                          "RRGJB"},
                         {PlayerType::PlayerGreen}, 10);
  info.r_Balls = 50;
  BuildSettled(info);
  const std::vector<std::string> square = {"0,0", "1,0", "1,1", "2,1", "2,2", "1,2", "1,1"};
  const std::vector<std::string> ring = {"0,0", "1,0", "1,1", "2,1", "2,2", "1,2", "0,2",
                                         "0,3", "1,3", "2,3", "3,3", "3,2", "2,2"};
  struct Case {
    int budget;
    bool loop;
    std::vector<std::string> cells;
  };
  for (const Case& c : std::vector<Case>{{2, false, {}},
                                         {3, false, {"0,0", "1,0", "1,1"}},
                                         {5, false, {"0,0", "1,0", "1,1", "2,1", "2,2"}},
                                         {8, true, square},
                                         {13, true, ring},
                                         {AutoplayBot::kSearchBudget, true, ring}}) {
    AutoplayBot::Plan plan = AutoplayBot::FindBestLink(board(), c.budget);
    EXPECT_EQ(plan.loop, c.loop) << c.budget;
    EXPECT_EQ(Cells(plan), c.cells) << c.budget;
  }
}

// While the bot waits on a board without a link for the idle hint's reshuffle, it does not search
// the same board again, but any change to it is seen at the next idle frame.
TEST_F(AutoplayBotTest, WaitingOnABoardWithoutALinkTheBotSeesItChange) {
  struct Change {
    const char* name;
    std::function<void(GameBoardManager&)> make;
  };
  const std::vector<Change> changes = {
      {"a piece repainted in place",
       [this](GameBoardManager&) {
         Piece(1, 3)->CurBallType = PlayerType::PlayerRed;
         Piece(1, 3)->TakeColorOf(*Piece(0, 3));
       }},
      {"the shuffle booster", [](GameBoardManager& b) { b.GBLayer()->Boosters()->SwitchColor(false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Restart();
    engine::Random::InitState(3);
    engine::Prefs::SetInt(GameHint::kHintsOn, 0);
    // No piece has a neighbour of its own colour, diagonals included.
    LevelInfo info = Drawn({"RBRB", "GYGY", "RBRB", "GYGY"},
                           {PlayerType::PlayerRed, PlayerType::PlayerBlue, PlayerType::PlayerGreen,
                            PlayerType::PlayerYellow},
                           10);
    info.r_Balls = 50;
    BuildSettled(info);
    GameHint* hint = engine::GameObject::Create("GameHint")->AddComponent<GameHint>();
    hint->gameBoard = &board();
    AutoplayBot* bot = board().gameObject()->AddComponent<AutoplayBot>();
    StepSeconds(1);
    ASSERT_EQ(bot->links(), 0);
    ASSERT_FALSE(bot->finished()) << bot->result();
    change.make(board());
    EXPECT_TRUE(app().StepUntil([bot] { return bot->links() > 0; }, 0.9));
    EXPECT_EQ(hint->reshuffles, 0) << "the bot played before the hint's reshuffle";
  }
}

TEST_F(AutoplayBotTest, PlaysADemoLevelToAResultTheSameWayEveryTime) {
  auto play = [this] {
    Restart();
    engine::Random::InitState(5);
    GameScenes::Register();
    return AutoplayBot::Play(app(), 1);
  };
  AutoplayReport first = play();
  AutoplayReport again = play();
  EXPECT_TRUE(first.result == "won" || first.result == "lost") << first.ToJson();
  EXPECT_GT(first.movesUsed, 0);
  EXPECT_EQ(first.result, again.result);
  EXPECT_EQ(first.movesUsed, again.movesUsed);
  EXPECT_EQ(first.frames, again.frames);
  EXPECT_NEAR(first.virtualSeconds, first.frames / 60.0, 0.02);
  EXPECT_EQ(first.ToJson().rfind("{\"level\":1,\"result\":\"", 0), 0u) << first.ToJson();
}
