#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/PlacementType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "menu/CollectionReward.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The reward widget of event tracks, ladders, wheel slices, pass rows, sale items and panels:
// a single item with its icon and amount, or a bundle as its chest or gift picture that opens a
// bubble listing its items; it can also grant its reward in place with floating "+" labels.
class CollectionRewardVisualizer : public engine::Component {
 public:
  static constexpr int BUBBLE_MARGIN = 64;
  static constexpr int BUBBLE_CELL_SIZE = 104;
  static constexpr int BUBBLE_MAXIMUM_COLUMN_COUNT = 4;
  static constexpr float kBubbleDrop = 128;
  static constexpr float kSingleRise = 96;
  static constexpr float kBundleRise = 56;

  std::shared_ptr<::CollectionReward> CollectionReward;
  engine::Ref<engine::GameObject> RewardItemParent;
  engine::Ref<engine::Image> RewardIcon;
  engine::Ref<engine::Text> RewardText;
  engine::Ref<engine::GameObject> CoinIcon, InfiniteIcon;
  int InfiniteIconOffset = 40;
  int PiggyBankCoinsIconOffset = 30;
  std::vector<std::string> RewardSprites;  // by kind
  std::array<std::string, CollectionRewardItem::kKindCount> Prefixes;
  std::array<bool, CollectionRewardItem::kKindCount> IsTimeValue{};
  engine::Ref<engine::Image> RewardBundle;
  std::vector<std::string> ChestSprites, GiftSprites;
  bool RewardBundleClickable = true;
  engine::Ref<engine::GameObject> RewardsBubbleParent;
  engine::Ref<engine::RectTransform> RewardsBubble;
  std::vector<engine::Ref<CollectionRewardVisualizer>> CollectionRewardVisualizers;
  engine::Ref<engine::GameObject> FloatingReward;
  engine::Ref<engine::Image> FloatingRewardIcon;
  engine::Ref<engine::Text> FloatingRewardText;
  int FloatingRewardSpacing = 60;

  CollectionRewardVisualizer();
  void VisualizeReward(std::shared_ptr<::CollectionReward> reward);
  std::string FormatValue(int value, bool isTime) const;
  void ApplyMultiplier(int multiplier);
  void OnRewardBundlePressed();
  void GrantFloatingReward(PlacementType placement, float delay);
  // Only the floating labels, for a reward its feature has already credited.
  void FloatReward(float delay);
  engine::GameObject* CreateFloatingReward(engine::Vector2 position, const CollectionRewardItem& item, float delay,
                                           float distance);
  // The bubble's size for n items.
  static engine::Vector2 BubbleSize(int n);
  // Where bundle item i of n floats, for the given spacing.
  static engine::Vector2 FloatingPosition(int i, int n, float spacing);
  const std::vector<engine::Ref<engine::GameObject>>& floating() const { return floating_; }

 private:
  std::string AmountText(const CollectionRewardItem& item, int multiplier = 1) const;
  // The "+N" labels after `delay`, and with `placement` the grant.
  void Float(float delay, std::optional<PlacementType> placement);
  std::vector<engine::Ref<engine::GameObject>> floating_;
};
