#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class RRTask;

// One slot of the task shop: a task's label, picture and price, and its buy button. A paid
// press flies up to five paint drops into the button before the screen's purchase starts.
class PurchaseTaskButton : public engine::Component {
 public:
  static constexpr int kMaxDrops = 5;
  static constexpr double kFirstDrop = 0.1;
  static constexpr double kDropStep = 0.3;
  static constexpr float kDropJump = 200;
  static constexpr float kDropFlight = 0.3f;
  static constexpr float kPaidLock = 3.0f;

  engine::Ref<RRTask> myTask;
  engine::Ref<engine::Text> purchaseText;
  engine::Ref<engine::Text> purchaseCostText;
  engine::Ref<engine::GameObject> doneIcon;
  engine::Ref<engine::Button> purchaseBtn;
  engine::Ref<engine::Image> paintImg;
  engine::Ref<engine::Image> taskImage;
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::GameObject> paintPart;  // the drop template

  // Shows `task`; with `newgroup` the button stays closed for its appearing animation.
  void InitializeButton(RRTask* task, bool newgroup);
  void ForceHideButton();
  engine::Routine ShowButtonCO();
  // The buy button: refused during a lock; without enough paint straight to the purchase
  // (which shows the not-enough-paint view), else the drops first.
  void BuyTask();
  void TriggerBuy();
  void BoughtAnimation();
  int dropsFlown() const { return dropsFlown_; }

 private:
  void FlyDrop(int index);
  // The parts that shrink away and come back together.
  std::vector<engine::Transform*> Parts() const;
  int dropsFlown_ = 0;
};
