#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ABTestManager.h"

// The configuration classes by name, in the order the start-up fetches them; EnergySystemConfig,
// never fetched, comes last.
struct ConfigEntry {
  std::string_view name;  // the class name, which is also the remote key and the ABTestManager field
  bool fetched = true;
  // Replaces the global object when the text reads as the class; false (logged) keeps it.
  std::function<bool(std::string_view json)> replaceFromJson;
  std::function<std::string()> toJson;  // the global object as it stands
  std::function<void()> reset;          // back to the built-in defaults
};

class ConfigRegistry {
 public:
  static constexpr int kClassCount = 33;
  static constexpr int kFetchedCount = 32;

  static const std::vector<ConfigEntry>& Entries();
  // Null for a name that is no configuration class.
  static const ConfigEntry* Find(std::string_view name);

  // visit(name, fetched, ABTestManager's object) for every class, in fetch order; the object is
  // passed by reference with its own type, so the caller can read the remote object as that type.
  template <class Visitor>
  static void ForEach(Visitor&& visit) {
    using M = ABTestManager;
    visit("EpisodeRaceConfig", true, M::EpisodeRaceConfig);
    visit("PiggyBankConfig", true, M::PiggyBankConfig);
    visit("GlobalConfig", true, M::GlobalConfig);
    visit("EconomyConfig", true, M::EconomyConfig);
    visit("QuestsConfig", true, M::QuestsConfig);
    visit("GamePlayConfig", true, M::GamePlayConfig);
    visit("iPadConfig", true, M::iPadConfig);
    visit("RRenConfigs", true, M::RRenConfigs);
    visit("AvatarCustomizationConfig", true, M::AvatarCustomizationConfig);
    visit("SpinningWheelConfig", true, M::SpinningWheelConfig);
    visit("DotsConfig", true, M::DotsConfig);
    visit("LeaguesConfig", true, M::LeaguesConfig);
    visit("SpaceMissionConfig", true, M::SpaceMissionConfig);
    visit("VovoriVizaConfig", true, M::VovoriVizaConfig);
    visit("RurorOrozudConfig", true, M::RurorOrozudConfig);
    visit("BlitzBattleConfig", true, M::BlitzBattleConfig);
    visit("TrophyTournamentConfig", true, M::TrophyTournamentConfig);
    visit("GlobalConfig2", true, M::GlobalConfig2);
    visit("GamePlayMechanics", true, M::GamePlayMechanics);
    visit("MontizationTweaks", true, M::MontizationTweaks);
    visit("EGPConfig", true, M::EGPConfig);
    visit("PiggyRaceConfig", true, M::PiggyRaceConfig);
    visit("SuperSaleConfig", true, M::SuperSaleConfig);
    visit("MarketSaleConfig", true, M::MarketSaleConfig);
    visit("MiniGamesConfig", true, M::MiniGamesConfig);
    visit("VuzaZidConfig", true, M::VuzaZidConfig);
    visit("LevelVariations", true, M::LevelVariations);
    visit("CollectorsPassConfig", true, M::CollectorsPassConfig);
    visit("AdventureDealsConfig", true, M::AdventureDealsConfig);
    visit("LiveConfig", true, M::LiveConfig);
    visit("ElevatixConfigs", true, M::ElevatixConfigs);
    visit("AdFrequencyConfigurationAndroid", true, M::AdFrequencyConfigurationAndroid);
    visit("EnergySystemConfig", false, M::EnergySystemConfig);
  }
};
