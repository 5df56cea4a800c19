#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/ContainerGrid.h"
#include "board/RefGOManager.h"
#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "events/pass/QuestsUtils.h"
#include "tests/board/PowerUpFixture.h"

using PT = PlayerType;
using engine::Prefs;

// What a played link reports to the weekly quests: red and blue pieces removed, a rocket made,
// a link of 12 or more.
class QuestReportsTest : public PowerUpFixture {
 protected:
  void SetUp() override {
    PowerUpFixture::SetUp();
    Prefs::SetString(QuestsUtils::CURRENT_QUESTS, "1-2-5-7-0-3");
  }

  // Plays one link along the given cells and lets the turn settle.
  void Play(const std::vector<std::string>& rows, const std::vector<std::pair<float, float>>& path) {
    LevelInfo info = Drawn(rows, {PT::PlayerGreen, PT::PlayerYellow});
    info.r_Balls = 60;  // open goals keep the level running
    info.b_Balls = 60;
    BuildSettled(info);
    Drag(path);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(goal().movesUsed, 1) << "the link was played";
  }
  // A path of n cells along the bottom row of a 6-wide board, then back along the row above.
  static std::vector<std::pair<float, float>> Snake(int n) {
    std::vector<std::pair<float, float>> path;
    for (int i = 0; i < n; ++i) path.push_back({static_cast<float>(i < 6 ? i : 11 - i), i < 6 ? 0.f : 1.f});
    return path;
  }
  // The stored progress, -1 when nothing was ever stored.
  static int Quest(int id) { return Prefs::GetInt(QuestsUtils::Key(QuestsUtils::QUEST_PROGRESS, id), -1); }
};

TEST_F(QuestReportsTest, ThreeRedsCountThreeRedPiecesAndNothingElse) {
  Play({"GYGYG", "YGYGY", "RRRYG"}, {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(Quest(QuestsUtils::kRedPieceQuest), 3);
  EXPECT_EQ(Quest(QuestsUtils::kBluePieceQuest), -1);
  EXPECT_EQ(Quest(QuestsUtils::kRocketMadeQuest), -1);
  EXPECT_EQ(Quest(QuestsUtils::kLongLinkQuest), -1);
}

TEST_F(QuestReportsTest, ThreeBluesCountThreeBluePieces) {
  Play({"GYGYG", "YGYGY", "BBBYG"}, {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(Quest(QuestsUtils::kBluePieceQuest), 3);
  EXPECT_EQ(Quest(QuestsUtils::kRedPieceQuest), -1);
}

TEST_F(QuestReportsTest, NoReportWhileWeeklyQuestsAreOff) {
  ABTestManager::QuestsConfig.WeeklyQuests = false;
  Play({"GYGYG", "YGYGY", "RRRYG"}, {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(Quest(QuestsUtils::kRedPieceQuest), -1);
}

TEST_F(QuestReportsTest, ALongLinkThatLeavesARocketCountsTheRocket) {
  std::vector<std::pair<float, float>> path;
  for (int x = 0; x < 9; ++x) path.push_back({static_cast<float>(x), 0.f});
  Play({"GYGYGYGYG", "YGYGYGYGY", "RRRRRRRRR"}, path);
  EXPECT_EQ(Quest(QuestsUtils::kRocketMadeQuest), 1);
  EXPECT_EQ(Quest(QuestsUtils::kRedPieceQuest), 9);
  EXPECT_EQ(Quest(QuestsUtils::kLongLinkQuest), -1) << "nine pieces";
}

TEST_F(QuestReportsTest, ALinkOfTwelveCountsOnce) {
  Play({"GYGYGY", "YGYGYG", "RRRRRR", "RRRRRR"}, Snake(12));
  EXPECT_EQ(Quest(QuestsUtils::kLongLinkQuest), 1);
  EXPECT_GE(Quest(QuestsUtils::kRedPieceQuest), 12);
}

TEST_F(QuestReportsTest, ALinkOfElevenIsNotLong) {
  Play({"GYGYGY", "YGYGYG", "RRRRRR", "RRRRRR"}, Snake(11));
  EXPECT_EQ(Quest(QuestsUtils::kLongLinkQuest), -1);
  EXPECT_GE(Quest(QuestsUtils::kRedPieceQuest), 11);
}

// Daily quests are off and their list unwritten in the game; with both set, a cell counts once
// when it is first flooded, however often water reaches it again.
TEST_F(QuestReportsTest, ACellNewlyFloodedCountsOnce) {
  ABTestManager::QuestsConfig.DailyQuests = true;
  Prefs::SetString(QuestsUtils::CURRENT_DAILY_QUESTS, "16");
  Build(Uniform(3, 1, PT::PlayerBlue));
  ContainerGrid* cell = board().ContainerGrids().at(1, 0).Get();
  cell->AddWater(board().RGOM(), 0, 0, 0);
  cell->AddWater(board().RGOM(), 0, 0, 0);  // a second wet neighbour's flow
  EXPECT_TRUE(cell->Water);
  EXPECT_EQ(QuestsUtils::GetDailyQuestValue(ContainerGrid::kFloodedQuest), 1);
}
