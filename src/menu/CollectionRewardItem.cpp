/*
 * Turns one item into a one-element journal grant, or into a chest slot that carries neither
 * badge.
 */
#include "menu/CollectionRewardItem.h"

#include "menu/GrantJournal.h"

void CollectionRewardItem::Grant(PlacementType placement, bool bypassAnimation) const {
  GrantJournal::GrantItems({*this}, placement, bypassAnimation);
}

ChestReward CollectionRewardItem::ToChestReward() const {
  return ChestReward(static_cast<::RewardType>(RewardType), RewardValue, false, false);
}
