#pragma once

// The shop's parts of the menu: its service, its page, its panels and offers, its reports and
// the saga bot's ways past them. The menu sits below the shop and asks for them through its
// hooks (MenuManager::shopHooks); every App points them here at start.
class MenuShop {
 public:
  // Points the menu's shop hooks at the shop.
  static void Listen();
};
