#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/present/tween/Tween.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "events/pass/SpinningWheelUtils.h"
#include "menu/MenuEvents.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class CollectionReward;
class CollectionRewardVisualizer;
class LightsCompositionController;

// The daily wheel of the menu: five spins every calendar day of the device's clock, the first
// free, the next three for a rewarded video each, the fifth bought in the store and paid four
// times. A bought spin is kept by the shop as soon as the purchase completes and spun here at the
// next visit (or at once when the wheel is open), whatever day it is; it takes none of the day's
// other spins. Each spin's prize is written to the grant journal when the wheel starts turning,
// so neither a kill nor a skip loses or doubles it.
class SpinningWheelManager : public SingletonMB<SpinningWheelManager> {
 public:
  using Utils = SpinningWheelUtils;
  static constexpr const char* kIsNewUser = "IsNewUser";
  static constexpr const char* kFirstLunch = "firstLunch";
  static constexpr const char* kStartDate = "SpinningWheelStartDate";
  static constexpr const char* kLastSpinDate = "LastSpinDate";
  static constexpr const char* kSpinsAvailable = "SpinsAvailable";
  static constexpr const char* kVideoPlacement = "SpinWheelOfLuck";
  static constexpr float TICK_THRESHOLD_ANGLE = 40;
  static constexpr float kStraightAngle = 10;
  static constexpr float kBendPerDegree = -15;
  static constexpr double kIndicatorDelay = 0.1;
  static constexpr int kCoinsInstead = 10;

  enum class SpinKind { Free, Video, Gold };

  int Level = 0;
  bool IsNewUser = false;
  bool IsFeatureActive = false;
  engine::DateTime SpinningWheelStartDate, LastSpinDate;
  int SpinsAvailable = 0;
  int RewardIndex = 0;
  float SpinAngle = 0;
  engine::TweenHandle WheelSpinTween;
  bool AddedToMenuSequence = false;
  int BendCount = 0, TickCount = 0;  // flipper bends and ticks since the menu started

  engine::Ref<engine::GameObject> SpinningWheelPanel, Wheel, WheelFlipper;
  std::vector<engine::Ref<engine::Image>> WheelParts;
  std::array<std::string, 2> WheelSprites{"WheelSliceBlueCircle", "WheelSliceYellowCircle"};
  engine::Ref<LightsCompositionController> LightsComposition;
  engine::Ref<engine::GameObject> SpinButtonParent, RVSpinButtonParent, GoldSpinButtonParent, NoSpinsLabel,
      GoldSpinWheelPin, SkipButton;
  std::vector<engine::Ref<engine::Button>> AllButtons;
  std::vector<engine::Ref<engine::GameObject>> SpinBuds, Checkmarks, FooterTexts;
  std::vector<engine::Ref<engine::Text>> TimerTexts;
  std::vector<engine::Ref<CollectionRewardVisualizer>> RewardsVisualizers;
  engine::Ref<engine::GameObject> SpinningWheelIndicator, IndicatorNotificationBud, SpinText;
  engine::Ref<engine::Image> IndicatorButton;
  std::array<std::string, 2> IndicatorButtonSprites{"WheelIndicatorGreyCircle", "WheelIndicatorYellowCircle"};
  engine::Ref<engine::Text> IndicatorTimerText;
  std::vector<engine::Ref<engine::Text>> NotificationTexts;

  // The menu's row: the panel on the canvas and the indicator for the right HUD column.
  static void BuildInMenu(const MenuEvents::Places& places);
  static SpinningWheelManager* Build(engine::GameObject* canvas, engine::GameObject* rightHud);
  // The saga bot's way past the panel: it closes it.
  static bool Dismiss();

  // The wheel shows today (past its first day, the feature on).
  bool ShownToday() const { return shownToday_; }
  bool IsSpinning() const { return spinning_; }

  // The free spin: refused (logged) unless it is the day's first.
  void Spin();
  // The video's answer: a video spin when it was watched to the end and one is due.
  void SpinWithAd(bool IsCompleted);
  void TrySpin(engine::GameObject* skipItButton);
  void BuyGoldSpin();
  // Spins one bought spin kept by the shop; false when none is kept or the wheel is turning.
  bool RunPendingGoldSpin();
  static int PendingGoldSpins();
  void Skip();
  void ToggleSpinningWheelPanel(bool IsActive);
  void ShowSpinningWheelPanel();
  void ToggleAllButtons(bool IsActive);
  // Bomb, rocket and shuffle prizes give way to 10 coins below levels 10, 20 and 30.
  std::shared_ptr<CollectionReward> CheckAndReplaceWithCoins(const std::shared_ptr<CollectionReward>& reward) const;
  void UpdateSpinBuds();
  void UpdateSpinningWheelPanel();
  engine::TimeSpan TimeToRefill() const;
  // The countdown's step: the new day's spins once it has come, the time left while none is.
  void RefreshCountdown();
  // The wheel's turn in degrees (it keeps counting past 360 while it spins).
  float WheelAngle() const { return angle_; }
  // The grant journal entry of the prize being shown (0: none).
  int PrizeEntry() const { return prizeEntry_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetSpins();
  bool StartSpin(SpinKind kind);
  void SetAngle(float angle);
  void Tick(float from, float to);
  void EndOfSpin();
  void GrantCurrentReward();
  engine::Routine Countdown();

  bool shownToday_ = false;
  bool spinning_ = false;
  bool goldSpin_ = false;
  bool bent_ = false;
  float angle_ = 0;
  int prizeEntry_ = 0;
  std::shared_ptr<CollectionReward> prize_;
  engine::Ref<engine::GameObject> indicatorHome_;  // the menu's right HUD column
};
