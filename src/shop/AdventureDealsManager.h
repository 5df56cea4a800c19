#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Decides, each time the menu loads, whether the weekend adventure deal is on (Friday 12:00 to
// Monday 12:00) and at which tier: a purchase raises the next weekend's tier by one, a weekend
// that was shown and passed without one lowers it by one. Also gives the deal's goods.
class AdventureDealsManager : public SingletonMB<AdventureDealsManager> {
 public:
  static constexpr const char* kFirstAdventureDealsPurchased = "FirstAdventureDealsPurchased";
  static constexpr const char* kCurrentTheme = "currentTheme";
  static constexpr const char* kPurchasedType = "AdventureDealsPurchasedType";
  static constexpr const char* kPurchased = "AdventureDealsPurchased";
  static constexpr const char* kStopUnActive = "StopAdventureDealsUnActive";
  static constexpr float kPaddingDays = 0.5f;
  static constexpr const char* kPopupDeal = "AdventureDeal";
  static constexpr int kFlyingCoins = 10;
  static constexpr double kCoinFlightDelay = 0.5;

  bool DealOn = false;
  bool MenuScene = true;
  int currentTheme = 0;
  int currentTiered = 0;
  std::string popupDeal;                    // template of the deal panel
  engine::Ref<engine::GameObject> Widgets;  // the menu's deal button

  void UpdateDeals();
  // A shown copy of the deal panel under the menu; nullptr (logged) without a menu or template.
  engine::GameObject* OpenPopupDeal();
  bool GetIsActive() const;
  std::string GetTimerString() const;
  // The goods of a deal purchase, by the product bought (not the tier shown now); nothing for
  // another product or a restore. Moves the tier up. True when goods were given.
  bool GrantDeal(const std::string& productId, bool restore);
  // Gives the deal purchases the shop kept because no panel was there to take them.
  int ClaimKeptDeals();
  static bool PreGameFeatureOn();

  // The manager of the menu on `canvas`, its button on the side panel `hud` and the panel's
  // template, wired before the manager decides.
  static AdventureDealsManager* Build(engine::GameObject* canvas, engine::GameObject* hud);

 protected:
  void Awake() override;

 private:
  void DecideState();
  void GiveGoods(int tier);
};
