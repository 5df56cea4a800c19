#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/TaskData.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/present/tween/Sequence.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// One task of a room: its looks and the saved entry it is bound to. Look group k holds the k-th
// child of every child of the task; showing look k shows group k and hides every other one.
// Furniture (isObject) switches whole with animator triggers; a surface cross-fades through the
// shader value "_VisibilityOffset".
class RRTask : public engine::Component {
 public:
  static constexpr std::string_view kVisibilityOffset = "_VisibilityOffset";
  static constexpr float kRevealSeconds = 1.0f;
  static constexpr float kDepthStep = 0.15f;  // the old surface sits behind, the new one in front

  engine::Ref<engine::Animator> animator;
  int taskID = 0;
  int taskGroup = 1;
  std::string taskName;
  int taskPrice = 100;
  std::vector<std::string> optionSprites;
  bool completed = false;
  engine::Vector3 pivot;
  bool isObject = true;
  std::vector<std::vector<engine::Ref<engine::GameObject>>> options;
  engine::SequenceHandle seq;

  // Binds the task to its entry taskID - 1 of saved room `roomIndex` (of the themed list when
  // `themed`) and shows the saved look at once.
  void LoadTask(bool themed, int roomIndex);
  // The bound saved entry, or null when the record or the entry is missing.
  Game::Scripts::Data::TaskData* taskData() const;
  // From look `currentOptionId` to `newOptionId`: at once with timer 0, else animated.
  void SetObjectOption(int newOptionId, int currentOptionId, float timer);
  // Stops any swap and shows look group `option` (none that matches hides all).
  void SetOption(int option);
  // Marks the task bought with look `op`; the caller saves the record.
  void SaveOption(int op);
  // 0 "spawnanim", 1 "switchanim", anything else "confirmanim" (object tasks).
  void PlayAnimation(int type);
  void PlayAnimation(std::string_view trigger);
  // The reveal of a surface look: its "_VisibilityOffset" from 0 to 1 over a second.
  void PlayNonObjectShaderAnimation(engine::GameObject* object);
  engine::Vector3 GetPivot() const { return pivot; }

 protected:
  void OnEnable() override;

 private:
  void FillLookGroups();
  void KillSequence();
  void StopSwap();
  engine::Routine Swap(int current, int next, float timer);

  bool themed_ = false;
  int roomIndex_ = -1;
  engine::Coroutine swap_;
};
