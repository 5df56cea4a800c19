#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "menu/CollectionReward.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class CollectionRewardVisualizer;

// One tier of the weekday tier event's ladder: the bud with its threshold, the polaroid that
// turns from grey to colour once the tier's gift is claimed, and the gift with its glow and
// claim bubble while it waits to be claimed. Index -1 is the ladder's starting bud.
class VuzaZidTierController : public engine::Component {
 public:
  static constexpr float BUD_SIZE = 104;
  static constexpr float BUD_SIZE_REDUCED = 88;
  static constexpr float POLAROID_ANGLES[2] = {-1, 1};
  static constexpr float kUnclaimedAlpha = 0.8f;

  engine::Ref<engine::RectTransform> Rect;
  int TierIndex = -1;
  std::shared_ptr<::CollectionReward> CollectionReward;
  engine::Ref<engine::Image> TierBud;
  std::vector<std::string> TierBudSprites;  // 0: ahead, 1: reached
  engine::Ref<engine::Text> TierText;
  std::vector<engine::Color> TierTextMaterials;  // 0: ahead, 1: reached
  engine::Ref<engine::GameObject> Polaroid;
  engine::Ref<engine::Image> PolaroidImage;
  std::vector<std::string> PolaroidSprites;  // by tier
  engine::Ref<engine::Text> PolaroidText;
  std::vector<engine::Color> PolaroidTextColors;  // by tier
  engine::Color PolaroidTextUnclaimedColor{0.45f, 0.45f, 0.45f, 1};
  engine::Ref<engine::GameObject> Checkmark;
  engine::Ref<CollectionRewardVisualizer> GiftParent;
  engine::Ref<engine::GameObject> Gift;
  engine::Ref<engine::Image> GiftTop, GiftBottom;
  std::vector<std::string> GiftTopSprites, GiftBottomSprites;  // by gift skin
  engine::Ref<engine::GameObject> GiftGlow;
  engine::Ref<engine::GameObject> GiftParentsLayer;
  engine::Ref<engine::GameObject> ClaimBubble;

  void UpdateTier(int Level, int Index, bool IsClaimable, bool IsClaimed,
                  std::shared_ptr<::CollectionReward> Reward);
  // The claim control: offered while the tier is reached and not claimed.
  void ClaimReward();
  void HideGiftAndUpdateView(float Delay);
  void ShowBubbleParent();
};
