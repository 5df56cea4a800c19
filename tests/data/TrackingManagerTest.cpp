/*
 * Drives the tracking and economy managers and compares the calls that reach the recording sdk
 * with expected JSON. Inputs come from shared state that the tests set beforehand: the wallet, the
 * rooms, the game's level counters, Prefs and, for level reports, the managers made by
 * OpenLevelScene. Records are compared as dumped text in insertion order, so a reordered field or
 * an integer sent as a float fails as well as a wrong value. Table tests clear the recorded calls
 * before each row, because they then expect exact call counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/CoreServicesFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"
#include "level/LevelSessionReport.h"
#include "level/Powerups.h"

namespace {

using engine::Prefs;
using Json = nlohmann::ordered_json;

// The scene pointers stay null until OpenLevelScene runs, so a test that writes to goal, mode,
// menu or powerups must call it first.
class TrackingManagerTest : public CoreServicesFixture {
 protected:
  // The level scene's managers that the level reports read.
  void OpenLevelScene(bool withMenu = true, bool withPowerups = true) {
    // Listening starts before the managers exist, and they all go on one object before the single
    // Step. A manager left out by a flag keeps its pointer null.
    LevelSessionReport::Listen();
    engine::GameObject* scene = engine::GameObject::Create("Level");
    goal = scene->AddComponent<LevelGoal>();
    mode = scene->AddComponent<CreatRandomLevel>();
    if (withMenu) menu = scene->AddComponent<GameMenuManager>();
    if (withPowerups) powerups = scene->AddComponent<Powerups>();
    Step();
  }

  std::vector<Call> AttributionEvents() const {
    std::vector<Call> out;
    for (const Call& c : sdk->CallsTo("TrackCustomEvent")) {
      // The provider list must be exactly [4]. Events sent to [0, 4], such as the player quality
      // ones, are therefore not counted here.
      if (c.args["providers"] == Json::array({4})) out.push_back(c);
    }
    return out;
  }

  LevelGoal* goal = nullptr;
  CreatRandomLevel* mode = nullptr;
  GameMenuManager* menu = nullptr;
  Powerups* powerups = nullptr;
};

// The definition id is DotsLevels + 1: 4 gives "5" and 1135 gives "1136". The container equals
// that id in the first row, but past the last main-track definition it comes from SavedDotLevel,
// here 77.
TEST_F(TrackingManagerTest, LevelStartRecordFieldByField) {
  OpenLevelScene();
  struct Row {
    const char* name;
    int level, dotsLevels, savedDotLevel, moves, additional;
    LevelMode mode;
    const char* expected;
  } rows[] = {
      {"early level", 5, 4, 0, 25, 0, LevelMode::Normal,
       R"({"level":"5","levelContainer":"5","ordinal":5,"loop":0,"levelDefinitionID":"5","levelMoves":25,)"
       R"("additionalMovesGranted":0,"numberOfObjectives":18.0,"gameMode":0,)"
       R"("eventProperties":{"sfx":0.75,"music":0.5,"color_blind":1,"haptics":0},"eventContextProperties":{}})"},
      {"past the last main-track definition", 1240, 1135, 77, 31, 5, LevelMode::Dots,
       R"({"level":"1240","levelContainer":"77","ordinal":1240,"loop":0,"levelDefinitionID":"1136","levelMoves":31,)"
       R"("additionalMovesGranted":5,"numberOfObjectives":18.0,"gameMode":2,)"
       R"("eventProperties":{"sfx":0.75,"music":0.5,"color_blind":1,"haptics":0},"eventContextProperties":{}})"},
  };
  Prefs::SetFloat("SOUNDS_VOLUME", 0.75f);
  Prefs::SetFloat("MUSIC_VOLUME", 0.5f);
  Prefs::SetInt("COLORBLIND_ON", 1);
  // Ball goals add up to the number of objectives: 10 + 5 + 3 = 18. The 40 boxes are there to show
  // that they are left out.
  goal->levelData[GoalId::r_Balls] = 10;
  goal->levelData[GoalId::g_Balls] = 5;
  goal->levelData[GoalId::Any_Balls] = 3;
  goal->levelData[GoalId::Boxes] = 40;  // not a ball goal
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sdk->ClearCalls();
    game().DotsLevels = row.dotsLevels;
    Prefs::SetInt("SavedDotLevel", row.savedDotLevel);
    goal->levelData.moves = row.moves;
    mode->levelMode = row.mode;
    tracking->TrackLevelStart(row.level, row.additional);
    auto started = sdk->CallsTo("TrackGameStarted");
    ASSERT_EQ(started.size(), 1u);
    // Parsing and dumping the expected text evens out its spelling but keeps member order and
    // number types. Comparing the Json values directly would accept 18 for 18.0.
    EXPECT_EQ(started[0].args.dump(), Json::parse(row.expected).dump());
    // Volumes must go out as floats and switches as integers; haptics has no stored value in this
    // test and is sent as 0.
    EXPECT_TRUE(started[0].args["eventProperties"]["sfx"].is_number_float());
    EXPECT_TRUE(started[0].args["eventProperties"]["haptics"].is_number_integer());
    EXPECT_EQ(sdk->CallsTo("SetCrashContext")[0].args["level"], std::to_string(row.level));
  }
}

TEST_F(TrackingManagerTest, LevelFinishRecordFieldByField) {
  OpenLevelScene();
  // Distinct values are used where possible so that swapped fields show up. Stock left in the
  // wallet feeds the nb_ context fields, while the used counters on goal, powerups and menu feed
  // the usage fields; coinsUsed, for example, becomes hardCurrencyUsed.
  wallet().Coins = 250;
  wallet().Boom = 2;
  wallet().Rocket = 3;
  wallet().Shuffle = 1;
  rooms().Paint = 40;
  Prefs::SetInt("Lives", 4);
  game().DotsLevels = 19;
  goal->movesUsed = 12;
  goal->boosters_used = 2;
  goal->bombs_used = 1;
  goal->rockets_used = 1;
  goal->levelData[GoalId::p_Balls] = 2;
  powerups->coinsUsed = 100;
  menu->EGPUsed = 1;
  menu->egpsRvUsed = 1;
  // The losing row ends on -2 moves, which must be reported as movesLeft 0. With DotsLevels at 19
  // both rows carry definition "20", even though the second is level 21. Only the won level 20 is
  // a milestone, hence one attribution event against none.
  struct Row {
    const char* name;
    int level;
    bool won;
    int moves;
    const char* expected;
    size_t attributionEvents;
  } rows[] = {
      {"won level 20", 20, true, 3,
       R"({"gameDuration":0,"level":"20","levelContainer":"20","status":true,"score":0.0,"levelDefinitionID":"20",)"
       R"("gameEndReason":0,"movesUsed":12,"movesLeft":3,"objectivesLeft":2,"softCurrencyUsed":0.0,)"
       R"("hardCurrencyUsed":100.0,"egpsUsed":1,"egpsRvUsed":1,"nbInGameBoostersUsed":2,"eventProperties":{},)"
       R"("eventContextProperties":{"nb_bombs_used":1,"nb_rockets_used":1,"nb_shuffles_used":0,"level":20,)"
       R"("nb_lives":4,"nb_coins":250,"nb_bombs":2,"nb_rockets":3,"nb_shuffles":1,"nb_paints":40,"is_game_won":1}})",
       1},
      {"lost level 21 with -2 moves", 21, false, -2,
       R"({"gameDuration":0,"level":"21","levelContainer":"20","status":false,"score":0.0,"levelDefinitionID":"20",)"
       R"("gameEndReason":1,"movesUsed":12,"movesLeft":0,"objectivesLeft":2,"softCurrencyUsed":0.0,)"
       R"("hardCurrencyUsed":100.0,"egpsUsed":1,"egpsRvUsed":1,"nbInGameBoostersUsed":2,"eventProperties":{},)"
       R"("eventContextProperties":{"nb_bombs_used":1,"nb_rockets_used":1,"nb_shuffles_used":0,"level":21,)"
       R"("nb_lives":4,"nb_coins":250,"nb_bombs":2,"nb_rockets":3,"nb_shuffles":1,"nb_paints":40,"is_game_won":0}})",
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sdk->ClearCalls();
    goal->levelData.moves = row.moves;
    tracking->TrackLevelFinish(row.level, row.won, 3);
    auto finished = sdk->CallsTo("TrackGameFinished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].args.dump(), Json::parse(row.expected).dump());
    EXPECT_EQ(AttributionEvents().size(), row.attributionEvents);
  }
}

TEST_F(TrackingManagerTest, LevelFinishNeedsTheLevelScene) {
  // Level 20 is a milestone and this is a win, yet without the scene not even the attribution
  // event is sent.
  tracking->TrackLevelFinish(20, true, 3);  // no level scene at all
  EXPECT_TRUE(sdk->calls().empty());

  OpenLevelScene(/*withMenu=*/true, /*withPowerups=*/false);
  tracking->TrackLevelFinish(20, true, 3);
  // The finish record needs the Powerups manager for its usage figures, so it is dropped whole
  // rather than sent with gaps.
  EXPECT_EQ(sdk->CountOf("TrackGameFinished"), 0);
  EXPECT_EQ(AttributionEvents().size(), 1u);  // the milestone still goes
}

TEST_F(TrackingManagerTest, EachMilestoneLevelSendsExactlyOneAttributionEvent) {
  OpenLevelScene();
  // Each level is lost first and then won. If a loss also sent the milestone, its token would
  // appear twice in the list compared below.
  for (int level = 1; level <= 210; ++level) {
    tracking->TrackLevelFinish(level, /*didWon=*/false, 0);
    tracking->TrackLevelFinish(level, /*didWon=*/true, 3);
  }
  std::vector<std::string> tokens;
  for (const Call& c : AttributionEvents()) {
    tokens.push_back(c.args["name"]);
    EXPECT_EQ(c.args["properties"], Json::object());
  }
  // Tokens arrive in level order for 20, 40, 60, 80, 100, 150 and 200, so the comparison also
  // catches a token tied to the wrong level.
  EXPECT_EQ(tokens, (std::vector<std::string>{"lv20ab", "lv40cd", "lv60ef", "lv80gh", "lv100i", "lv150j", "lv200k"}));
}

// The reported level is the cleared level plus one, and the definition id, when present, is
// DotsLevels + 1 = 42. Level 100 with spacing 7 has an id, but 105 is a multiple of 7 and 100 a
// multiple of 5, so those count as mini-game levels and send none. A spacing of 0 must be handled
// before any division, since a remainder by zero is undefined for integers.
TEST_F(TrackingManagerTest, LevelPairOfCustomEventsAndTransactions) {
  ABTestManager::GlobalConfig.MiniGameSpacing = 7;
  game().DotsLevels = 41;
  struct Row {
    const char* name;
    int clearedLevel;
    int spacing;
    const char* currentLevel;
    const char* definitionId;
  } rows[] = {
      {"level 100, not a mini-game level", 99, 7, "100", "42"},
      {"level 99 has no id", 98, 7, "99", ""},
      {"a spaced mini-game level has no id", 104, 7, "105", ""},
      {"the first mini-game level has no id", 0, 7, "1", ""},
      {"level 100 as a mini-game level", 99, 5, "100", ""},
      {"a spacing of 0 spaces nothing", 119, 0, "120", "42"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sdk->ClearCalls();
    game().Level = row.clearedLevel;
    ABTestManager::GlobalConfig.MiniGameSpacing = row.spacing;
    tracking->TrackNearWin(3);
    // ExtraMoves is a placement whose transactions carry level fields, so the transaction can be
    // held to the same level and id as the near_win event.
    tracking->TrackItemTransaction(GameItemType::Coin, ItemType::hard_currency, 900, 0.f, TransactionType::Out,
                                   CurrencyUsed::Coin, "", 10, PlacementType::ExtraMoves, "", "");
    auto nearWin = Events("near_win");
    ASSERT_EQ(nearWin.size(), 1u);
    EXPECT_EQ(nearWin[0].args["properties"].dump(),
              Json({{"current_level", row.currentLevel}, {"level_definition_id", row.definitionId}, {"goals_left", 3}})
                  .dump());
    EXPECT_EQ(nearWin[0].args["providers"], Json::array({0}));
    auto tx = Transactions();
    ASSERT_EQ(tx.size(), 1u);
    EXPECT_EQ(tx[0].args["level"], row.currentLevel);
    EXPECT_EQ(tx[0].args["level_definition_id"], row.definitionId);
  }
}

// Booster, ExtraMoves and Leaderboard transactions carry the level fields; the other placements
// tried here do not. The currency is independent of that, and CurrencyUsed::Non removes the
// currencyUsed member altogether instead of sending a number for it.
TEST_F(TrackingManagerTest, ItemTransactionRecordByPlacementAndCurrency) {
  game().Level = 9;
  struct Row {
    PlacementType placement;
    CurrencyUsed currency;
    bool levelFields;
  } rows[] = {
      {PlacementType::Shop, CurrencyUsed::iap, false},       {PlacementType::Booster, CurrencyUsed::Coin, true},
      {PlacementType::ExtraMoves, CurrencyUsed::Non, true},  {PlacementType::Leaderboard, CurrencyUsed::Non, true},
      {PlacementType::RV, CurrencyUsed::Non, false},         {PlacementType::WeeklyQuests, CurrencyUsed::Coin, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.placement));
    sdk->ClearCalls();
    // Goes through the economy manager rather than calling tracking directly, so the test also
    // covers how a rocket grant is passed on.
    economy->SetRocket(2, 0.5f, row.currency, "EUR", row.placement, "pid", "sub");
    auto tx = Transactions();
    ASSERT_EQ(tx.size(), 1u);
    // Members are added in the order they are sent, with the optional ones at their own position,
    // because the dumps below are compared as text.
    Json expected = Json::object();
    if (row.levelFields) {
      expected["level"] = "10";
      expected["level_definition_id"] = "";
    }
    expected["item"] = {{"itemName", 1}, {"itemType", 2}};
    expected["transactionType"] = 0;
    expected["unitCost"] = 0.5f;
    expected["nbUnits"] = 2.0f;
    if (row.currency != CurrencyUsed::Non) expected["currencyUsed"] = static_cast<int>(row.currency);
    // Read after SetRocket has returned, so the record must hold the balance with this grant
    // already counted.
    expected["balance"] = static_cast<float>(wallet().Rocket);
    expected["iapLocalCurrency"] = "EUR";
    expected["placement"] = static_cast<int>(row.placement);
    expected["subPlacement"] = "sub";
    expected["placementId"] = "pid";
    expected["eventContextProperties"] = Json::object();
    EXPECT_EQ(tx[0].args.dump(), expected.dump());
  }
}

// Level 6 is cleared, so every event reports 7. The type differs by event: near_miss and
// level_auto_reshuffle send the text "7", while the balance and skin events send the number 7.
TEST_F(TrackingManagerTest, CustomEventsCarryTheirProperties) {
  game().Level = 6;
  wallet().Coins = 12;
  rooms().Paint = 3;
  Prefs::SetInt("Lives", 5);
  tracking->TrackLevelEndBalanceEvent(true);
  tracking->TrackNearMiss(2);
  tracking->TrackAutoShuffle();
  tracking->TrackSkins(2);
  tracking->TrackSkinsBuy(4);
  struct Row {
    const char* name;
    const char* properties;
  } rows[] = {
      {"level_end_balance",
       R"({"level":7,"nb_lives":5,"nb_coins":12,"nb_bombs":0,"nb_rockets":0,"nb_shuffles":0,"nb_paints":3,"is_game_won":1})"},
      {"near_miss", R"({"current_level":"7","level_definition_id":"","moves_left":2})"},
      {"level_auto_reshuffle", R"({"current_level":"7","level_definition_id":""})"},
      {"player_skin", R"({"skin":2,"current_level":7})"},
      {"player_buy_skin", R"({"skin":4,"current_level":7})"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto events = Events(row.name);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args["properties"].dump(), Json::parse(row.properties).dump());
    EXPECT_EQ(events[0].args["providers"], Json::array({0}));
    EXPECT_EQ(events[0].args["type"], "");
    EXPECT_EQ(events[0].args["contextProperties"], Json::object());
  }
}

// A known product sets iap_share and adds the same amount to ltv. Ids that are not found,
// including a bare suffix of a known one, change nothing.
TEST_F(TrackingManagerTest, StoreRevenueShare) {
  tracking->AddIAPShare("com.pemberlin.orbilune.champion");
  EXPECT_DOUBLE_EQ(tracking->iap_share, 70.0);
  EXPECT_DOUBLE_EQ(tracking->ltv, 70.0);
  // Prefs stores this in single precision, so it is compared as a float, unlike the double fields
  // above.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("PQ_iap_share"), 70.f);
  tracking->AddIAPShare("com.pemberlin.orbilune.unknown");
  tracking->AddIAPShare("champion");  // not a full product id
  EXPECT_DOUBLE_EQ(tracking->ltv, 70.0);
  // Setting the flag by hand stands for a score already sent. Revenue keeps growing, 70 + 1.4 =
  // 71.4, whereas the game counters stop at that point.
  tracking->PlayerQualityTracked = true;  // revenue still counts after the score
  tracking->AddIAPShare("com.pemberlin.orbilune.coin200");
  EXPECT_NEAR(tracking->ltv, 71.4, 1e-5);
}

TEST_F(TrackingManagerTest, PlayerQualityScoreIsSentOnceAfterADay) {
  // Without a start time nothing is sent, but the game is counted.
  tracking->Add_nb_games();
  EXPECT_EQ(tracking->nb_games, 1);
  EXPECT_EQ(Prefs::GetFloat("PQ_nb_games"), 1.f);
  EXPECT_TRUE(sdk->calls().empty());

  // The stored start is moved instead of the clock: 23 hours ago is still too early, 25 hours ago
  // is past the one-day limit.
  Prefs::SetString("player_quality_time", engine::PrefDate::ToText(engine::DeviceClock::Now().AddHours(-23)));
  tracking->Add_nb_games();
  EXPECT_TRUE(sdk->calls().empty());  // not a day yet

  Prefs::SetString("player_quality_time", engine::PrefDate::ToText(engine::DeviceClock::Now().AddHours(-25)));
  tracking->Add_nb_games();
  // The score check runs inside Add_nb_games, so the third game both counts and sends. A high
  // score would add a second event named by the quality token.
  ASSERT_EQ(sdk->CountOf("TrackCustomEvent"), 1);  // a low score: the test event only
  EXPECT_EQ(Events("player_quality_test")[0].args["providers"], Json::array({0, 4}));
  EXPECT_TRUE(tracking->PlayerQualityTracked);
  EXPECT_EQ(Prefs::GetInt("Player_Quality_tracked"), 1);

  // Once the score is sent the counters freeze: nb_games stays at 3 after a fourth call, nb_fs is
  // never raised, and no second event goes out.
  tracking->Add_nb_games();
  tracking->Add_nb_fs();
  EXPECT_EQ(tracking->nb_games, 3);
  EXPECT_EQ(tracking->nb_fs, 0);
  EXPECT_EQ(sdk->CountOf("TrackCustomEvent"), 1);
}

// A tokens file that cannot be read sends no attribution event for what it lacks, with one line
// saying why; what it holds well is kept.
TEST_F(TrackingManagerTest, BadAttributionTokenFilesSendWhatTheyCan) {
  struct Case {
    const char* name;
    std::optional<std::string_view> text;
    size_t milestones;
    const char* level20;
    const char* quality;
    const char* logged;
  };
  // The two fields are judged separately, so a bad one does not cost the other. Within milestones
  // it is all or nothing: one numeric token for level 20 also discards the valid one for 40. Level
  // 21 is not a milestone, so its entry and the unknown member are dropped without a log line.
  const Case cases[] = {
      {"missing", std::nullopt, 0, nullptr, "", "(missing)"},
      {"not JSON", R"({"milestones":)", 0, nullptr, "", "no attribution tokens"},
      {"not an object", R"(["lv20ab"])", 0, nullptr, "", "no attribution tokens"},
      {"a token that is a number", R"({"milestones":{"20":20,"40":"b"},"player_quality":"q"})", 0, nullptr, "q",
       "field \"milestones\""},
      {"milestones that are a list", R"({"milestones":["a"],"player_quality":"q"})", 0, nullptr, "q",
       "field \"milestones\""},
      {"a quality token that is not text", R"({"milestones":{"20":"a"},"player_quality":true})", 1, "a", "",
       "field \"player_quality\""},
      {"unknown levels and members", R"({"milestones":{"20":"a","21":"x"},"other":1})", 1, "a", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log::Clear();
    // Each load has to replace what the previous one left, otherwise the quality token "q" would
    // still be present in the rows that expect none.
    tracking->LoadTokensFrom(c.text);
    EXPECT_EQ(tracking->milestoneTokens.size(), c.milestones);
    if (c.level20) {
      EXPECT_EQ(tracking->milestoneTokens[20], c.level20);
    }
    EXPECT_EQ(tracking->playerQualityToken, c.quality);
    if (c.logged) {
      EXPECT_TRUE(engine::Log::Contains(c.logged));
    } else {
      EXPECT_FALSE(engine::Log::Contains("AttributionTokens"));
    }
  }
  // Loading the regular tokens afterwards must recover from the last case and give one token per
  // milestone level.
  tracking->LoadTokens();
  EXPECT_EQ(tracking->milestoneTokens.size(), std::size(TrackingManager::kMilestoneLevels));
  EXPECT_EQ(tracking->playerQualityToken, "pqscor");
}

TEST_F(TrackingManagerTest, AHighPlayerQualityScoreSendsItsAttributionToken) {
  // This purchase adds 70 to ltv, enough to lift the score over the limit that the game-only test
  // stays under.
  tracking->AddIAPShare("com.pemberlin.orbilune.champion");
  Prefs::SetString("player_quality_time", engine::PrefDate::ToText(engine::DeviceClock::Now().AddDays(-2)));
  tracking->Add_nb_games();
  auto events = sdk->CallsTo("TrackCustomEvent");
  // The attribution event comes first and the test event second, both from the one Add_nb_games
  // call.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].args["name"], "pqscor");
  EXPECT_EQ(events[0].args["providers"], Json::array({0, 4}));
  EXPECT_EQ(events[1].args["name"], "player_quality_test");
}

// A start that cannot be parsed must not be taken for a very old date, which would send the score
// at once. The flag stays off and the log says why.
TEST_F(TrackingManagerTest, AStartTimeThatIsNotADateNeverSendsTheScore) {
  Prefs::SetString("player_quality_time", "yesterday");
  tracking->Add_nb_games();
  EXPECT_FALSE(tracking->PlayerQualityTracked);
  EXPECT_TRUE(sdk->calls().empty());
  EXPECT_TRUE(engine::Log::Contains("not a date"));
}

TEST_F(TrackingManagerTest, ImpressionRevenueAndConsent) {
  // The first value is revenue and the second the ad kind. Both kind 1 amounts go into
  // fs_banner_share, 0.02 + 0.01 = 0.03, while the kind 0 amount raises nb_rv and counts only
  // towards ltv, making 0.06. An impression without revenue adds nothing.
  tracking->OnImpressionTracked({0.02, 1});
  tracking->OnImpressionTracked({0.01, 1});
  tracking->OnImpressionTracked({0.03, 0});
  tracking->OnImpressionTracked({std::nullopt, 2});
  EXPECT_NEAR(tracking->ltv, 0.06, 1e-12);
  EXPECT_NEAR(tracking->fs_banner_share, 0.03, 1e-12);
  EXPECT_EQ(tracking->nb_rv, 1);
  // Revenue per thousand impressions: 0.02 × 1000 = 20. The second interstitial would give 10, so
  // an overwrite would show.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("first_cpm"), 20.f);  // the first interstitial only
  tracking->OnInitFinishedEvent(NimbrelInitCallbackResult(true, false, false));
  EXPECT_EQ(tracking->tracking_status, 0.0);
}

}  // namespace
