#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "core/CollectionRewardData.h"
#include "menu/CollectionRewardItem.h"

namespace engine {
class GameObject;
}  // namespace engine
class CollectionRewardVisualizer;

// The bubble of a contest's reward control: the items of a place's bundle, four to a row, under
// a blocker that closes it at a tap. Its size is min(n, 4) x 104 + 64 by 168 (one row) or 272.
// Hung below a control its tip points up (tip 0), set above one it points down (tip 1).
class ContestRewardsBubble {
 public:
  static constexpr int kCell = 104;
  static constexpr int kMargin = 64;
  static constexpr int kColumns = 4;
  static constexpr int kCells = 8;

  static constexpr float kPivotTop = 1;        // hung below the control
  static constexpr float kPivotBottom = 0.06f;  // set above it

  engine::Ref<engine::GameObject> Parent, Bubble;
  std::array<engine::Ref<engine::GameObject>, 2> Tips;
  std::vector<engine::Ref<CollectionRewardVisualizer>> Visualizers;

  // Hidden, over the whole of parent.
  void Build(engine::GameObject* parent);
  static engine::Vector2 Size(int n);
  // The items a bundle holds once unpacked.
  static std::vector<CollectionRewardItem> Items(const CollectionRewardData& bundle);
  // Shows the items with the bubble's top at `top` (the parent's units).
  void Show(const std::vector<CollectionRewardItem>& items, engine::Vector2 top);
  // Shows the items with the point at pivotY of the bubble's height (from its bottom) at `at`.
  void Show(const std::vector<CollectionRewardItem>& items, engine::Vector2 at, float pivotY);
  void Hide();
  bool IsShown() const;
};
