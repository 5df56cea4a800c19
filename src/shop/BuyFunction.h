#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class GameObject;
}

// The shop screen's buy buttons, in the menu and in the level. Without store purchases it
// swaps the purchase rows for two packs that trade coins for boosters; with them it runs the
// special offer's cycle of twelve-hour windows: windows 1 to 3 offer, 4 to 6 rest.
class BuyFunction : public engine::Component {
 public:
  static constexpr const char* kOfferNumber = "offerNumber";
  static constexpr const char* kTimerOfferString = "timerOfferString";  // end of the window, in ticks
  static constexpr int kWindowMinutes = 720;
  static constexpr int kOfferStartLevel = 11;  // level number (cleared + 1)
  static constexpr int kOfferLevelStep = 6;
  struct Pack {
    int price;
    int boosters;  // bombs, rockets and shuffles each
  };
  static constexpr Pack kChinaPack1{500, 6};
  static constexpr Pack kChinaPack2{800, 12};

  std::vector<engine::Ref<engine::GameObject>> removeChina, shopChina;
  engine::Ref<engine::GameObject> confity;
  bool isGameScene = false;
  engine::Ref<engine::GameObject> shopInd;  // the shop tab's marker
  int currentOffer = 0;
  engine::DateTime currentDate;

  // The window after `current` once its end is `remaining` away (not positive): one step on,
  // or two, skipping a rest window, when the overdue time's hours part is 13 or more.
  static int NextOffer(int current, engine::TimeSpan remaining);
  static bool IsOfferWindow(int offer) { return offer >= 1 && offer <= 3; }
  void InitValues();
  void GetTimeDef();
  static void SaveCurrentTime();
  // The end of the current window as stored; false when it holds no date.
  static bool WindowEnd(engine::DateTime* end);
  void UpdateTimer() { GetTimeDef(); }

  void BuyItem(const std::string& productId);
  void ChinaPack1() { BuyPack(kChinaPack1); }
  void ChinaPack2() { BuyPack(kChinaPack2); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuyPack(const Pack& pack);
};
