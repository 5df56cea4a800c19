/*
 * Pins the table of ConfigRegistry, meaning its order, names and fetched flags, and then checks
 * that an entry works on the matching global object in ABTestManager. The first two tests change
 * no configuration and use plain TEST. The last one rewrites a global, so it runs on the
 * ConfigTest fixture, which resets the globals before and after.
 */
#include "data/config/ConfigRegistry.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "core/SingletonMB.h"
#include "data/ABTestManager.h"
#include "data/config/ConfigTest.h"

namespace {

TEST(ConfigRegistry, ClassesInFetchOrderWithTheUnfetchedOneLast) {
  const char* expected[] = {
      "EpisodeRaceConfig", "PiggyBankConfig", "GlobalConfig", "EconomyConfig", "QuestsConfig", "GamePlayConfig",
      "iPadConfig", "RRenConfigs", "AvatarCustomizationConfig", "SpinningWheelConfig", "DotsConfig",
      "LeaguesConfig", "SpaceMissionConfig", "VovoriVizaConfig", "RurorOrozudConfig", "BlitzBattleConfig",
      "TrophyTournamentConfig", "GlobalConfig2", "GamePlayMechanics", "MontizationTweaks", "EGPConfig",
      "PiggyRaceConfig", "SuperSaleConfig", "MarketSaleConfig", "MiniGamesConfig", "VuzaZidConfig",
      "LevelVariations", "CollectorsPassConfig", "AdventureDealsConfig", "LiveConfig", "ElevatixConfigs",
      "AdFrequencyConfigurationAndroid", "EnergySystemConfig"};
  const std::vector<ConfigEntry>& entries = ConfigRegistry::Entries();
  // Must be fatal: the loop below indexes expected by the size of entries.
  ASSERT_EQ(entries.size(), std::size(expected));
  ASSERT_EQ(entries.size(), static_cast<size_t>(ConfigRegistry::kClassCount));
  int fetched = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, expected[i]) << i;
    EXPECT_EQ(entries[i].fetched, entries[i].name != "EnergySystemConfig") << entries[i].name;
    fetched += entries[i].fetched ? 1 : 0;
  }
  // With 33 names and one of them unfetched, this comes to 32.
  EXPECT_EQ(fetched, ConfigRegistry::kFetchedCount);
}

// The registry's name of each object is its type's name, which is what the remote service is
// asked for.
TEST(ConfigRegistry, NamesAreTheTypeNames) {
  int visited = 0;
  // Each object has its own type, so the lambda is generic and typeid sees the concrete class.
  ConfigRegistry::ForEach([&visited](std::string_view name, bool, auto& global) {
    EXPECT_EQ(singleton_detail::ShortTypeName(typeid(global)), name);
    ++visited;
  });
  // Without this count the test would also pass if ForEach visited nothing.
  EXPECT_EQ(visited, ConfigRegistry::kClassCount);
}

using ConfigRegistryTest = ConfigTest;

TEST_F(ConfigRegistryTest, EntriesWorkOnTheGlobalObjects) {
  const ConfigEntry* global = ConfigRegistry::Find("GlobalConfig");
  ASSERT_TRUE(global);
  ASSERT_TRUE(global->replaceFromJson(R"({"OldControl":true})"));
  EXPECT_TRUE(ABTestManager::GlobalConfig.OldControl);
  EXPECT_NE(global->toJson().find("\"OldControl\":true"), std::string::npos);
  global->reset();
  EXPECT_FALSE(ABTestManager::GlobalConfig.OldControl);
  // Lookup is case-sensitive, and an unknown name gives a null pointer that callers must check.
  EXPECT_EQ(ConfigRegistry::Find("globalconfig"), nullptr);
  EXPECT_EQ(ConfigRegistry::Find(""), nullptr);
}

}  // namespace
