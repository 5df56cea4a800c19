#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The menu's special-offer pop-up: one of the four large bundles with its contents and its store
// price, queued through the menu pop-up queue by the shop screen's offer windows.
class SpecialOffersManager : public engine::Component {
 public:
  struct Contents {
    int coins = 0;
    int boosters = 0;  // bombs, rockets and shuffles each
    int paint = 0;
    int pregameMinutes = 0;
  };

  static inline SpecialOffersManager* Instance = nullptr;

  std::string Bundle;
  engine::Ref<engine::GameObject> Background, Offer_1;
  std::vector<engine::Ref<engine::GameObject>> BuyButtons;  // each with a "Buy Text" price label
  engine::Ref<engine::Text> Offer_1_CoinsText, Offer_1_BombsText, Offer_1_RocketsText, Offer_1_ShufflesText,
      Paint_Text;
  std::vector<engine::Ref<engine::GameObject>> PregameBoosters;
  engine::Ref<engine::Text> PreGB_1Text, PreGB_2Text, PreGB_3Text;

  // The contents of mega, legendary, giant or champion; false for any other product.
  static bool ContentsOf(const std::string& productId, Contents* out);

  void ShowOffer(const std::string& bundle);
  void ShowOfferSeq();
  void ShowOffer(int Bombs, int Rockets, int Shuffles, int Coins, int pregameTime, int paint);
  void HideOffer();
  void OnBuyButtonClick();
  bool Showing() const { return showing_; }

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  bool showing_ = false;
};
