/*
 * Grants reward items and bundles and reads the balances back, to pin down where each kind is
 * credited and how level, league and the pre-booster flag alter a reward. The fixture sends piggy
 * bank coins to its own counter and turns timers into whole minutes. Rule tests set the level
 * first, then read a CollectionReward, then grant it, because reading is what applies the rules.
 * The final test needs no menu and looks at rewards built from pass table rows.
 */
#include <gtest/gtest.h>

#include "events/pass/CollectorsPassUtils.h"

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "data/RRenData.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "menu/CollectionReward.h"
#include "menu/GrantJournal.h"
#include "menu/MenuFixture.h"
#include "menu/RewardSinks.h"

using Kind = CollectionRewardItem::CollectionRewardType;
using Items = std::vector<CollectionRewardItem>;
using namespace Game::Scripts::Data;

namespace {

class RewardModelTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The sink is shared and the lambda holds this fixture, so TearDown has to clear it before the
    // object goes away.
    RewardSinks::piggyBank = [this](int coins) { piggy += coins; };
  }
  void TearDown() override {
    RewardSinks::piggyBank = nullptr;
    MenuFixture::TearDown();
  }
  // Rounds to the nearest minute, so a few seconds of stepping do not change the answer: 1795
  // seconds gives 1825 / 60 = 30, and 1770 is the lowest value still read as 30.
  int MinutesLeft(int seconds) const { return (seconds + 30) / 60; }
  void SetLevel(int level) { game().Level = level; }
  void SetInLeague(bool in) { DataManager::Get<RRenData>()->inLeague = in; }
  int FlyingCoins() const {
    int n = 0;
    for (auto* go : engine::Objects::FindObjectsOfType<engine::Image>()) {
      if (go->gameObject()->name() == "FlyingCoin" && go->gameObject()->activeInHierarchy()) ++n;
    }
    return n;
  }

  int piggy = 0;
};

TEST_F(RewardModelTest, EachKindIsCreditedToItsOnePlace) {
  OpenMenu();
  struct Row {
    Kind kind;
    int value;
    std::function<int()> read;  // the balance it goes to
  };
  auto* e = economy;
  const std::vector<Row> rows = {
      {Kind::Coins, 40, [e] { return e->GetCoins(); }},
      {Kind::Bomb, 2, [e] { return e->GetBoom(); }},
      {Kind::Rocket, 3, [e] { return e->GetRocket(); }},
      {Kind::Shuffle, 4, [e] { return e->GetShuffle(); }},
      {Kind::ExperiencePoints, 25, [] { return DataManager::Get<PlayerData>()->ExperiencePoints; }},
      {Kind::Paints, 7, [] { return DataManager::Get<RRenData>()->Paint; }},
      {Kind::UnlimitedLives, 30, [e, this] { return MinutesLeft(e->GetInfinitLivesSec()); }},
      {Kind::SkipIts, 2, [this] { return game().SkipIt; }},
      {Kind::UnlimitedBombs, 45, [e, this] { return MinutesLeft(e->GetInfinitBoomSec()); }},
      {Kind::UnlimitedRockets, 60, [e, this] { return MinutesLeft(e->GetInfinitRocketSec()); }},
      {Kind::UnlimitedShuffles, 15, [e, this] { return MinutesLeft(e->GetInfinitSufflSec()); }},
      {Kind::PiggyBankCoins, 500, [this] { return piggy; }},
      {Kind::X2Reward, 1440, [e, this] { return MinutesLeft(e->GetX2RewardsSec()); }},
      {Kind::PreGameRocket, 1, [e] { return e->GetPreGameRocket(); }},
      {Kind::PreGameBomb, 2, [e] { return e->GetPreGameBoom(); }},
      {Kind::PreGameColorClear, 3, [e] { return e->GetPreGameClearColor(); }},
      {Kind::UnlimitedPreGameRocket, 20, [e, this] { return MinutesLeft(e->GetPreGameRocket_inf_sec()); }},
      {Kind::UnlimitedPreGameBomb, 90, [e, this] { return MinutesLeft(e->GetPreGameBoom_inf_sec()); }},
      {Kind::UnlimitedPreGameColorClear, 120,
       [e, this] { return MinutesLeft(e->GetPreGameClear_inf_sec()); }},
  };
  // A kind added to the model without a row here stops the test before the loop can pass without
  // it.
  ASSERT_EQ(rows.size(), static_cast<size_t>(CollectionRewardItem::kKindCount));
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    std::vector<int> before;
    for (const Row& other : rows) before.push_back(other.read());
    CollectionRewardItem(row.kind, row.value).Grant(PlacementType::FreeChest, true);
    for (size_t i = 0; i < rows.size(); ++i) {
      // Only the granted kind's own row may move. When Rocket 3 follows Coins 40 and Bomb 2,
      // rockets rise by 3 while coins and bombs keep the readings taken just before this grant.
      const int expected = before[i] + (rows[i].kind == row.kind ? row.value : 0);
      EXPECT_EQ(rows[i].read(), expected) << "balance of kind " << static_cast<int>(rows[i].kind);
    }
  }
  EXPECT_EQ(GrantJournal::PendingCount(), 0);
  // What went to the records is on disk: a restart reads it back.
  const int coins = economy->GetCoins(), skipIts = game().SkipIt;
  const engine::DateTime now = engine::DeviceClock::UtcNow();
  Restart();
  engine::DeviceClock::SetVirtual(now);  // the device clock goes on across the restart
  // Services start only after the clock is set, so the timers they load are measured against the
  // same moment as before.
  StartServices();
  EXPECT_EQ(economy->GetCoins(), coins);
  EXPECT_EQ(game().SkipIt, skipIts);
  EXPECT_EQ(MinutesLeft(economy->GetInfinitLivesSec()), 30);
}

// The total goes 0, 50, 100, 150: each grant credits 50 once, whether or not coins fly.
TEST_F(RewardModelTest, CoinsFlyInTheMenuUnlessBypassedAndOutsideItOnlyCredit) {
  CollectionRewardItem coins(Kind::Coins, 50);
  coins.Grant(PlacementType::FreeChest, false);  // no menu: the credit only
  EXPECT_EQ(economy->GetCoins(), 50);
  OpenMenu();
  coins.Grant(PlacementType::FreeChest, true);
  StepSeconds(0.7);
  EXPECT_EQ(FlyingCoins(), 0);
  EXPECT_EQ(engine::Objects::Find(MenuScene::kCoinsText)->GetComponent<engine::Text>()->text(), "100");
  coins.Grant(PlacementType::FreeChest, false);
  StepSeconds(0.7);
  EXPECT_EQ(FlyingCoins(), 11) << "eleven coins fly to the top bar";
  // The flight is display only; the eleven coins add nothing to the 50 credited.
  EXPECT_EQ(economy->GetCoins(), 150);
}

// New minutes are added to what is left: 30 + 90 = 120, where replacing the timer would give 90.
TEST_F(RewardModelTest, UnlimitedMinutesExtendTheTimeLeft) {
  economy->SetInfinitLives(30);
  CollectionRewardItem(Kind::UnlimitedLives, 90).Grant(PlacementType::FreeChest, true);
  EXPECT_EQ(MinutesLeft(economy->GetInfinitLivesSec()), 120);
}

// Rules pinned by the rows: below level 100 the last SkipIts item is dropped, and in the league
// the paints with it; pre-game kinds are dropped unless PreBoostersv2 is on and the level is at
// least 105. For example, level 10 with SkipIts 1, Coins 5, SkipIts 2 loses only the final 2 and
// keeps the order of the rest.
TEST_F(RewardModelTest, LevelRulesDecideWhatIsShownAndGranted) {
  struct Row {
    const char* name;
    int level;
    bool inLeague;
    bool preBoosters;
    Items bundle;
    Items shown;
  };
  const std::vector<Row> rows = {
      {"below 100 the skip-its go", 99, false, false, {{Kind::Coins, 100}, {Kind::SkipIts, 3}}, {{Kind::Coins, 100}}},
      {"at 100 they stay", 100, false, false, {{Kind::Coins, 100}, {Kind::SkipIts, 3}},
       {{Kind::Coins, 100}, {Kind::SkipIts, 3}}},
      {"in the league the paints go too", 50, true, false,
       {{Kind::SkipIts, 2}, {Kind::Coins, 50}, {Kind::Paints, 10}}, {{Kind::Coins, 50}}},
      {"whatever their order", 50, true, false, {{Kind::Coins, 50}, {Kind::Paints, 10}, {Kind::SkipIts, 2}},
       {{Kind::Coins, 50}}},
      {"only the last skip-its item goes", 10, false, false,
       {{Kind::SkipIts, 1}, {Kind::Coins, 5}, {Kind::SkipIts, 2}}, {{Kind::SkipIts, 1}, {Kind::Coins, 5}}},
      {"out of the league paints stay", 50, false, false, {{Kind::Paints, 10}, {Kind::SkipIts, 2}},
       {{Kind::Paints, 10}}},
      {"the league rule needs level below 100", 120, true, false, {{Kind::Paints, 10}, {Kind::SkipIts, 2}},
       {{Kind::Paints, 10}, {Kind::SkipIts, 2}}},
      {"pre-game boosters give way by default", 200, false, false,
       {{Kind::Coins, 200}, {Kind::PreGameRocket, 1}, {Kind::Bomb, 2}}, {{Kind::Coins, 200}, {Kind::Bomb, 2}}},
      {"allowed from their level", 105, false, true,
       {{Kind::Coins, 200}, {Kind::UnlimitedPreGameBomb, 30}}, {{Kind::Coins, 200}, {Kind::UnlimitedPreGameBomb, 30}}},
      {"not below it", 104, false, true, {{Kind::Coins, 200}, {Kind::PreGameColorClear, 1}}, {{Kind::Coins, 200}}},
      {"an empty bundle stays empty", 10, true, false, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetLevel(row.level);
    SetInLeague(row.inLeague);
    // This flag is global and outlives the test, so it is put back to false after the loop.
    ABTestManager::GlobalConfig2.PreBoostersv2 = row.preBoosters;
    CollectionReward reward(row.bundle, CollectionReward::BundleType::Chest, 0);
    // This read has to come before Grant: the rules act on reading, and an unread reward would be
    // paid out as stored.
    EXPECT_EQ(reward.GetBundleRewardItems().value(), row.shown);
    const int coins = economy->GetCoins();
    const int skipIts = game().SkipIt;
    reward.Grant(PlacementType::FreeChest, true);
    int shownCoins = 0, shownSkipIts = 0;
    // Sums, since a bundle can hold a kind twice; the row with two SkipIts items expects only the
    // first, worth 1.
    for (const auto& item : row.shown) {
      if (item.RewardType == Kind::Coins) shownCoins += item.RewardValue;
      if (item.RewardType == Kind::SkipIts) shownSkipIts += item.RewardValue;
    }
    EXPECT_EQ(economy->GetCoins() - coins, shownCoins) << "what is granted is what was shown";
    EXPECT_EQ(game().SkipIt - skipIts, shownSkipIts);
  }
  ABTestManager::GlobalConfig2.PreBoostersv2 = false;
}

// Where a bundle loses an item, a single reward gets another in its place: SkipIts becomes 15
// minutes of UnlimitedBombs below level 100, and a pre-game kind becomes 5 Paints while pre-game
// boosters are off.
TEST_F(RewardModelTest, ASingleItemIsReplacedAndStaysReplacedForTheRun) {
  SetLevel(40);
  CollectionReward skipIts(CollectionRewardItem(Kind::SkipIts, 5));
  EXPECT_EQ(skipIts.GetRewardItem().value(), CollectionRewardItem(Kind::UnlimitedBombs, 15));
  // Level 150 would leave a SkipIts item alone, so the unchanged answer shows that the first read
  // settled the reward for good.
  SetLevel(150);
  EXPECT_EQ(skipIts.GetRewardItem().value(), CollectionRewardItem(Kind::UnlimitedBombs, 15))
      << "the shared reward keeps its rule for the rest of the run";
  skipIts.Grant(PlacementType::FreeChest, true);
  EXPECT_EQ(game().SkipIt, 0);
  EXPECT_EQ(MinutesLeft(economy->GetInfinitBoomSec()), 15);

  CollectionReward booster(CollectionRewardItem(Kind::PreGameBomb, 2));
  EXPECT_EQ(booster.GetRewardItem().value(), CollectionRewardItem(Kind::Paints, 5));
  CollectionReward unread(CollectionRewardItem(Kind::SkipIts, 4));
  // At level 3 a read would have swapped these skip-its, so the 4 credited prove that Grant alone
  // applies no rule.
  SetLevel(3);
  unread.Grant(PlacementType::FreeChest, true);
  EXPECT_EQ(game().SkipIt, 4) << "a reward granted without being read is granted as stored";
  CollectionReward none(std::vector<CollectionRewardItem>{}, CollectionReward::BundleType::Gift, 0);
  // Without a list the getter must pass the missing value on; the empty bundle in the level table
  // still has a list, with nothing in it.
  none.BundleRewardItems.reset();
  EXPECT_FALSE(none.GetBundleRewardItems().has_value());
  EXPECT_TRUE(CollectionReward::IsPreGameBooster(Kind::PreGameRocket));
  EXPECT_TRUE(CollectionReward::IsPreGameBooster(Kind::UnlimitedPreGameColorClear));
  EXPECT_FALSE(CollectionReward::IsPreGameBooster(Kind::X2Reward));
}

}  // namespace

// What the pass manager and panel hand to the reward model.
TEST(RewardModelTableTest, APassRowBecomesTheRewardModelsRewardAsItStands) {
  using Model = CollectionRewardItem::CollectionRewardType;
  // The fields are compared directly, not through the getters, because those would apply the level
  // rules to the row.
  CollectionReward chest(CollectorsPassUtils::PremiumTiers()[10]);
  EXPECT_EQ(chest.Type, CollectionReward::BundleType::Chest);
  EXPECT_EQ(chest.BundleSkinIndex, 2);
  ASSERT_TRUE(chest.BundleRewardItems.has_value());
  EXPECT_EQ(*chest.BundleRewardItems,
            (std::vector<CollectionRewardItem>{{Model::Coins, 100}, {Model::UnlimitedBombs, 15}}));
  EXPECT_FALSE(chest.RewardItem.has_value());

  CollectionReward single(CollectorsPassUtils::FreemiumTiers()[7]);
  EXPECT_FALSE(single.IsBundle());
  EXPECT_EQ(single.RewardItem, CollectionRewardItem(Model::UnlimitedRockets, 10));
  EXPECT_FALSE(single.BundleRewardItems.has_value());
}
