#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/Random.h"
#include "level/AutoplayBot.h"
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

TEST_F(AutoplayBotTest, PlaysADemoLevelToAResultTheSameWayEveryTime) {
  auto play = [this] {
    Restart();
    engine::Random::InitState(5);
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
