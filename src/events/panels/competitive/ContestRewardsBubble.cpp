/*
 * Lays out a pop-up of reward cells that is built once and then reused. Build makes the blocker,
 * the bubble, its cells and both tips and leaves them hidden; Items unpacks a bundle into the list
 * that Show takes; Show sizes and places the bubble for that list, fills the cells and turns the
 * parent on last. Hide, the tap on the blocker and IsShown all go through the parent's active
 * flag, so no second record of the open state has to be kept in step.
 */
#include "events/panels/competitive/ContestRewardsBubble.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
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
constexpr engine::Vector2 kTip{44, 44};

}  // namespace

void ContestRewardsBubble::Build(engine::GameObject* parent) {
  Parent = W::Group("RewardsBubbleParent", parent);
  // The click holds its own Ref to the parent instead of `this`, so it does not depend on where
  // the ContestRewardsBubble object lives.
  W::Button("Blocker", Parent.Get(), "", {}, {kBlocker, kBlocker}, kClear, [parent = Parent] {
    if (parent) parent->SetActive(false);
  });
  Bubble = W::Panel("RewardsBubble", Parent.Get(), Size(kCells), kBubble);
  for (int i = 0; i < kCells; ++i) Visualizers.push_back(EventRewardCell::Build(Bubble.Get(), "Reward", {}, kCell));
  for (size_t i = 0; i < Tips.size(); ++i) {
    Tips[i] = W::Picture("Tip" + std::to_string(i), Bubble.Get(), kTip, {}, "BubbleTipWhiteDiamond")->gameObject();
  }
  Parent->SetActive(false);
}

engine::Vector2 ContestRewardsBubble::Size(int n) {
  const int rows = n < 5 ? 1 : 2;
  return {static_cast<float>(std::min(n, kColumns) * kCell + kMargin), static_cast<float>(rows * kCell + kMargin)};
}

std::vector<CollectionRewardItem> ContestRewardsBubble::Items(const CollectionRewardData& bundle) {
  CollectionReward reward(bundle);
  if (auto items = reward.GetBundleRewardItems()) return *items;
  return {};
}

void ContestRewardsBubble::Show(const std::vector<CollectionRewardItem>& items, engine::Vector2 top) {
  Show(items, top, kPivotTop);
}

void ContestRewardsBubble::Show(const std::vector<CollectionRewardItem>& items, engine::Vector2 at, float pivotY) {
  if (!Parent || !Bubble) return;
  const int n = static_cast<int>(items.size());
  const engine::Vector2 size = Size(n);
  const int columns = std::min(n, kColumns);
  const int rows = n < 5 ? 1 : 2;
  // The position set is the bubble's centre, so the pivot becomes an offset: at one row, 168 high,
  // pivot 1 puts the centre 84 below at.y and pivot 0.06 about 74 above it.
  engine::RectTransform::Of(Bubble.Get())->SetSizeDeltaAndAnchoredPosition(size, {at.x, at.y + (0.5f - pivotY) * size.y});
  const bool below = pivotY > 0.5f;
  for (size_t i = 0; i < Tips.size(); ++i) {
    if (!Tips[i]) continue;
    Tips[i]->SetActive(below == (i == 0));
    engine::RectTransform::Of(Tips[i].Get())->SetAnchoredPosition({0, (i == 0 ? 1.f : -1.f) * size.y / 2});
  }
  for (size_t i = 0; i < Visualizers.size(); ++i) {
    if (!Visualizers[i]) continue;
    // The cells are reused between calls, so those beyond the list must be switched off; items
    // past the eighth get no cell.
    const bool shown = i < items.size();
    Visualizers[i]->gameObject()->SetActive(shown);
    if (!shown) continue;
    Visualizers[i]->VisualizeReward(std::make_shared<CollectionReward>(items[i]));
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    // Six items make four columns and two rows: index 5 is column 1, row 1 and lands at (-52,
    // -52). A short second row thus starts at the left instead of being centred.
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
