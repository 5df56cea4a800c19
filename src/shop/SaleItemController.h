#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "menu/CollectionReward.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class CollectionRewardVisualizer;
class MarketSaleManager;
class SaleChainManager;
class SuperSaleManager;

enum class SaleItemType { SuperSale = 0, MarketSale = 1 };

// One item of a weekly sale chain in the sale panel: its rewards, its state (taken, takeable,
// locked), its button with the price or the word for free, and the animations with which it
// enters, moves, leaves and unlocks. A tap on the takeable item takes it: a free one at once,
// a paid one when its store purchase completes; either way its chain manager credits the
// rewards once and moves the chain on.
class SaleItemController : public engine::Component {
 public:
  static constexpr int MARKET_SALE_GROUPED_COUNT = 3;

  // Set in the template.
  SaleItemType Type = SaleItemType::SuperSale;
  engine::Ref<engine::GameObject> ClaimButtonParent;
  engine::Ref<engine::Text> ButtonText;
  engine::Ref<engine::GameObject> LockIcon, Checkmark;
  engine::Ref<engine::GameObject> UnlockParticleEffect;  // optional
  engine::Ref<engine::Image> Background, ButtonBackground;
  engine::Ref<engine::Image> FadeBackground, FadeButtonBackground;  // clear at rest
  // The locked looks by skin, then the highlighted look last; both lists of one length.
  std::vector<std::string> BackgroundSprites, ButtonBackgroundSprites;
  engine::Ref<engine::GameObject> VisualizersParent;
  std::vector<engine::Ref<CollectionRewardVisualizer>> RewardVisualizers;
  engine::Ref<engine::GameObject> GroupedVisualizersParent;
  std::vector<engine::Ref<CollectionRewardVisualizer>> GroupedRewardVisualizers;

  // Taken at set-up.
  engine::Ref<::SuperSaleManager> SuperSaleManager;
  engine::Ref<::MarketSaleManager> MarketSaleManager;
  int ItemIndex = -1;
  int DisplayIndex = 0;
  std::string BundleId;  // empty for a free item
  bool IsFreeItem = true;
  // The table's own reward objects: what is shown is what the chain credits.
  std::vector<std::shared_ptr<CollectionReward>> Rewards;
  bool UseGroupedRewardVisualizers = false;

  void SetupItem(int Index, int DisplayIndex, bool IsClaimed, bool IsClaimable);
  void Spawn(engine::Vector2 Pivot, engine::Vector2 TranslateVector, bool HasCustomPivot, float Delay);
  void Despawn(engine::Vector2 Pivot, engine::Vector2 TranslateVector, bool HasCustomPivot, float Delay);
  void Transition(engine::Vector2 Position, float Delay);
  void UnlockItem();
  void Highlight();

  // The claim button.
  void Claim();
  // A tap on a gift among the rewards.
  void ShowBubbleParent(CollectionRewardVisualizer* RewardVisualizer);

  // Takes the item (also the step its purchase runs when it completes).
  void ShowCheckmark();
  void CollectCurrentBundle();
  void TrackItemClaimedEvent(int ItemIndex, bool IsFreeItem);
  // Seconds the rewards take to float in: half a second per reward and per gift item.
  float GrantTime();

 private:
  SaleChainManager* Manager() const;
  void ShowRewards();
  void SetLook(bool highlighted, int skin);
  void Scaled(bool grow, engine::Vector2 Pivot, engine::Vector2 TranslateVector, bool HasCustomPivot);
};
