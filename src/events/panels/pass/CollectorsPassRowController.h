#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "menu/CollectionReward.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine
class CollectionRewardVisualizer;

// One tier row of the collectors pass panel: its track segment and medallion, its fill, and the
// free and the premium reward with their claim buttons and checkmarks. Drawn by UpdateRow for a
// key count, so the panel's animation redraws every row on every frame it runs.
class CollectorsPassRowController : public engine::Component {
 public:
  static constexpr float ROW_HEIGHT = 256;

  int RowIndex = 0;
  int CurrentTier = 0;
  std::shared_ptr<CollectionReward> FreemiumCollectionReward, PremiumCollectionReward;
  engine::Ref<engine::RectTransform> Rect;
  engine::Ref<engine::Image> Background;
  engine::Color BackgroundClaimedColor{1, 1, 1, 1}, BackgroundUnclaimedColor{1, 1, 1, 1};
  engine::Ref<engine::GameObject> GoldenSeparator;
  engine::Ref<engine::Image> Separator;
  std::string SeparatorClaimedSprite, SeparatorUnclaimedSprite;
  engine::Ref<engine::Image> TierIndicator;
  std::vector<std::string> TierIndicatorSprites;  // reached, next, later
  engine::Ref<engine::GameObject> StartTierBud;
  engine::Ref<engine::Text> TierText;
  std::vector<engine::Color> TierTextMaterials;  // reached, next, later
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Image> SliderBackground;
  std::string SliderBackgroundActiveSprite, SliderBackgroundInactiveSprite;
  engine::Ref<CollectionRewardVisualizer> FreemiumRewardVisualizer;
  engine::Ref<engine::GameObject> FreemiumClaimButton, FreemiumCheckmark;
  engine::Ref<engine::Button> FreemiumTierButton;
  engine::Ref<CollectionRewardVisualizer> PremiumRewardVisualizer;
  std::vector<engine::Ref<engine::GameObject>> RewardVisualizerParts;
  engine::Ref<engine::GameObject> FirstRowReward;
  engine::Ref<engine::GameObject> PremiumClaimButton, PremiumCheckmark;
  engine::Ref<engine::Button> PremiumTierButton;

  void UpdateRow(int RowIndex, int CurrentTier, float TierProgress, int TierMaximumProgress);
  void ClaimFreemiumReward() { Claim(false); }
  void ClaimPremiumReward() { Claim(true); }
  // A press on a single reward: its prompt bubble.
  void ShowTierBubble(bool PremiumReward);
  // A press on a bundle reward: the bubble that lists its items.
  void ShowBubbleParent(bool PremiumReward);
  void TrackCollectorsPassRewardEvent(bool IsPremium) const;

 private:
  void Claim(bool premium);
  // The last drawn state: a frame that changes nothing of it skips the widgets.
  struct Drawn {
    int tier = -2;
    float fill = -1;
    bool freemiumClaimed = false, premiumClaimed = false;
  };
  Drawn drawn_;
};
