#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class LevelPass;

// The piggy bank's small widget on the level-won screen: each coin the screen flies into it is
// credited to the bank's saved balance, with a bump, a sound and, once the bank is full, the
// full look. It works out balance and capacity itself: the menu's bank does not exist here.
class PiggyBankIndicatorManager : public SingletonMB<PiggyBankIndicatorManager> {
 public:
  static constexpr int RV_PIGGY_BANK_CAPACITY = 200;
  static constexpr int MAXIMUM_PIGGY_BANK_UPGRADES = 5;
  static constexpr float kStarShift = 128;
  static constexpr float kWidth = 230;
  static constexpr float kBump = 1.25f;
  static constexpr float kBumpTime = 0.125f;
  static constexpr const char* kName = "PiggyBankIndicator";

  int PiggyBankCoins = 0;
  int PiggyBankBreakableCapacity = 0;
  int PiggyBankMaximumCapacity = 0;
  int BroughtPiggyBanks = 0;
  bool IsChineseApp = false;
  bool PiggyBankMiniFullActivated = false;

  engine::Ref<engine::GameObject> MiniIcon, FullIcon, FullTransitionIcon, CoinGroup, FullLabel, FullParticle;
  engine::Ref<engine::Text> CoinCount, FullCount;
  engine::Ref<engine::Image> Ribbon;
  // Art of each bank number (sprite names), used with per-bank upgrades.
  std::vector<engine::Ref<engine::Image>> PiggyBankIcons, PiggyBankFullIcons;
  std::array<std::string, 6> PiggyBankSprites{"Piggy0", "Piggy1", "Piggy2", "Piggy3", "Piggy4", "Piggy5"};
  std::array<std::string, 6> PiggyBankFullSprites{"PiggyFull0", "PiggyFull1", "PiggyFull2",
                                                  "PiggyFull3", "PiggyFull4", "PiggyFull5"};

  // The bank is on and the player has passed its start level.
  static bool Reached();
  // Hung on every level-won screen when it starts: the widget takes the place of the screen's
  // piggy landing spot and each coin that lands there is credited; without the bank the stars
  // move over to its place.
  static void HangOn(LevelPass& pass);
  static PiggyBankIndicatorManager* Build(engine::GameObject* card, engine::Vector2 position);

  void UpdatePiggyBankCoins(int DeltaCoins);
  void TrackPiggyBankCreditedEvent(int AmountGiven);
  void UpdateUpgradeSystem();

 protected:
  void Awake() override;
  void Start() override;

};
