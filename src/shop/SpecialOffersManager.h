#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The menu's special-offer pop-up: one of the four large bundles with its contents and its store
// price, queued through the menu pop-up queue by the shop screen's offer windows.
class SpecialOffersManager : public SingletonMB<SpecialOffersManager> {
 public:
  struct Contents {
    int coins = 0;
    int boosters = 0;  // bombs, rockets and shuffles each
    int paint = 0;
    int pregameMinutes = 0;
  };

  // Found from its waking on, while its pop-up is hidden too.
  static constexpr bool kPublishesItself = true;

  std::string Bundle;
  engine::Ref<engine::GameObject> Background, Offer_1;
  std::vector<engine::Ref<engine::GameObject>> BuyButtons;  // each with a "Buy Text" price label
  engine::Ref<engine::Text> Offer_1_CoinsText, Offer_1_BombsText, Offer_1_RocketsText, Offer_1_ShufflesText,
      Paint_Text;
  std::vector<engine::Ref<engine::GameObject>> PregameBoosters;
  engine::Ref<engine::Text> PreGB_1Text, PreGB_2Text, PreGB_3Text;
  // The bundle's look: its name, its banner in the bundle's colour, its picture, and the time
  // left until the offer window ends.
  engine::Ref<engine::Text> TitleText, TimerText;
  engine::Ref<engine::Image> Banner, Art;
  std::vector<engine::Ref<engine::GameObject>> ArtGems;  // one more shown for each larger bundle

  static constexpr const char* kPopup = "SpecialOffer";  // the holder built by Build
  // The pop-up as the menu shows it, hidden, under the canvas; publishes itself when it wakes.
  static SpecialOffersManager* Build(engine::GameObject* canvas);

  // The contents of mega, legendary, giant or champion; false for any other product.
  static bool ContentsOf(const std::string& productId, Contents* out);

  void ShowOffer(const std::string& bundle);
  void ShowOfferSeq();
  void ShowOffer(int Bombs, int Rockets, int Shuffles, int Coins, int pregameTime, int paint);
  void HideOffer();
  void OnBuyButtonClick();
  bool Showing() const { return showing_; }
  // The countdown to the end of the window the offer was shown in.
  void UpdateTimer();

 protected:
  void Awake() override {
    if (!KeepAsInstance()) engine::Log::Warning("a second special offer pop-up; the first one stays the menu's");
  }
  void OnDestroySpecific() override { DropAsInstance(); }

 private:
  void ShowLook();

  bool showing_ = false;
  bool timed_ = false;
  engine::DateTime offerEnd_;
};
