/*
 * Checks the built-in values and the JSON form of the remote configuration classes, mostly by
 * class name through their registry entries. An entry writes its object as JSON text, replaces it
 * from such text and resets it. One table pins chosen defaults, a second the number of members per
 * class, and a round trip shows that what is written can also be read back. The objects are global
 * and shared by the tests, so a test that changes them has to restore the defaults.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "data/ABTestManager.h"
#include "data/config/ConfigRegistry.h"
#include "data/config/ConfigTest.h"
#include "engine/core/Log.h"
#include "engine/util/Json.h"

using nlohmann::json;

namespace {

class ConfigClassesTest : public ConfigTest {
 protected:

  // Returns what the class's global object holds at the moment, which equals the defaults only as
  // long as nothing has replaced them. An unknown name gives a null value, which contains no field
  // and has size 0, so the tables below fail on a misspelt class instead of crashing.
  static json Defaults(std::string_view className) {
    const ConfigEntry* entry = ConfigRegistry::Find(className);
    if (!entry) return json();
    return json::parse(entry->toJson());
  }
};

TEST_F(ConfigClassesTest, BuiltInDefaultsTable) {
  struct Case {
    const char* className;
    const char* field;
    // Numbers compare by value, but a boolean never equals a number, so a flag that became 0 or 1
    // would be noticed. Fractions need the f suffix: the member is a 32-bit float, and 0.07f
    // widened to double is not the same number as 0.07.
    json expected;
  };
  const Case cases[] = {
      {"AdFrequencyConfigurationAndroid", "delayInSecondsBeforeFirstInterstitialAd", 120},
      {"AdFrequencyConfigurationAndroid", "delayInSecondsBetweenRewardedVideoAndInterstitial", 80},
      {"AdFrequencyConfigurationAndroid", "enableReplaceRewardedIfInterstitialCpmHigher", true},
      {"AdventureDealsConfig", "AdventureDeals", false},
      {"AdventureDealsConfig", "AdventureDealsStartLevel", 40},
      {"AvatarCustomizationConfig", "FeatureUnlockLevel", 3},
      {"BlitzBattleConfig", "FeatureStartLevel", 111},
      {"BlitzBattleConfig", "HardMaximumProgressPerMinute", 15.0f},
      {"CollectorsPassConfig", "CollectorsPass", false},
      {"CollectorsPassConfig", "FeatureStartLevel", 91},
      {"DotsConfig", "WinStreakStart", 108},
      {"DotsConfig", "LevelMoves", ""},
      {"DotsConfig", "MechanicsSpawnLimitAfterGoal", 0},
      {"DotsConfig", "MaxLevels", 1135},
      {"EconomyConfig", "Gift", 30},
      {"EconomyConfig", "SkinRare", 550},
      {"EconomyConfig", "EpisodeRacePrize_5", 0},
      {"EconomyConfig", "GoldTierCoinsMaximumUnits", 15},
      {"EconomyConfig", "SpeedCoins", 250},
      {"EconomyConfig", "Shop_beginnerspackage", 250},
      {"EconomyConfig", "Shop_coin500", 625},
      {"EconomyConfig", "Shop_coin8000", 10000},
      {"EGPConfig", "EGP_5", 1200},
      {"EGPConfig", "EPGPlus1", true},
      {"EGPConfig", "EPGNoRVStart", 150},
      {"EGPConfig", "Moves2", 6},
      {"EnergySystemConfig", "EnergySystem", false},
      {"EnergySystemConfig", "InitialValue", 400},
      {"EnergySystemConfig", "DailyGoldTierReward", 50},
      {"EpisodeRaceConfig", "RaceStartingLevel", 12},
      {"EpisodeRaceConfig", "MaxBotClearanceTime", 30.0f},
      {"EpisodeRaceConfig", "NoRVRace", false},
      {"VuzaZidConfig", "FeatureStartLevel", 108},
      {"GamePlayConfig", "RocketTrigger", 9},
      {"GamePlayConfig", "FlyingAutoTrigger", true},
      {"GamePlayConfig", "FlyingBoomTrigger", 6},
      {"GamePlayMechanics", "NewMechanicsSequence", true},
      {"GlobalConfig", "SkipItStart", 98},
      {"GlobalConfig", "LessVibrate", false},
      {"GlobalConfig", "NearWinThreshold", 5},
      {"GlobalConfig", "EventsBatchV2", true},
      {"GlobalConfig2", "NoSagaStart", 83},
      {"GlobalConfig2", "PreGameBooster3", 125},
      {"RurorOrozudConfig", "FeatureStartLevel", 81},
      {"iPadConfig", "ShowAppleLogin", false},
      {"LeaguesConfig", "LeaguesV2", true},
      {"LevelVariations", "HardLessMovesStartV2", 100},
      {"LiveConfig", "NoRV", false},
      {"MarketSaleConfig", "FeatureStartLevel", 41},
      {"MiniGamesConfig", "EveryLevel", 10},
      {"MontizationTweaks", "PlaneMode", true},
      {"PiggyBankConfig", "PiggyBankBreakableCapacity", 300},
      {"PiggyBankConfig", "PiggyBankTweakOptimization", true},
      {"PiggyBankConfig", "DynamicMaximumCapacity", 2000},
      {"PiggyRaceConfig", "InitialCoins", 2500},
      {"PiggyRaceConfig", "MinimumProgressPerHour", 0.07f},
      {"PiggyRaceConfig", "MaximumProgressPerHour", 0.4f},
      {"QuestsConfig", "DailyQuests", false},
      {"QuestsConfig", "FeatureStartsAtLevel", 4},
      {"VovoriVizaConfig", "FeatureStartLevel", 82},
      {"RRenConfigs", "PaintMultiplier", 1},
      {"RRenConfigs", "Themed2", false},
      {"RRenConfigs", "ThemedStarDate2", "2022-12-5 23:59"},
      {"RRenConfigs", "ThemedEndDate2", "2022-12-31 23:59"},
      {"SpaceMissionConfig", "FeatureStartLevel", 92},
      {"SpinningWheelConfig", "FeatureStartsAtLevel", 2},
      {"SuperSaleConfig", "FeatureStartLevel", 42},
      {"TrophyTournamentConfig", "MaximumAdvantageHours", 24.0f},
      {"TrophyTournamentConfig", "MediumMaximumProgressPerHour", 1.5f},
      {"TrophyTournamentConfig", "MaximumIdlingHours", 8.0f},
      {"ElevatixConfigs", "Elevatix", false},
  };
  for (const Case& c : cases) {
    json defaults = Defaults(c.className);
    // Has to come before the lookup, because operator[] on a JSON value that is not const would
    // add the missing field as null. It also ends the test at the first missing field, while a
    // wrong value lets the remaining rows run.
    ASSERT_TRUE(defaults.contains(c.field)) << c.className << "." << c.field;
    EXPECT_EQ(defaults[c.field], c.expected) << c.className << "." << c.field;
  }
}

// Each class has exactly the members it should: a field left out of the struct or of its JSON
// list changes the count.
TEST_F(ConfigClassesTest, MemberCountTable) {
  const std::pair<const char*, size_t> counts[] = {
      {"AdFrequencyConfigurationAndroid", 5}, {"AdventureDealsConfig", 2}, {"AvatarCustomizationConfig", 2},
      {"BlitzBattleConfig", 8}, {"CollectorsPassConfig", 3}, {"DotsConfig", 12}, {"EconomyConfig", 40},
      {"EGPConfig", 11}, {"EnergySystemConfig", 17}, {"EpisodeRaceConfig", 13}, {"VuzaZidConfig", 3},
      {"GamePlayConfig", 12}, {"GamePlayMechanics", 1}, {"GlobalConfig", 12}, {"GlobalConfig2", 7},
      {"RurorOrozudConfig", 2}, {"iPadConfig", 1}, {"LeaguesConfig", 2}, {"LevelVariations", 5},
      {"LiveConfig", 1}, {"MarketSaleConfig", 2}, {"MiniGamesConfig", 2}, {"MontizationTweaks", 1},
      {"PiggyBankConfig", 16}, {"PiggyRaceConfig", 9}, {"QuestsConfig", 3}, {"VovoriVizaConfig", 2},
      {"RRenConfigs", 13}, {"SpaceMissionConfig", 2}, {"SpinningWheelConfig", 2}, {"SuperSaleConfig", 2},
      {"TrophyTournamentConfig", 13}, {"ElevatixConfigs", 1},
  };
  // Ties the table to the registry: registering another class fails here until it gets a row with
  // its member count.
  ASSERT_EQ(std::size(counts), static_cast<size_t>(ConfigRegistry::kClassCount));
  // For example, EconomyConfig must write 40 members. A name the registry does not know counts as
  // 0 and fails too, since each row expects at least 1.
  for (const auto& [className, count] : counts) EXPECT_EQ(Defaults(className).size(), count) << className;
}

TEST_F(ConfigClassesTest, FloatsAre32BitAndNearestToTheirDecimals) {
  // Checked while compiling, so changing one of these members to double or to another integer
  // width stops the build before any test runs.
  static_assert(std::is_same_v<decltype(PiggyRaceConfig::MinimumProgressPerHour), float>);
  static_assert(std::is_same_v<decltype(TrophyTournamentConfig::MaximumAdvantageHours), float>);
  static_assert(std::is_same_v<decltype(BlitzBattleConfig::EasyMinimumProgressPerMinute), float>);
  static_assert(std::is_same_v<decltype(EpisodeRaceConfig::MinBotClearanceTime), float>);
  static_assert(std::is_same_v<decltype(EconomyConfig::SpeedCoins), int32_t>);
  EXPECT_EQ(PiggyRaceConfig{}.MinimumProgressPerHour, 0.07f);
  // Widened to double, 0.07f is about 0.0700000003. A member that had kept double precision would
  // equal 0.07 and fail here.
  EXPECT_NE(static_cast<double>(PiggyRaceConfig{}.MinimumProgressPerHour), 0.07);  // not exact in binary
  EXPECT_EQ(PiggyRaceConfig{}.MaximumProgressPerHour, 0.4f);
  EXPECT_EQ(TrophyTournamentConfig{}.EasyMaximumProgressPerHour, 0.5f);
}

// The global objects start with the defaults, and the three features that are off by default
// stay off without a remote configuration.
TEST_F(ConfigClassesTest, GlobalObjectsStartWithTheDefaults) {
  // Read straight from the global objects instead of through the registry, so this also holds for
  // code that uses the objects directly.
  EXPECT_FALSE(ABTestManager::CollectorsPassConfig.CollectorsPass);
  EXPECT_FALSE(ABTestManager::AdventureDealsConfig.AdventureDeals);
  EXPECT_FALSE(ABTestManager::ElevatixConfigs.Elevatix);
  EXPECT_FALSE(ABTestManager::RRenConfigs.Themed2);
  EXPECT_EQ(ABTestManager::EconomyConfig.SpeedCoins, 250);
  EXPECT_EQ(ABTestManager::DotsConfig.MaxLevels, 1135);
}

// Every member of every class is written and read back: flip each value, read the object back
// through its registry entry, and the text comes out as it went in.
TEST_F(ConfigClassesTest, EveryMemberOfEveryClassRoundTrips) {
  for (const ConfigEntry& entry : ConfigRegistry::Entries()) {
    SCOPED_TRACE(std::string(entry.name));
    json changed = json::parse(entry.toJson());
    ASSERT_TRUE(changed.is_object());
    // The loop variables refer into the JSON object, so each assignment changes it in place.
    for (auto& [key, value] : changed.items()) {
      // Each kind of value gets a change that its member can hold exactly: true becomes false, 250
      // becomes 257, and a text gets one more letter. The fraction is added in float arithmetic,
      // because a sum made in double could be rounded when it is stored in the 32-bit member. A
      // whole float such as 15.0 is written with its decimal point, so it is not taken for an
      // integer.
      if (value.is_boolean()) value = !value.get<bool>();
      else if (value.is_number_integer()) value = value.get<int32_t>() + 7;
      else if (value.is_number_float()) value = value.get<float>() + 0.25f;
      else if (value.is_string()) value = value.get<std::string>() + "x";
      else ADD_FAILURE() << key << " has an unexpected type";
    }
    // Overwrites the real global object, which is why all of them are reset after the loop.
    ASSERT_TRUE(entry.replaceFromJson(changed.dump()));
    // A member that is written but not read would keep its old value and show up as a difference.
    // The whole objects are compared, so a member that vanished or was added counts as well.
    EXPECT_EQ(json::parse(entry.toJson()), changed);
  }
  // ResetConfigs brings every one of them back.
  ABTestManager::ResetConfigs();
  for (const ConfigEntry& entry : ConfigRegistry::Entries()) {
    // Taken after the common reset and compared with the state after the entry's own reset. A
    // class that ResetConfigs had passed over would still hold the changed values here, for
    // example 257 instead of 250, and differ.
    json fresh = json::parse(entry.toJson());
    entry.reset();
    EXPECT_EQ(json::parse(entry.toJson()), fresh) << entry.name;
  }
}

}  // namespace
