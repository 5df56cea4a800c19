#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// What the menu asks of the shop, a floor above it (MenuManager::shopHooks): its service, its
// page, its panels and offers, its reports and the saga bot's ways past it. The shop points these
// at itself at every start (MenuShop); without it the menu has an empty shop page and no offers.
struct MenuShopHooks {
  // The first scene's shop service.
  std::function<void()> startService = [] {};
  // The shop page's content, under `page`.
  std::function<void(engine::GameObject* page)> buildPage = [](engine::GameObject*) {};
  // The special offer's marker on the shop tab, raised by the shop page of `page`.
  std::function<void(engine::GameObject* page, engine::GameObject* marker)> markOffers =
      [](engine::GameObject*, engine::GameObject*) {};
  // The panels built once the bars stand (`rightHud` holds the deals' button).
  std::function<void(engine::GameObject* canvas, engine::GameObject* rightHud)> buildPanels =
      [](engine::GameObject*, engine::GameObject*) {};
  // The offers that wait behind the reward pop-ups, built over the chest layer.
  std::function<void(engine::GameObject* canvas)> buildOffers = [](engine::GameObject*) {};
  // The shop's page shown (true) or left; false when there is no shop to report it.
  std::function<bool(bool shown)> pageShown = [](bool) { return false; };
  // The label the shop writes the new balance to after a purchase.
  std::function<void(engine::Text* label)> balanceLabel = [](engine::Text*) {};
  // The loading cover the shop shows while a purchase is under way.
  std::function<void(engine::GameObject* loading)> loadingCover = [](engine::GameObject*) {};
  // The saga bot's press (with its way of pressing) past the shop's pop-ups; false when none
  // stands in the way.
  using Press = bool (*)(engine::GameObject* button);
  std::function<bool(Press press)> dismissOne = [](Press) { return false; };
  // Buys the product `name` (a short name) for the saga bot; false when there is no shop.
  std::function<bool(const std::string& name)> purchase = [](const std::string&) { return false; };
};
