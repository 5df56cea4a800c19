#pragma once

#include <string>

#include "engine/core/Component.h"

// The buttons of pop-up templates: closing a queued pop-up, closing the in-level shop,
// removing the pop-up, buying an item.
class DestroyFunction : public engine::Component {
 public:
  // In the level scene (no menu controller) closes the in-level shop; in the menu, nothing.
  void DestroyShop();
  // The pop-up this button closes leaves the menu's queue.
  void RemoveSquance();
  void DestroySelf();
  void BuyItem(const std::string& productId);
};
