#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/SingletonMB.h"
#include "data/FirstSceneController.h"
#include "data/config/AdFrequencyConfigurationAndroid.h"
#include "data/config/AdventureDealsConfig.h"
#include "data/config/AvatarCustomizationConfig.h"
#include "data/config/BlitzBattleConfig.h"
#include "data/config/CollectorsPassConfig.h"
#include "data/config/DotsConfig.h"
#include "data/config/EconomyConfig.h"
#include "data/config/EGPConfig.h"
#include "data/config/ElevatixConfigs.h"
#include "data/config/EnergySystemConfig.h"
#include "data/config/EpisodeRaceConfig.h"
#include "data/config/GamePlayConfig.h"
#include "data/config/GamePlayMechanics.h"
#include "data/config/GlobalConfig.h"
#include "data/config/GlobalConfig2.h"
#include "data/config/iPadConfig.h"
#include "data/config/LeaguesConfig.h"
#include "data/config/LevelVariations.h"
#include "data/config/LiveConfig.h"
#include "data/config/MarketSaleConfig.h"
#include "data/config/MiniGamesConfig.h"
#include "data/config/MontizationTweaks.h"
#include "data/config/PiggyBankConfig.h"
#include "data/config/PiggyRaceConfig.h"
#include "data/config/QuestsConfig.h"
#include "data/config/RRenConfigs.h"
#include "data/config/RurorOrozudConfig.h"
#include "data/config/SpaceMissionConfig.h"
#include "data/config/SpinningWheelConfig.h"
#include "data/config/SuperSaleConfig.h"
#include "data/config/TrophyTournamentConfig.h"
#include "data/config/VovoriVizaConfig.h"
#include "data/config/VuzaZidConfig.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The global configuration objects, one per class, created with their built-in defaults; all code
// reads them directly. The start-up replaces each one the remote configuration delivers (see
// ConfigRegistry for the fetch order) and then adjusts a few fields.
//
// The component is the first scene's start-up manager, kept across scene loads: once the SDK has
// reported its start and the saved records are loaded it fetches the remote configuration, hands
// the advertising pacing to the SDK, starts notifications and the live-operations login, grants
// the first-launch coins, reads the player profile and leaves for the menu. Once per run.
class ABTestManager : public SingletonMB<ABTestManager> {
 public:
  static constexpr const char* kSeedingCoins = "SeedingCoins";
  // The coin balance just before the first-launch credit, present only while that credit is
  // under way: a start that finds it tells from the saved balance whether the credit landed.
  static constexpr const char* kSeedingCoinsBefore = "SeedingCoinsBefore";
  static constexpr const char* kFirstHalloween = "FirstHalloween";
  static constexpr int32_t kOldControlMaxLevels = 985;
  static constexpr double kAdPacingDelay = 0.1;

  engine::Ref<FirstSceneController> _SC;  // the first scene's controller
  // The start-up's steps on the floors above the records, pointed at the real services by the
  // first scene's builder.
  std::function<void()> StartNotifications = [] {};
  std::function<void()> ReadPlayerProfile = [] {};
  std::string Version;                 // the application's version
  int32_t MemorySize = 0;              // graphics memory in megabytes; nothing reads it
  bool IsCalvettaReady = false;        // the SDK has reported the end of its start-up

  // The second half of the start-up; runs once.
  void OnLoadingFinished();
  // Hands the advertising pacing of the configuration to the SDK.
  void UpdateFSAndroid();
  void FinishLoadingVT() {}
  bool IsLoadingFinished() const { return loadingFinished_; }

  static inline ::EpisodeRaceConfig EpisodeRaceConfig{};
  static inline ::PiggyBankConfig PiggyBankConfig{};
  static inline ::GlobalConfig GlobalConfig{};
  static inline ::EconomyConfig EconomyConfig{};
  static inline ::QuestsConfig QuestsConfig{};
  static inline ::EnergySystemConfig EnergySystemConfig{};
  static inline ::AvatarCustomizationConfig AvatarCustomizationConfig{};
  static inline ::RRenConfigs RRenConfigs{};
  static inline ::SpinningWheelConfig SpinningWheelConfig{};
  static inline ::DotsConfig DotsConfig{};
  static inline ::LeaguesConfig LeaguesConfig{};
  static inline ::GamePlayConfig GamePlayConfig{};
  static inline ::SpaceMissionConfig SpaceMissionConfig{};
  static inline ::VovoriVizaConfig VovoriVizaConfig{};
  static inline ::RurorOrozudConfig RurorOrozudConfig{};
  static inline ::BlitzBattleConfig BlitzBattleConfig{};
  static inline ::TrophyTournamentConfig TrophyTournamentConfig{};
  static inline ::GlobalConfig2 GlobalConfig2{};
  static inline ::GamePlayMechanics GamePlayMechanics{};
  static inline ::MontizationTweaks MontizationTweaks{};
  static inline ::EGPConfig EGPConfig{};
  static inline ::PiggyRaceConfig PiggyRaceConfig{};
  static inline ::iPadConfig iPadConfig{};
  static inline ::SuperSaleConfig SuperSaleConfig{};
  static inline ::MarketSaleConfig MarketSaleConfig{};
  static inline ::MiniGamesConfig MiniGamesConfig{};
  static inline ::VuzaZidConfig VuzaZidConfig{};
  static inline ::AdFrequencyConfigurationAndroid AdFrequencyConfigurationAndroid{};
  static inline ::CollectorsPassConfig CollectorsPassConfig{};
  static inline ::AdventureDealsConfig AdventureDealsConfig{};
  static inline ::LevelVariations LevelVariations{};
  static inline ::LiveConfig LiveConfig{};
  static inline ::ElevatixConfigs ElevatixConfigs{};

  // Back to the built-in defaults (a fresh game, a test).
  static void ResetConfigs() {
    EpisodeRaceConfig = {};
    PiggyBankConfig = {};
    GlobalConfig = {};
    EconomyConfig = {};
    QuestsConfig = {};
    EnergySystemConfig = {};
    AvatarCustomizationConfig = {};
    RRenConfigs = {};
    SpinningWheelConfig = {};
    DotsConfig = {};
    LeaguesConfig = {};
    GamePlayConfig = {};
    SpaceMissionConfig = {};
    VovoriVizaConfig = {};
    RurorOrozudConfig = {};
    BlitzBattleConfig = {};
    TrophyTournamentConfig = {};
    GlobalConfig2 = {};
    GamePlayMechanics = {};
    MontizationTweaks = {};
    EGPConfig = {};
    PiggyRaceConfig = {};
    iPadConfig = {};
    SuperSaleConfig = {};
    MarketSaleConfig = {};
    MiniGamesConfig = {};
    VuzaZidConfig = {};
    AdFrequencyConfigurationAndroid = {};
    CollectorsPassConfig = {};
    AdventureDealsConfig = {};
    LevelVariations = {};
    LiveConfig = {};
    ElevatixConfigs = {};
  }

 // The themed period from the device clock, with RRenConfigs.Themed2 on: the room record's
  // InThemePeriod_2, and ThemedRoomActive_2 the first time a running period is seen
  // ("FirstHalloween"). At start-up and each time the rooms map opens.
  static void ApplyThemedPeriod();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine StartUp();
  // Steps 1 to 6: every fetched class in order, with the adjustments that follow a fetch.
  static void FetchRemoteConfigs();
  static void GrantFirstLaunchCoins();
  static void FinishFirstLaunchCoins();

  bool loadingFinished_ = false;
};
