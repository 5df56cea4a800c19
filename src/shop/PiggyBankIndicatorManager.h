#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The piggy bank's small widget on the level-won screen: each coin the screen flies into it is
// credited to the bank's saved balance, with a bump, a sound and, once the bank is full, the
// full look. It works out balance and capacity itself: the menu's bank does not exist here.
class PiggyBankIndicatorManager : public SingletonMB<PiggyBankIndicatorManager> {
 public:
  static constexpr int RV_PIGGY_BANK_CAPACITY = 200;
  static constexpr int MAXIMUM_PIGGY_BANK_UPGRADES = 5;
  static constexpr float kStarShift = 128;
  static constexpr float kBump = 1.25f;
  static constexpr float kBumpTime = 0.125f;
  static constexpr double kCoinSpacing = 0.08;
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
  // The star line of the screen it shares a row with.
  engine::Ref<engine::GameObject> StarLabel;
  // Art of each bank number (sprite names), used with per-bank upgrades.
  std::vector<engine::Ref<engine::Image>> PiggyBankIcons, PiggyBankFullIcons;
  std::array<std::string, 6> PiggyBankSprites{"Piggy0", "Piggy1", "Piggy2", "Piggy3", "Piggy4", "Piggy5"};
  std::array<std::string, 6> PiggyBankFullSprites{"PiggyFull0", "PiggyFull1", "PiggyFull2",
                                                  "PiggyFull3", "PiggyFull4", "PiggyFull5"};

  // The widget on the level-won screen's card, beside its star line (moved kStarShift to the
  // left for it); null when the bank is off or not reached yet.
  static bool Reached();
  static PiggyBankIndicatorManager* Attach(engine::GameObject* card, engine::GameObject* starLine);
  // The screen's coins: one credit of CoinsForOneStar per star, one after another, then the
  // credited report (with the amount the stars give).
  void CreditStars(int stars);

  void UpdatePiggyBankCoins(int DeltaCoins);
  void TrackPiggyBankCreditedEvent(int AmountGiven);
  void UpdateUpgradeSystem();

 protected:
  void Awake() override;
  void Start() override;

};
