#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class CollectionReward;
class CollectionRewardVisualizer;

// One node of an event's progress track: its number and dot, the line to the node before, the
// marker of the current node, the lock of the nodes ahead or the check mark of those done, and
// the node's reward widget.
class CollectionRewardController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Connector;
  engine::Ref<engine::Image> RewardDot;
  std::vector<std::string> RewardDotSprites;  // before reached, reached
  engine::Ref<engine::GameObject> RewardIndicator;
  engine::Ref<engine::Text> RewardText;
  std::vector<std::string> RewardTextMaterials;  // before reached, reached
  engine::Ref<CollectionRewardVisualizer> CollectionReward;
  engine::Ref<engine::GameObject> Checkmark, LockIcon;

  void UpdateReward(int index, int current, std::shared_ptr<::CollectionReward> reward, bool completed);
  CollectionRewardVisualizer* GetVisualizer() const { return CollectionReward.Get(); }
  // The material the node's number is drawn with (the engine's texts have none of their own).
  const std::string& textMaterial() const { return textMaterial_; }

 private:
  std::string textMaterial_;
};
