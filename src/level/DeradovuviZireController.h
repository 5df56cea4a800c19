#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/time/DateTime.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The collectors-luck offer inside a level (a saga, drawing or digging level): once the pass's
// bank is full it sells 500 coins, a rocket and a continue's moves, once per pass, for 60 s
// each time its object is shown. The shop grants the coins and the rocket with the purchase
// itself, so a purchase that completes after the level closed still gives them, once; only the
// moves wait for this offer, and they go to the level session still running.
class DeradovuviZireController : public engine::Component {
 public:
  static constexpr double kOfferSeconds = 60;
  static constexpr int kMovesWithoutSession = 3;

  // What shows; the component's own object stays enabled with its pop-up, so that each showing
  // of the pop-up decides again.
  engine::Ref<engine::GameObject> OfferBox;
  engine::Ref<engine::Text> TimerText;
  engine::DateTime ExpirationTime;
  bool DeradovuviZirePurchased = false;
  engine::Ref<engine::Text> ExtraMovesText, ExtraMovesDescriptionText;
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::Image> BuyButtonImage;
  engine::Ref<engine::Text> ButtonText;
  std::vector<engine::Color> ButtonTextMaterials;  // run out, on offer

  // Decides whether the offer shows (its box is shown or hidden) and fills its texts.
  bool RefreshOffer();
  void OnBuyButtonPressed();
  // The moves one purchase adds here: a continue's, or 3 without a level session.
  static int OfferMoves();
  // The offer's box under a level pop-up, hidden until its pop-up shows it.
  static DeradovuviZireController* Build(engine::GameObject* parent, float y);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateTimer();
  void GrantMoves();
};
