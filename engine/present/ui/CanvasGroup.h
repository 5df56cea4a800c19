#pragma once

#include "engine/core/Component.h"
#include "engine/present/ui/InstanceCensus.h"

namespace engine {

class GameObject;

// Fades, locks or lets touches through a whole subtree. Groups on the way to the root combine:
// alphas multiply, and one non-interactable or non-blocking group is enough. A group with
// ignoreParentGroups stops the search at itself. Disabled groups count for nothing.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // The combined effect of the groups on object and its ancestors.
  static float AlphaAt(const GameObject* object);
  static bool InteractableAt(const GameObject* object);
  static bool BlocksRaycastsAt(const GameObject* object);
  // Groups in memory (destroyed ones until they are freed): none means no object has one.
  static uint64_t aliveCount() { return InstanceCensus<CanvasGroup>::alive(); }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
  [[no_unique_address]] InstanceCensus<CanvasGroup> census_;
};

}  // namespace engine
