#pragma once

#include "data/config/DotsConfig.h"
#include "data/config/EconomyConfig.h"
#include "data/config/ElevatixConfigs.h"
#include "data/config/GamePlayConfig.h"
#include "data/config/GamePlayMechanics.h"
#include "data/config/GlobalConfig.h"
#include "data/config/MontizationTweaks.h"
#include "data/config/QuestsConfig.h"

// The global configuration objects, created with their built-in defaults; all code reads them
// directly. (Only the classes the board reads so far; the start-up brings the rest and the
// remote replacement.)
class ABTestManager {
 public:
  static inline ::DotsConfig DotsConfig{};
  static inline ::GamePlayConfig GamePlayConfig{};
  static inline ::GamePlayMechanics GamePlayMechanics{};
  static inline ::GlobalConfig GlobalConfig{};
  static inline ::EconomyConfig EconomyConfig{};
  static inline ::QuestsConfig QuestsConfig{};
  static inline ::MontizationTweaks MontizationTweaks{};
  static inline ::ElevatixConfigs ElevatixConfigs{};

  // Back to the built-in defaults (a fresh game, a test).
  static void ResetConfigs() {
    DotsConfig = {};
    GamePlayConfig = {};
    GamePlayMechanics = {};
    GlobalConfig = {};
    EconomyConfig = {};
    QuestsConfig = {};
    MontizationTweaks = {};
    ElevatixConfigs = {};
  }
};
