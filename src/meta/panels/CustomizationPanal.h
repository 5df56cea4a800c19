#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class RRTask;
class SkipItButton;

// The option picker: the three looks of a bought task (look 3 is the gold look, unlocked per
// task by a rewarded video or a skip-it ticket). After a purchase its finish button ends the
// purchase; from the edit window it only restyles.
class CustomizationPanal : public engine::Component {
 public:
  static constexpr const char* kGoldPlacement = "RR Gold Item";
  static constexpr int kGoldLook = 3;
  static constexpr float kLookSeconds = 1.5f;

  engine::Ref<RRTask> currentTask;
  bool dontShowRv = false;
  engine::Ref<engine::GameObject> rvItem, lockItem;
  engine::Ref<engine::Image> firstChoice, secondChoice, ThirdChoice;
  engine::Ref<engine::GameObject> finishCustomizationBtn;

  void InitlaizePanel(RRTask* task, bool showCloseButton);
  void OnClickSetFurniture(int i);
  void RVGoldItem(SkipItButton* skipItButton);
  void RVDone(bool watched);
  void FinishCustomization();
  void CloseWindow();
  bool shown() const;
};
