#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "menu/CollectionRewardItem.h"

namespace engine {
class GameObject;
}  // namespace engine
class CollectionRewardVisualizer;

// The bubble of a contest's reward control: the items of a place's bundle, four to a row, under
// a blocker that closes it at a tap. Its size is min(n, 4) x 104 + 64 by 168 (one row) or 272.
class ContestRewardsBubble {
 public:
  static constexpr int kCell = 104;
  static constexpr int kMargin = 64;
  static constexpr int kColumns = 4;
  static constexpr int kCells = 8;

  engine::Ref<engine::GameObject> Parent, Bubble;
  std::vector<engine::Ref<CollectionRewardVisualizer>> Visualizers;

  // Hidden, over the whole of parent.
  void Build(engine::GameObject* parent);
  static engine::Vector2 Size(int n);
  // Shows the items with the bubble's top at `top` (the parent's units).
  void Show(const std::vector<CollectionRewardItem>& items, engine::Vector2 top);
  void Hide();
  bool IsShown() const;
};
