#pragma once

// The coin shop inside the level: the level session's menu opens a panel and this fills it and
// reports it to the shop manager.
class InLevelShop {
 public:
  // Points the level's shop hooks (GameMenuManager::shopHooks) at the shop.
  static void Listen();
};
