#include <gtest/gtest.h>

#include "core/CoreServicesFixture.h"

namespace {

class ElevatixManagerTest : public CoreServicesFixture {
 protected:
  // Every report the adapter has, once each.
  void ReportEverything() {
    elevatix->SetInventoryItem(ElevatixItems::SkipIt, 3);
    elevatix->TrackBalanceUpdate(ElevatixItems::SkipIt, 2);
    elevatix->TrackLevelStart(4);
    elevatix->TrackLevelWin(4);
    elevatix->TrackLevelFail(4);
    elevatix->TrackEnterMainScreen();
    elevatix->TrackCustomPurchase("p1");
    elevatix->TrackProductRestore("p2");
    elevatix->TrackCustomRollingPurchase("p3", 2);
    elevatix->TrackRecommendationPurchase(9);
    // These two go through the economy rather than the adapter, so they also prove that wallet
    // changes reach it: the -5 comes out as a balance update of item 644, the 1 as one of item
    // 645.
    economy->SetCoins(-5, 0.f, CurrencyUsed::Coin, "", PlacementType::Booster, "", "", 0);
    economy->SetBoomNoTracking(1);
  }
};

TEST_F(ElevatixManagerTest, SilentUnlessSwitchedOnAtLogin) {
  ReportEverything();  // before Login
  elevatix->Login();   // the switch is off by default
  ReportEverything();
  EXPECT_TRUE(liveOps->calls().empty());
  EXPECT_FALSE(elevatix->enabled);
}

TEST_F(ElevatixManagerTest, LoginReportsSixItemsThenTheLevelThenTheLogin) {
  ABTestManager::ElevatixConfigs.Elevatix = true;
  // Six different amounts, so that two items swapped on the way to their ids 644 to 649 would
  // show.
  wallet().Coins = 100;
  wallet().Boom = 1;
  wallet().Rocket = 2;
  wallet().Shuffle = 3;
  game().SkipIt = 4;
  // Login sends the stored level plus one, so 11 is expected as 12.
  game().Level = 11;
  rooms().Paint = 5;
  elevatix->Login();
  std::vector<std::string> got;
  for (const auto& c : liveOps->calls()) got.push_back(c.method + " " + c.args.dump());
  EXPECT_EQ(got, (std::vector<std::string>{
                     "Start {}",
                     R"(SetInventoryItem {"item":644,"value":100})",
                     R"(SetInventoryItem {"item":645,"value":1})",
                     R"(SetInventoryItem {"item":646,"value":2})",
                     R"(SetInventoryItem {"item":647,"value":3})",
                     R"(SetInventoryItem {"item":648,"value":4})",
                     R"(SetInventoryItem {"item":649,"value":5})",
                     R"(SetPlayerLevel {"level":12})",
                     "TrackLogin {}",
                     "SetRecommendationHandler {}",
                 }));
  liveOps->SendRecommendations({{{"id", 1}}});  // ignored, no crash
}

TEST_F(ElevatixManagerTest, EveryReportIsOnePassThroughOnceEnabled) {
  ABTestManager::ElevatixConfigs.Elevatix = true;
  elevatix->Login();
  // Login has already recorded its own ten calls; without clearing them the twelve below would not
  // match.
  liveOps->ClearCalls();
  ReportEverything();
  std::vector<std::string> got;
  for (const auto& c : liveOps->calls()) got.push_back(c.method + " " + c.args.dump());
  EXPECT_EQ(got, (std::vector<std::string>{
                     R"(SetInventoryItem {"item":648,"value":3})",
                     R"(TrackBalanceUpdate {"item":648,"value":2})",
                     R"(TrackLevelStart {"level":4})",
                     R"(TrackLevelWin {"level":4})",
                     R"(TrackLevelFail {"level":4})",
                     "TrackEnterMainScreen {}",
                     R"(TrackPurchase {"productId":"p1"})",
                     R"(TrackRestore {"productId":"p2"})",
                     R"(TrackRollingPurchase {"productId":"p3","index":2})",
                     R"(TrackRecommendationPurchase {"recommendationId":9})",
                     R"(TrackBalanceUpdate {"item":644,"value":-5})",
                     R"(TrackBalanceUpdate {"item":645,"value":1})",
                 }));
}

}  // namespace
