/*
 * Feeds JSON texts to ConfigFromJson and to the replaceFromJson entries of ConfigRegistry, and
 * checks which texts are taken, which are refused and what a refusal leaves behind. Direct calls
 * return an optional object to inspect, while registry calls rewrite the global objects in
 * ABTestManager and report through a bool and the engine log. The log and those globals are shared
 * by the whole process, so the tests lean on the ConfigTest fixture to start clean.
 */
#include "core/ConfigFromJson.h"

#include <gtest/gtest.h>

#include "data/ABTestManager.h"
#include "data/config/ConfigRegistry.h"
#include "data/config/ConfigTest.h"
#include "engine/core/Log.h"

namespace {

using ConfigFromJsonTest = ConfigTest;

TEST_F(ConfigFromJsonTest, MissingMembersKeepTheirDefaults) {
  std::optional<EconomyConfig> economy = ConfigFromJson<EconomyConfig>(R"({"Booster":120,"Shop_coin200":300})", "EconomyConfig");
  ASSERT_TRUE(economy);
  EXPECT_EQ(economy->Booster, 120);
  EXPECT_EQ(economy->Shop_coin200, 300);
  // Neither SpeedCoins nor Gift is in the text, so 250 and 30 can only be the defaults of
  // EconomyConfig.
  EXPECT_EQ(economy->SpeedCoins, 250);
  EXPECT_EQ(economy->Gift, 30);
  // A missing member is no error, so nothing may be logged under the tag that refusals use.
  EXPECT_FALSE(engine::Log::Contains("[CONFIG]"));

  std::optional<PiggyRaceConfig> race = ConfigFromJson<PiggyRaceConfig>(R"({"MaximumProgressPerHour":0.9})", "PiggyRaceConfig");
  ASSERT_TRUE(race);
  // 0.9 as a double differs from 0.9f, so this holds only if the value was narrowed to float.
  EXPECT_EQ(race->MaximumProgressPerHour, 0.9f);
  EXPECT_EQ(race->MinimumProgressPerHour, 0.07f);
}

TEST_F(ConfigFromJsonTest, NullAndUnknownMembersAreIgnored) {
  std::optional<GlobalConfig> global =
      ConfigFromJson<GlobalConfig>(R"({"SkipItStart":null,"SomethingNew":[1,2],"OldControl":true})", "GlobalConfig");
  ASSERT_TRUE(global);
  // A null counts as absent: the default 98 stays, and the text is not refused as a wrong type.
  EXPECT_EQ(global->SkipItStart, 98);
  EXPECT_TRUE(global->OldControl);
}

// A remote object that does not read as its class leaves the global object as it was.
TEST_F(ConfigFromJsonTest, MalformedRemoteObjectsKeepTheBuiltInObject) {
  struct Case {
    const char* className;
    const char* text;
    const char* reason;  // the line that says why, when there is one besides the parse error
  };
  // Two rows pair a good member with a bad one, such as Gift 5 with Booster "cheap", to show that
  // nothing is stored piecemeal. 3000000000 and its negative lie outside a 32-bit int, and 1e300
  // outside a float.
  const Case cases[] = {
      {"EconomyConfig", R"({"Gift":5,"Booster":"cheap"})", "EconomyConfig.Booster holds \"cheap\""},
      {"EconomyConfig", R"({"Gift":true})", "EconomyConfig.Gift holds true"},
      {"EconomyConfig", R"({"Gift":12.5})", "EconomyConfig.Gift holds 12.5"},
      {"EconomyConfig", R"({"Gift":3000000000})", "EconomyConfig.Gift holds 3000000000"},
      {"EconomyConfig", R"({"Gift":-3000000000})", "EconomyConfig.Gift holds -3000000000"},
      {"EconomyConfig", R"({"Gift":[5]})", "EconomyConfig.Gift holds [5]"},
      {"MontizationTweaks", R"({"PlaneMode":1})", "MontizationTweaks.PlaneMode holds 1"},
      {"MontizationTweaks", R"({"PlaneMode":"false"})", "MontizationTweaks.PlaneMode holds \"false\""},
      {"PiggyRaceConfig", R"({"InitialCoins":5,"MinimumProgressPerHour":"fast"})", "MinimumProgressPerHour holds"},
      {"PiggyRaceConfig", R"({"MinimumProgressPerHour":1e300})", "MinimumProgressPerHour holds"},
      {"RRenConfigs", R"({"ThemedStarDate2":20221205})", "RRenConfigs.ThemedStarDate2 holds 20221205"},
      {"EconomyConfig", R"({"Gift":5)", nullptr},  // not JSON
      {"EconomyConfig", "", nullptr},
      {"EconomyConfig", "[]", "is a array, not an object"},
      {"EconomyConfig", "null", "is a null, not an object"},
      {"MontizationTweaks", "\"MontizationTweaks\"", "is a string, not an object"},
      {"MontizationTweaks", "42", "is a number, not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " " + c.text);
    // Several cases share a class name, so a line logged by an earlier case would satisfy the
    // checks below if it stayed.
    engine::Log::Clear();
    const ConfigEntry* entry = ConfigRegistry::Find(c.className);
    std::string before = entry->toJson();
    EXPECT_FALSE(entry->replaceFromJson(c.text));
    EXPECT_EQ(entry->toJson(), before);
    EXPECT_TRUE(engine::Log::Contains(std::string("[CONFIG] remote ") + c.className + " is unreadable"));
    if (c.reason) {
      EXPECT_TRUE(engine::Log::Contains(c.reason));
    }
  }
}

TEST_F(ConfigFromJsonTest, NumbersThatFitTheirFieldAreAccepted) {
  // 45.0 has no fraction and so fits an int field, unlike the 12.5 refused above. The other two
  // values are the ends of the 32-bit range.
  std::optional<EconomyConfig> economy =
      ConfigFromJson<EconomyConfig>(R"({"Gift":45.0,"Booster":-2147483648,"Lives":2147483647})", "EconomyConfig");
  ASSERT_TRUE(economy);
  EXPECT_EQ(economy->Gift, 45);
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would have a
  // wider type.
  EXPECT_EQ(economy->Booster, -2147483647 - 1);
  EXPECT_EQ(economy->Lives, 2147483647);
  std::optional<TrophyTournamentConfig> trophy =
      ConfigFromJson<TrophyTournamentConfig>(R"({"MaximumAdvantageHours":12,"EasyMaximumProgressPerHour":0.75})", "TrophyTournamentConfig");
  ASSERT_TRUE(trophy);
  EXPECT_EQ(trophy->MaximumAdvantageHours, 12.0f);
  EXPECT_EQ(trophy->EasyMaximumProgressPerHour, 0.75f);
}

TEST_F(ConfigFromJsonTest, ARemoteObjectReplacesTheGlobalOneWholesale) {
  ABTestManager::EconomyConfig.Booster = 1;  // a value rewritten in the run
  // The text names only Gift. Merging it into the old object would leave Booster at 1.
  ASSERT_TRUE(ConfigRegistry::Find("EconomyConfig")->replaceFromJson(R"({"Gift":45})"));
  EXPECT_EQ(ABTestManager::EconomyConfig.Gift, 45);
  EXPECT_EQ(ABTestManager::EconomyConfig.Booster, 100);  // the remote object's default, not the old value
}

// Level overrides arrive as JSON texts inside DotsConfig and are kept as texts.
TEST_F(ConfigFromJsonTest, JsonTextMembersStayTexts) {
  // The inner quotes are escaped, so each member is a JSON string whose content happens to be
  // JSON. Only the escapes are undone on reading.
  const char* remote = R"({"LevelMoves":"{\"12\":20,\"40\":18}","ReplaceLevel":"{\"5\":[\"5b\",\"1.4.0\",\"1.4.1\"]}"})";
  ASSERT_TRUE(ConfigRegistry::Find("DotsConfig")->replaceFromJson(remote));
  EXPECT_EQ(ABTestManager::DotsConfig.LevelMoves, R"({"12":20,"40":18})");
  EXPECT_EQ(ABTestManager::DotsConfig.ReplaceLevel, R"({"5":["5b","1.4.0","1.4.1"]})");
  EXPECT_EQ(ABTestManager::DotsConfig.MaxLevels, 1135);

  // An object where a text is expected is a wrong type.
  EXPECT_FALSE(ConfigRegistry::Find("DotsConfig")->replaceFromJson(R"({"LevelMoves":{"12":20}})"));
  // The refusal keeps the text stored by the first replacement; it does not fall back to the
  // built-in default.
  EXPECT_EQ(ABTestManager::DotsConfig.LevelMoves, R"({"12":20,"40":18})");
}

}  // namespace
