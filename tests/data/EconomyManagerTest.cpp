/*
 * Checks the economy ledger in two ways: single operations on the balances, and timed items under
 * a clock that jumps and a game that gets killed. For the first, Rows lists cases as data; Prepare
 * puts a case's state into the wallet, the prefs and the recording fakes, the case's act changes
 * the ledger, and Check compares the result with what was stored, logged and reported. For the
 * second, TimedItemsTest copies the data folder, restarts on that copy and reads the remaining
 * seconds again. Exact second counts are compared throughout, so time has to come from
 * DeviceClock. Two smaller tests cover balances after a restart and the price label.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <functional>
#include <optional>
#include <algorithm>

#include "data/EconomyGetPrice.h"
#include "data/EconomyManager.h"
#include "core/CoreServicesFixture.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FixedOffsetTimeZone.h"
#include "engine/time/PrefDate.h"
#include "support/TempDir.h"

namespace {

using engine::Prefs;

void AdvanceMinutes(double minutes) { engine::DeviceClock::Advance(static_cast<int64_t>(minutes * 60e9)); }

// One expected transaction. units holds the size of the change and direction its sign, so a spend
// of 100 from 250 is 100 units Out with balance 150, the balance after the change.
struct Tx {
  GameItemType item;
  ItemType itemType;
  float units;
  TransactionType direction;
  float balance;
};

// One case for the ledger test. The defaults describe a change without any effect, so a row names
// only what differs. Overriding a starting value means overriding its After twin too: coins = 10
// with coinsAfter left alone would still expect 250. Designated initializers have to follow the
// order of declaration, which matters when a field is added.
struct LedgerRow {
  const char* name;
  // Before
  int coins = 250;
  int boom = 5;
  int preGameBoom = 3;
  bool dailyQuests = true;
  bool liveOpsOn = true;
  bool qualityScoreSent = false;
  const char* livesEntry = nullptr;  // raw text of "InfinitLives"
  // The change; its result is compared with `returns`.
  std::function<int(EconomyManager&)> act = {};
  // After
  std::optional<int> returns = {};
  int coinsAfter = 250;
  int boomAfter = 5;
  int preGameBoomAfter = 3;
  std::vector<Tx> transactions = {};
  // Expected both in the tracker's counter and under PQ_used_coins. With 0 that key must be
  // absent, not merely zero.
  double usedCoins = 0;
  double usedBoosters = 0;
  int quest5 = 0;
  // Item id and new balance for each expected live-ops update, in the order of the calls. An empty
  // list means that no live-ops call of any kind may be made.
  std::vector<std::pair<int, int>> liveOpsBalances = {};
  // Left empty, the running state is not asked for at all.
  std::optional<bool> livesRunning = {};
  // Text the log must contain. With nullptr the log must be free of "not a date" instead.
  const char* log = nullptr;
};

const CurrencyUsed kCoin = CurrencyUsed::Coin;
const PlacementType kShop = PlacementType::Shop;

// Acts whose ledger call has no useful result end in ", 0" or in a getter through the comma
// operator. They leave returns empty where the 0 carries no meaning.
std::vector<LedgerRow> Rows() {
  return {
      {.name = "spend 100 of 250",
       .act = [](EconomyManager& e) { return e.SetCoins(-100, 1.f, kCoin, "", kShop, "", "", 0); },
       .returns = 150,
       .coinsAfter = 150,
       .transactions = {{GameItemType::Coin, ItemType::hard_currency, 100, TransactionType::Out, 150}},
       .usedCoins = 100,
       .quest5 = 100,
       .liveOpsBalances = {{644, 150}}},
      {.name = "daily quests off: quest 5 not credited",
       .dailyQuests = false,
       .act = [](EconomyManager& e) { return e.SetCoins(-100, 1.f, kCoin, "", kShop, "", "", 0); },
       .returns = 150,
       .coinsAfter = 150,
       .transactions = {{GameItemType::Coin, ItemType::hard_currency, 100, TransactionType::Out, 150}},
       .usedCoins = 100,
       .liveOpsBalances = {{644, 150}}},
      {.name = "a change of 0 is an In of 0 units",
       .act = [](EconomyManager& e) { return e.SetCoins(0, 0.f, kCoin, "", kShop, "", "", 0); },
       .returns = 250,
       .transactions = {{GameItemType::Coin, ItemType::hard_currency, 0, TransactionType::In, 250}},
       .liveOpsBalances = {{644, 250}}},
      {.name = "untracked spend: no transaction, quest and live-ops still",
       .act = [](EconomyManager& e) { return e.SetCoinsNoTrack(-50); },
       .returns = 200,
       .coinsAfter = 200,
       .usedCoins = 50,
       .quest5 = 50,
       .liveOpsBalances = {{644, 200}}},
      {.name = "pre-game bomb spend reports nothing",
       .act = [](EconomyManager& e) { return e.AddPreGameBoom(-1), 0; },
       .preGameBoomAfter = 2},
      {.name = "tracked bomb spend",
       .act = [](EconomyManager& e) { return e.SetBoom(-2, 0.f, kCoin, "", PlacementType::Booster, "", "BoosterBoom"), 0; },
       .boomAfter = 3,
       .transactions = {{GameItemType::BoosterBoom, ItemType::consumable, 2, TransactionType::Out, 3}},
       .usedBoosters = 2,
       .liveOpsBalances = {{645, 3}}},
      {.name = "untracked shuffle gain",
       .act = [](EconomyManager& e) { return e.SetShuffleNoTracking(3), e.GetShuffle(); },
       .returns = 3,
       .liveOpsBalances = {{647, 3}}},
      {.name = "live-ops switched off",
       .liveOpsOn = false,
       .act = [](EconomyManager& e) { return e.SetCoinsNoTrack(-50); },
       .returns = 200,
       .coinsAfter = 200,
       .usedCoins = 50,
       .quest5 = 50},
      {.name = "spend after the quality score was sent is not counted",
       .qualityScoreSent = true,
       .act = [](EconomyManager& e) { return e.SetCoins(-100, 1.f, kCoin, "", kShop, "", "", 0); },
       .returns = 150,
       .coinsAfter = 150,
       .transactions = {{GameItemType::Coin, ItemType::hard_currency, 100, TransactionType::Out, 150}},
       .quest5 = 100,
       .liveOpsBalances = {{644, 150}}},
      {.name = "no balance check: an overspend goes negative",
       .coins = 10,
       .act = [](EconomyManager& e) { return e.SetCoins(-30, 1.f, kCoin, "", kShop, "", "", 0); },
       .returns = -20,
       .coinsAfter = -20,
       .transactions = {{GameItemType::Coin, ItemType::hard_currency, 30, TransactionType::Out, -20}},
       .usedCoins = 30,
       .quest5 = 30,
       .liveOpsBalances = {{644, -20}}},
      {.name = "stars are reported with the caller's balance only",
       .act = [](EconomyManager& e) { return e.SetStars(5, 40, PlacementType::RV, ""), 0; },
       .transactions = {{GameItemType::Stars, ItemType::other, 5, TransactionType::In, 40}}},
      {.name = "unlimited lives from nothing",
       .act = [](EconomyManager& e) { return e.SetInfinitLives(30), e.GetInfinitLivesSec(); },
       .returns = 30 * 60,
       .livesRunning = true},
      {.name = "extended 10 min later keeps the 20 min left",
       .act =
           [](EconomyManager& e) {
             e.SetInfinitLives(30);
             AdvanceMinutes(10);
             // 20 of the first 30 minutes are left here, so the end moves to 50 minutes from now,
             // or 3000 s.
             e.SetInfinitLives(30);
             return e.GetInfinitLivesSec();
           },
       .returns = (30 + 20) * 60,
       .livesRunning = true},
      {.name = "extended an hour after the end starts from now",
       .act =
           [](EconomyManager& e) {
             e.SetInfinitLives(30);
             AdvanceMinutes(90);
             // The first period ended 60 minutes ago. Adding to that old end would give -30
             // minutes; the expected 1800 s shows that counting restarts at now.
             e.SetInfinitLives(30);
             return e.GetInfinitLivesSec();
           },
       .returns = 30 * 60,
       .livesRunning = true},
      {.name = "never granted",
       .act = [](EconomyManager& e) { return e.GetInfinitLivesSec(); },
       .returns = 0,
       .livesRunning = false},
      {.name = "run out: negative seconds, not running",
       .act =
           [](EconomyManager& e) {
             e.SetInfinitLives(1);
             AdvanceMinutes(2);
             // A one-minute period read after two minutes is 60 s past its end, and the getter
             // reports that as -60 rather than stopping at 0.
             return e.GetInfinitLivesSec();
           },
       .returns = -60,
       .livesRunning = false},
      {.name = "seconds are truncated toward zero",
       .act =
           [](EconomyManager& e) {
             e.SetInfinitLives(1);
             // 0.9 / 60 turns 0.9 s into minutes, so 30.9 s of the 60 s pass.
             AdvanceMinutes(0.5 + 0.9 / 60);  // 29.1 s left
             return e.GetInfinitLivesSec();
           },
       .returns = 29,
       .livesRunning = true},
      {.name = "an entry that is not a date reads as absent",
       .livesEntry = "12ab",
       .act = [](EconomyManager& e) { return e.GetInfinitLivesSec(); },
       .returns = 0,
       .livesRunning = false,
       .log = "not a date"},
      {.name = "extending over an entry that is not a date starts from now",
       .livesEntry = "-",
       .act = [](EconomyManager& e) { return e.SetInfinitLives(5), e.GetInfinitLivesSec(); },
       .returns = 5 * 60,
       .livesRunning = true,
       .log = "not a date"},
      {.name = "an overflowing entry reads as absent",
       .livesEntry = "99999999999999999999",
       .act = [](EconomyManager& e) { return e.GetInfinitLivesSec(); },
       .returns = 0,
       .livesRunning = false,
       .log = "not a date"},
  };
}

class EconomyManagerTest : public CoreServicesFixture {
 protected:
  // Rows share one fixture, so whatever Check looks at has to be put back here. The device clock
  // is not reset: a row's times count from wherever earlier rows left it.
  void Prepare(const LedgerRow& row) {
    wallet().Coins = row.coins;
    wallet().Boom = row.boom;
    wallet().Shuffle = 0;
    wallet().preGameBoom = row.preGameBoom;
    wallet().Save();  // the file starts as the row does
    // Check tests some of these for presence, so a key left by an earlier row would count as a
    // result of this one.
    for (const char* key : {"InfinitLives", "PQ_used_coins", "PQ_used_boosters", "DAILY_QUEST_PROGRESS_5"}) {
      Prefs::DeleteKey(key);
    }
    // Written after the deletion above, which would otherwise remove it. A null entry leaves the
    // key absent, the state of a player who was never granted lives.
    if (row.livesEntry) Prefs::SetString("InfinitLives", row.livesEntry);
    // The list contains 5, the quest whose progress Check reads.
    Prefs::SetString("CurrentDailyQuests", "3-5-8");
    ABTestManager::QuestsConfig.DailyQuests = row.dailyQuests;
    elevatix->enabled = row.liveOpsOn;
    tracking->PlayerQualityTracked = row.qualityScoreSent;
    // The tracker's counters live in memory besides the PQ_ prefs, so both places are cleared.
    tracking->used_coins = 0;
    tracking->used_boosters = 0;
    // Calls and log are cleared last, so that nothing recorded during the setup above enters the
    // exact counts in Check.
    sdk->ClearCalls();
    liveOps->ClearCalls();
    engine::Log::Clear();
  }

  void Check(const LedgerRow& row, int returned) {
    if (row.returns) {
      EXPECT_EQ(returned, *row.returns);
    }
    EXPECT_EQ(wallet().Coins, row.coinsAfter);
    EXPECT_EQ(wallet().Boom, row.boomAfter);
    EXPECT_EQ(wallet().preGameBoom, row.preGameBoomAfter);
    // Prepare saved the starting values, so a change kept only in memory shows up here: after
    // spending 100 of 250 the file would still say 250 against 150.
    nlohmann::json saved = SavedEconomy();
    EXPECT_EQ(saved["Coins"], wallet().Coins);
    EXPECT_EQ(saved["preGameBoom"], wallet().preGameBoom);

    std::vector<Call> txs = Transactions();
    // The loop below indexes the expected list by the recorded count, so the sizes must agree
    // first. A failed ASSERT leaves only Check, and the test goes on with the next row.
    ASSERT_EQ(txs.size(), row.transactions.size());
    for (size_t i = 0; i < txs.size(); ++i) {
      const auto& a = txs[i].args;
      const Tx& want = row.transactions[i];
      EXPECT_EQ(a["item"]["itemName"], static_cast<int>(want.item));
      EXPECT_EQ(a["item"]["itemType"], static_cast<int>(want.itemType));
      EXPECT_EQ(a["nbUnits"], want.units);
      EXPECT_EQ(a["transactionType"], static_cast<int>(want.direction));
      EXPECT_EQ(a["balance"], want.balance);
    }

    EXPECT_EQ(tracking->used_coins, row.usedCoins);
    EXPECT_EQ(tracking->used_boosters, row.usedBoosters);
    // The key has to exist exactly when coins were counted, which also catches a stray write of 0.
    EXPECT_EQ(Prefs::HasKey("PQ_used_coins"), row.usedCoins != 0);
    if (row.usedCoins != 0) {
      EXPECT_EQ(Prefs::GetFloat("PQ_used_coins"), row.usedCoins);
    }
    // The default of 0 makes a missing key and a stored 0 equal, unlike the check on
    // PQ_used_coins.
    EXPECT_EQ(Prefs::GetInt("DAILY_QUEST_PROGRESS_5", 0), row.quest5);

    std::vector<std::pair<int, int>> balances;
    for (const auto& c : liveOps->CallsTo("TrackBalanceUpdate")) balances.push_back({c.args["item"], c.args["value"]});
    EXPECT_EQ(balances, row.liveOpsBalances);
    // The list above holds only balance updates. Comparing the total number of calls rules out
    // additional calls of another kind.
    EXPECT_EQ(liveOps->calls().size(), row.liveOpsBalances.size());

    if (row.livesRunning) {
      EXPECT_EQ(economy->GetInfinitLives(), *row.livesRunning);
    }
    if (row.log) {
      EXPECT_TRUE(engine::Log::Contains(row.log));
    } else {
      EXPECT_FALSE(engine::Log::Contains("not a date"));
    }
  }
};

TEST_F(EconomyManagerTest, LedgerEdgeCases) {
  for (const LedgerRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    Prepare(row);
    // Every row must set act, because calling an empty std::function throws
    // std::bad_function_call.
    int returned = row.act(*economy);
    Check(row, returned);
  }
}

TEST_F(EconomyManagerTest, EndTimesAreStoredAsNegativeLocalDates) {
  economy->SetInfinitShuffl(2);
  economy->AddPreGameBoom_inf(3);
  economy->SetX2Rewards(4);
  for (const char* key : {"InfinitShuffl", "PreGameBoom_inf_timer", "X2RewardsTimer"}) {
    SCOPED_TRACE(key);
    std::string text = Prefs::GetString(key);
    // Guards text[0] and also refuses a lone "-": all_of over the empty rest would be true and let
    // it pass.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text[0], '-');
    EXPECT_TRUE(std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; }));
  }
  EXPECT_EQ(economy->GetInfinitSufflSec(), 120);
  EXPECT_EQ(economy->GetPreGameBoom_inf_sec(), 180);
  EXPECT_EQ(economy->GetX2RewardsSec(), 240);
  // This one was not granted above, and an absent end reads as 0 seconds.
  EXPECT_EQ(economy->GetPreGameRocket_inf_sec(), 0);
}

TEST_F(EconomyManagerTest, BalancesSurviveARestart) {
  economy->SetCoins(40, 0.f, CurrencyUsed::Non, "", PlacementType::Seeding, "", "", 0);
  economy->AddPreGameClearColor(2);
  economy->SetInfinitBoom(10);
  Restart();
  // The restart calls for new objects. The balances are read through the new ledger, not through
  // the fixture's economy pointer from the run before.
  engine::GameObject* services = engine::GameObject::Create("Services");
  auto* manager = services->AddComponent<DataManager>();
  auto* ledger = services->AddComponent<EconomyManager>();
  Step();
  manager->Init();
  // Loading has to finish before the balances are compared; the ASSERT ends the test if it does
  // not.
  ASSERT_TRUE(app().StepUntil([] { return DataManager::IsInitComplete(); }, 5));
  EXPECT_EQ(ledger->GetCoins(), 40);
  EXPECT_EQ(ledger->GetPreGameClearColor(), 2);
  EXPECT_TRUE(ledger->GetInfinitBoom());
}

TEST_F(EconomyManagerTest, PriceLabelShowsTheConfiguredPrice) {
  ABTestManager::EconomyConfig.Lives = 150;
  // value picks the price to show. 4 gives the Lives price configured above, while 0 selects none
  // and must leave the text as it was.
  struct Row {
    int value;
    const char* shown;
  } rows[] = {{3, "100"}, {4, "150"}, {0, "untouched"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    engine::GameObject* label = engine::GameObject::Create("Price");
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("untouched");
    // value is assigned after the component is added but before Step, which is when the label gets
    // its text. Setting it after Step would be too late for the comparison.
    label->AddComponent<EconomyGetPrice>()->value = row.value;
    Step();
    EXPECT_EQ(text->text(), row.shown);
  }
}

// One timed item of the ledger through its three operations.
struct TimedItem {
  // Prefs key of the end date. The start is kept under the same name with "_start" appended.
  const char* key;
  // Takes minutes, whereas secondsLeft answers in seconds. std::function calls the member pointers
  // stored here on the EconomyManager passed as first argument.
  std::function<void(EconomyManager&, int)> extend;
  std::function<int(EconomyManager&)> secondsLeft;
  std::function<bool(EconomyManager&)> running;  // empty for the pre-game items, which have none
};

std::vector<TimedItem> TimedItems() {
  return {
      {"InfinitLives", &EconomyManager::SetInfinitLives, &EconomyManager::GetInfinitLivesSec,
       &EconomyManager::GetInfinitLives},
      {"InfinitBoom", &EconomyManager::SetInfinitBoom, &EconomyManager::GetInfinitBoomSec,
       &EconomyManager::GetInfinitBoom},
      {"InfinitRocket", &EconomyManager::SetInfinitRocket, &EconomyManager::GetInfinitRocketSec,
       &EconomyManager::GetInfinitRocket},
      {"InfinitShuffl", &EconomyManager::SetInfinitShuffl, &EconomyManager::GetInfinitSufflSec,
       &EconomyManager::GetInfinitSuffl},
      {"X2RewardsTimer", &EconomyManager::SetX2Rewards, &EconomyManager::GetX2RewardsSec,
       &EconomyManager::GetX2Rewards},
      {"PreGameRocket_inf_timer", &EconomyManager::AddPreGameRocket_inf, &EconomyManager::GetPreGameRocket_inf_sec, {}},
      {"PreGameBoom_inf_timer", &EconomyManager::AddPreGameBoom_inf, &EconomyManager::GetPreGameBoom_inf_sec, {}},
      {"PreGameClear_inf_timer", &EconomyManager::AddPreGameClearColor_inf,
       &EconomyManager::GetPreGameClear_inf_sec, {}},
  };
}

// The timed items against a device clock the player moves both ways, with the game killed
// right after every write and started again on what was on disk.
class TimedItemsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Boot();
    // Origin for every ClockAt call. It is taken once, so clock positions stay comparable across
    // restarts.
    t0 = engine::DeviceClock::UtcNow();
  }
  void Boot() {
    engine::GameObject* services = engine::GameObject::Create("Services");
    // Replaces the pointer into the previous run, so this has to follow each restart before
    // economy is used again.
    economy = services->AddComponent<EconomyManager>();
    Step();
  }
  // The process dies: only what is on disk now is there for the next run, whose device clock
  // (and zone) go on from where they were.
  void KillAndRestart() {
    // Holds the snapshot until the function returns, so it is still there when the new run's
    // folder is filled.
    TempDir disk;
    std::filesystem::remove_all(disk.path());
    std::filesystem::copy(dataDir().path(), disk.path(), std::filesystem::copy_options::recursive);
    // Read before the restart, so that the clock can be put back to this instant afterwards.
    const engine::DateTime now = engine::DeviceClock::UtcNow();
    RestartWith([&](const std::string& folder) {
      // Emptying the folder leaves nothing but the snapshot, so a value that had not reached the
      // disk when it was taken is lost. It also matters for the copy, which reports an error on
      // files that already exist.
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk.path(), folder, std::filesystem::copy_options::recursive);
    });
    Boot();
    // Set after Boot, so that time spent starting up does not shift the seconds the tests compare.
    engine::DeviceClock::SetVirtual(now);
    if (zoneMinutes != 0) engine::DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(zoneMinutes));
  }
  // Moves the device clock to `minutes` after the test's start (the clock is set, not run).
  void ClockAt(double minutes) { engine::DeviceClock::SetVirtual(t0.AddMinutes(minutes)); }

  EconomyManager* economy = nullptr;
  engine::DateTime t0;
  // Offset that KillAndRestart applies again; change it together with the clock's zone, or a
  // restart brings back the old one.
  int zoneMinutes = 0;
};

// The rows form one story and depend on their order. The first period runs from minute 0 to 60 and
// is closed by the reading at 61, so minute 30 then gives 0. The next grant at 30 runs to 90 and
// is extended at 50 to 120: minute 40 leaves 80 minutes, or 4800 s. Minute 29 lies before the
// start and gives 0 without closing the period, so minute 60 still finds 3600 s. The reading at
// 121 closes it for good.
TEST_F(TimedItemsTest, ClockMovedBothWaysGivesNothingMoreThanWasGranted) {
  enum Op { Grant, Clock, Zone };
  struct Row {
    const char* what;
    Op op;
    double value;  // minutes granted, clock minutes after the start, or the zone's offset
    int secondsLeft;
    bool running;
  };
  const Row rows[] = {
      {"60 minutes granted", Grant, 60, 3600, true},
      {"forward past the end", Clock, 61, -60, false},
      {"back before the start: the end seen passed stays passed", Clock, -59, 0, false},
      {"back before the end", Clock, 30, 0, false},
      {"a new grant after the end starts from now", Grant, 60, 3600, true},
      {"twenty minutes on", Clock, 50, 2400, true},
      {"a grant extends the running period", Grant, 30, 4200, true},
      {"a zone eight hours east changes no instant", Zone, 480, 4200, true},
      {"back inside the period: the end holds", Clock, 40, 4800, true},
      {"back before the start: nothing", Clock, 29, 0, false},
      {"the clock comes back: the rest of the period", Clock, 60, 3600, true},
      {"past the end", Clock, 121, -60, false},
      {"back before the end once more", Clock, 100, 0, false},
      {"back before the start once more", Clock, 0, 0, false},
      {"a grant with the clock before the old start", Grant, 10, 600, true},
  };
  for (const TimedItem& item : TimedItems()) {
    SCOPED_TRACE(item.key);
    // Clock values in the rows are positions from the test's start, not steps, so every item
    // begins at the same instant.
    ClockAt(0);
    for (const Row& row : rows) {
      SCOPED_TRACE(row.what);
      switch (row.op) {
        case Grant:
          item.extend(*economy, static_cast<int>(row.value));
          // Killing the game directly after the grant, before any reading, shows that the grant
          // itself reached the disk.
          KillAndRestart();
          break;
        case Clock:
          ClockAt(row.value);
          break;
        case Zone:
          zoneMinutes = static_cast<int>(row.value);
          // Only the offset changes, not the instant. The end was written at offset 0 and is now
          // read at 480 minutes, yet 4200 s must remain.
          engine::DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(zoneMinutes));
          break;
      }
      EXPECT_EQ(item.secondsLeft(*economy), row.secondsLeft);
      if (item.running) {
        EXPECT_EQ(item.running(*economy), row.running);
      }
      KillAndRestart();  // a reading may close the period; that too is on disk
      EXPECT_EQ(item.secondsLeft(*economy), row.secondsLeft) << "after a restart";
    }
    // The end keeps its key and its format; the start sits beside it in the same format.
    const std::string end = Prefs::GetString(item.key);
    const std::string start = Prefs::GetString(std::string(item.key) + "_start");
    // Both texts must parse before the subtraction below dereferences them.
    ASSERT_TRUE(engine::PrefDate::FromText(end)) << end;
    ASSERT_TRUE(engine::PrefDate::FromText(start)) << start;
    EXPECT_EQ(end[0], '-');
    // The last row granted 10 minutes with the clock at 0, before the old start at 30. A start
    // kept from the old period would make this difference negative.
    EXPECT_EQ(*engine::PrefDate::FromText(end) - *engine::PrefDate::FromText(start), engine::TimeSpan::FromMinutes(10));
    // Back to offset 0 for the next item, in the field as well as in the clock.
    zoneMinutes = 0;
    engine::DeviceClock::SetTimeZone(std::make_shared<engine::FixedOffsetTimeZone>(0));
  }
}

// A bundle's period replaces what was left and brings its own start: an old period's start
// never lets the clock set back reach into the new one.
TEST_F(TimedItemsTest, AReplacingGrantStartsItsOwnPeriod) {
  ClockAt(0);
  economy->SetInfinitLives(60);
  ClockAt(7 * 24 * 60);  // a week later, long over
  // The end was at minute 60 and now is minute 10080, so 10020 minutes, or 601200 s, have passed
  // since.
  EXPECT_EQ(economy->GetInfinitLivesSec(), -(7 * 24 * 60 - 60) * 60);
  economy->ReplaceInfinitLives(24 * 60);
  KillAndRestart();
  EXPECT_EQ(economy->GetInfinitLivesSec(), 24 * 3600);
  // Day 4 lies before the new start on day 7. With the old start at 0 it would fall inside the
  // period and yield the four days up to day 8.
  ClockAt(4 * 24 * 60);
  EXPECT_EQ(economy->GetInfinitLivesSec(), 0) << "three days back: nothing";
  EXPECT_FALSE(economy->GetInfinitLives());
  ClockAt(7 * 24 * 60 + 120);
  EXPECT_EQ(economy->GetInfinitLivesSec(), 22 * 3600);
  economy->SetInfinitLives(30);  // 22.5 hours left: replaced by 24 from now
  // Adding would give 46.5 hours; replacing gives 24.
  economy->ReplaceInfinitLives(24 * 60);
  EXPECT_EQ(economy->GetInfinitLivesSec(), 24 * 3600);
}

// Ends saved before the start was kept: the first reading's now is the start.
TEST_F(TimedItemsTest, AnEndSavedWithoutItsStartStartsAtItsFirstReading) {
  // In the first row the start becomes minute 0, so minute -1 is outside and gives 0 instead of 31
  // minutes. In the last row the first reading finds the end 5 minutes past and closes the period,
  // so going back to 5 minutes before that end gives nothing.
  struct Row {
    const char* what;
    double endInMinutes;  // stored end, from now
    double clockAfter;    // then the clock moves by this many minutes
    int secondsLeftFirst, secondsLeftAfter;
  } rows[] = {
      {"running, then the clock back a minute", 30, -1, 1800, 0},
      {"running, then the clock on ten minutes", 30, 10, 1800, 1200},
      {"run out, then the clock back before its end", -5, -10, -300, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ClockAt(0);
    // The previous row's reading stored a start, which would hide the case under test.
    Prefs::DeleteKey("InfinitLives_start");
    Prefs::SetString("InfinitLives", engine::PrefDate::ToText(engine::DeviceClock::Now().AddMinutes(row.endInMinutes)));
    // KillAndRestart carries over only what is on disk, so the end must be saved first.
    Prefs::Save();  // as an earlier version left it
    KillAndRestart();
    engine::Log::Clear();
    EXPECT_EQ(economy->GetInfinitLivesSec(), row.secondsLeftFirst);
    EXPECT_TRUE(engine::Log::Contains("saved without its start"));
    EXPECT_TRUE(Prefs::HasKey("InfinitLives_start"));
    // The second kill shows that the reading itself saved the start it chose. Otherwise the
    // message would be logged again below.
    KillAndRestart();
    engine::Log::Clear();
    ClockAt(row.clockAfter);
    EXPECT_EQ(economy->GetInfinitLivesSec(), row.secondsLeftAfter);
    EXPECT_FALSE(engine::Log::Contains("saved without its start")) << "said once";
  }
}

// A start that cannot be read, or lies after its end, never makes an item run longer.
TEST_F(TimedItemsTest, ADamagedStartIsMendedToNothingMore) {
  // An unreadable start still leaves the 30 minutes up to the end, while a start at minute 90 with
  // the end at 30 leaves none.
  struct Row {
    const char* what;
    const char* start;  // nullptr: a start one hour after the end
    int secondsLeft;
    const char* log;
  } rows[] = {
      {"not a date", "x", 1800, "cannot be read"},
      {"after the end", nullptr, 0, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ClockAt(0);
    const engine::DateTime end = engine::DeviceClock::Now().AddMinutes(30);
    Prefs::SetString("InfinitBoom", engine::PrefDate::ToText(end));
    Prefs::SetString("InfinitBoom_start", row.start ? row.start : engine::PrefDate::ToText(end.AddHours(1)));
    engine::Log::Clear();
    EXPECT_EQ(economy->GetInfinitBoomSec(), row.secondsLeft);
    EXPECT_EQ(economy->GetInfinitBoom(), row.secondsLeft > 0);
    if (row.log) {
      EXPECT_TRUE(engine::Log::Contains(row.log));
    }
    ClockAt(-10);
    // Without a mended start the first row would now show 40 minutes, 10 more than at the first
    // reading. The 0 shows that the start was set to the time of that reading.
    EXPECT_EQ(economy->GetInfinitBoomSec(), 0) << "the clock set back gives nothing";
  }
}

}  // namespace
