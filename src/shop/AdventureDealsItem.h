#pragma once

#include "core/IPurchaseDelegateWithInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The adventure deal's panel: the current tier's contents and its buy button.
class AdventureDealsItem : public engine::Component {
 public:
  engine::Ref<engine::Text> OffText, CoinsText, LiveText, BoomText, RocketText, ShuffleText, BuyText, RocketText2,
      TimerText;

  void BuyDeal();
  // The completion given to the store purchase: the goods of the product bought, once; a
  // restore gives nothing.
  void OnPurchaseComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation);
  void ExitDeal();

 protected:
  void Start() override;
};
