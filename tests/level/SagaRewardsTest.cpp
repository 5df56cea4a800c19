#include <gtest/gtest.h>

#include <vector>

#include "data/EconomyManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "menu/SagaAutoplay.h"
#include "menu/ChestManager.h"
#include "menu/Gift_Button.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/RewardPopup.h"
#include "support/EngineTest.h"

using engine::Prefs;

namespace {

// The game from its first scene, played by the bot on the early saga levels with the menu out of
// its onboarding layout, so that the gift meter counts the wins.
class SagaRewardsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
    engine::Random::InitState(5);
    ABTestManager::GlobalConfig2.NoSagaStart = 0;
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }
};

TEST_F(SagaRewardsTest, TenWonLevelsFillTheGiftMeterWhichPaysOnceThroughTheQueue) {
  std::vector<int> points;
  int wins = 0;
  SagaAutoplay::Result result = SagaAutoplay::Play(app(), 10, [&](const AutoplayReport& r) {
    wins += r.result == "won" ? 1 : 0;
    points.push_back(Prefs::GetInt(Gift_Button::kGiftPoints));
  });
  ASSERT_FALSE(result.timedOut);
  ASSERT_EQ(wins, 10) << "the bot wins these levels";
  // Each report comes from the level; the menu before it had counted the wins so far.
  EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  const int coins = EconomyManager::Instance()->GetCoins();
  StepSeconds(4);  // the tenth point flies in and the meter pays
  RewardPopup* gift = engine::Objects::FindObjectOfType<RewardPopup>();
  ASSERT_TRUE(gift) << "the gift shows";
  EXPECT_EQ(Prefs::GetInt(Gift_Button::kGiftPoints, -1), 0);
  EXPECT_EQ(Prefs::GetInt(Gift_Button::kGive1Gift, -1), 0);
  EXPECT_EQ(EconomyManager::Instance()->GetCoins(), coins + ABTestManager::EconomyConfig.Gift) << "credited at once";
  gift->OpenGift();
  StepSeconds(1.5);
  gift->CollectRewards();
  StepSeconds(3);
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
  EXPECT_EQ(EconomyManager::Instance()->GetCoins(), coins + ABTestManager::EconomyConfig.Gift);
  // Level 10 left a chest: it waits behind the gift in the queue.
  EXPECT_EQ(Prefs::GetInt(ChestManager::kChestNumber), 1);
  EXPECT_TRUE(ChestManager::Instance()->chestLayer->activeInHierarchy());
}

}  // namespace
