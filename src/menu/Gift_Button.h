#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The main menu's gift meter: one point for every won level (the level session's "Give1Gift"
// flag, consumed here), a free gift of coins and boosters at ten points, then empty again.
// The point's flight is a menu effect of the pop-up queue; the gift is credited at once and then
// shown in the reward layer, which offers a video doubling.
class Gift_Button : public engine::Component {
 public:
  static constexpr const char* kGiftPoints = "GiftPoints";
  static constexpr const char* kGive1Gift = "Give1Gift";
  static constexpr const char* kFirstBombCounter = "FirstBombCounter";
  static constexpr const char* kFirstRocketCounter = "FirstRocketCounter";
  static constexpr const char* kFirstColorCounter = "FirstColorCounter";
  static constexpr int kPointsForGift = 10;
  static constexpr double kFinishDelay = 2.2;

  engine::Ref<engine::Image> FillImage;
  engine::Ref<engine::GameObject> giftTop;
  engine::Ref<engine::GameObject> giftPoint;
  engine::Ref<engine::GameObject> infoBubble;

  // 0.15 empty, 0.85 at ten points.
  static float FillFor(int points);
  void OpenInfo();
  // Credits the gift at once and shows it jumping from the start object; ends the queue's effect.
  void GiveReward(engine::GameObject* start);
  bool due() const { return due_; }

 protected:
  void Start() override;

 private:
  // The queued effect: the point flies into the button, the meter fills.
  void PointFlight();
  void Filled();
  void EndEffect();

  int points_ = 0;
  bool due_ = false;
};
