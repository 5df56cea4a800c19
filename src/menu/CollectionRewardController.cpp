/*
 * Draws one track node from its own index and the current one, both counted from zero, and passes
 * the reward to the node's visualizer only while the node is not done.
 */
#include "menu/CollectionRewardController.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "menu/CollectionRewardVisualizer.h"

void CollectionRewardController::UpdateReward(int index, int current, std::shared_ptr<::CollectionReward> reward,
                                              bool completed) {
  if (Connector) Connector->SetActive(index != 0);
  const bool reached = current >= index;
  const size_t look = reached ? 1 : 0;
  if (RewardDot && look < RewardDotSprites.size()) RewardDot->SetSprite(RewardDotSprites[look]);
  if (look < RewardTextMaterials.size()) textMaterial_ = RewardTextMaterials[look];
  if (RewardText) RewardText->SetText(std::to_string(index + 1));
  if (RewardIndicator) RewardIndicator->SetActive(index == current);
  // With current 2 and completed false, node 1 is done, node 2 shows its reward and the indicator,
  // and node 3 its reward and the lock.
  const bool done = completed || index < current;
  if (CollectionReward) {
    CollectionReward->gameObject()->SetActive(!done);
    if (!done) CollectionReward->VisualizeReward(std::move(reward));
  }
  if (Checkmark) Checkmark->SetActive(done);
  if (LockIcon) LockIcon->SetActive(current < index);
}
