#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/IPurchaseDelegateWithInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The adventure deal's panel: the theme's picture, the current tier's contents and its buy
// button. Any label may be missing; a missing one is skipped.
class AdventureDealsItem : public engine::Component {
 public:
  static constexpr const char* kBuyButton = "Body/BuyButton";
  static constexpr const char* kCloseButton = "Body/CloseButton";

  engine::Ref<engine::Image> mainImage;
  std::vector<std::string> ThemeSprites;  // one per theme
  engine::Ref<engine::Text> HeaderText, TimerText, OffText, CoinsText, LiveText, BoomText, RocketText, ShuffleText,
      BuyText, RocketText2;
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::GameObject> Rocket;                 // the pre-game rockets without that feature
  std::array<engine::Ref<engine::GameObject>, 3> preGame_active;  // rocket, bomb, colour clear
  std::vector<engine::Ref<engine::Text>> pregameText;

  void BuyDeal();
  // The completion given to the store purchase: the goods of the product bought, once; a
  // restore gives nothing.
  void OnPurchaseComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation);
  void ExitDeal();

  // The panel template (hidden) under `parent`.
  static engine::GameObject* Build(engine::GameObject* parent);

 protected:
  void Start() override;
};
