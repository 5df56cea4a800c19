/*
 * Builds a reward cell from code and wires its parts into a CollectionRewardVisualizer, which is
 * returned for the caller to fill. Three sibling groups lie under one root: the single item, the
 * bundle gift and the floating label. The last two start hidden, and icons and texts start empty.
 * Sizes and offsets are fractions of the cell, so one number scales the whole widget.
 */
#include "events/panels/pass/EventRewardCell.h"

#include <vector>

#include "core/CollectionRewardLooks.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using W = MenuWidgets;

namespace {
const MenuStyle::Palette& kColour = MenuStyle::palette;
const std::vector<std::string> kGiftSprites = {"QuestGiftPinkBox"};

// Keeps a label from catching a tap meant for what lies under it; the ref must be set, as there is
// no null check.
void TakesNoPresses(engine::Text* text) { text->SetRaycastTarget(false); }
}  // namespace

CollectionRewardVisualizer* EventRewardCell::Build(GameObject* parent, const std::string& name, engine::Vector2 position,
                                                   float cell) {
  GameObject* root = W::Box(name, parent, {cell, cell}, position);
  auto* reward = root->AddComponent<CollectionRewardVisualizer>();
  reward->RewardSprites = CollectionRewardLooks::Sprites();
  reward->GiftSprites = kGiftSprites;
  reward->ChestSprites = kGiftSprites;
  reward->InfiniteIconOffset = 0;
  reward->PiggyBankCoinsIconOffset = 0;
  reward->RewardBundleClickable = false;
  GameObject* item = W::Box("Item", root, {cell, cell});
  reward->RewardItemParent = item;
  // For a cell of 100 the icon is 60 wide and sits 15 up, while the label is 130 wide and sits 30
  // down, wider than the cell to leave room for long amounts.
  reward->RewardIcon = W::Picture("Icon", item, {cell * 0.6f, cell * 0.6f}, {0, cell * 0.15f}, "");
  reward->RewardText = W::Label("Amount", item, "", {0, -cell * 0.3f}, {cell * 1.3f, cell * 0.36f}, cell * 0.28f,
                                kColour.text);
  TakesNoPresses(reward->RewardText.Get());
  reward->RewardBundle = W::Picture("Gift", root, {cell * 0.8f, cell * 0.8f}, {}, kGiftSprites[0]);
  reward->RewardBundle->gameObject()->SetActive(false);
  GameObject* floating = W::Box("Floating", root, {cell * 1.4f, cell * 0.5f});
  reward->FloatingRewardIcon = W::Picture("Icon", floating, {cell * 0.35f, cell * 0.35f}, {-cell * 0.4f, 0}, "");
  reward->FloatingRewardText =
      W::Label("Amount", floating, "", {cell * 0.2f, 0}, {cell * 0.9f, cell * 0.4f}, cell * 0.28f, kColour.play);
  TakesNoPresses(reward->FloatingRewardText.Get());
  floating->SetActive(false);
  reward->FloatingReward = floating;
  return reward;
}
