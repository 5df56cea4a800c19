#include "events/panels/competitive/ContestRewardsBubble.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/present/ui/RectTransform.h"
#include "events/panels/pass/EventRewardCell.h"
#include "menu/CollectionReward.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/MenuWidgets.h"

namespace {

using W = MenuWidgets;
constexpr engine::Color kBubble{1, 1, 1, 0.96f};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr float kBlocker = 4000;  // wider than any screen

}  // namespace

void ContestRewardsBubble::Build(engine::GameObject* parent) {
  Parent = W::Group("RewardsBubbleParent", parent);
  W::Button("Blocker", Parent.Get(), "", {}, {kBlocker, kBlocker}, kClear, [parent = Parent] {
    if (parent) parent->SetActive(false);
  });
  Bubble = W::Panel("RewardsBubble", Parent.Get(), Size(kCells), kBubble);
  for (int i = 0; i < kCells; ++i) Visualizers.push_back(EventRewardCell::Build(Bubble.Get(), "Reward", {}, kCell));
  Parent->SetActive(false);
}

engine::Vector2 ContestRewardsBubble::Size(int n) {
  const int rows = n < 5 ? 1 : 2;
  return {static_cast<float>(std::min(n, kColumns) * kCell + kMargin), static_cast<float>(rows * kCell + kMargin)};
}

void ContestRewardsBubble::Show(const std::vector<CollectionRewardItem>& items, engine::Vector2 top) {
  if (!Parent || !Bubble) return;
  const int n = static_cast<int>(items.size());
  const engine::Vector2 size = Size(n);
  const int columns = std::min(n, kColumns);
  const int rows = n < 5 ? 1 : 2;
  engine::RectTransform::Of(Bubble.Get())->SetSizeDeltaAndAnchoredPosition(size, {top.x, top.y - size.y / 2});
  for (size_t i = 0; i < Visualizers.size(); ++i) {
    if (!Visualizers[i]) continue;
    const bool shown = i < items.size();
    Visualizers[i]->gameObject()->SetActive(shown);
    if (!shown) continue;
    Visualizers[i]->VisualizeReward(std::make_shared<CollectionReward>(items[i]));
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    engine::RectTransform::Of(Visualizers[i]->gameObject())
        ->SetAnchoredPosition({(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kCell,
                               (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kCell});
  }
  Parent->SetActive(true);
}

void ContestRewardsBubble::Hide() {
  if (Parent) Parent->SetActive(false);
}

bool ContestRewardsBubble::IsShown() const { return Parent && Parent->activeSelf(); }
