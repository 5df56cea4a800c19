#pragma once

#include <optional>
#include <string>

#include "core/PurchaseValidation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
struct ProductReceivedInfo;

// The ticket section of the coin shop: the count, the four packs, the free gift of 3 tickets
// and the offer when the player has run out. A pack is credited once: its tickets are written
// to the grant journal in the same ledger write that takes the purchase off the kept list, so
// a pack completed while the section was gone (or the feature off) is credited at its next
// set-up, and never twice.
class SkipItShop : public engine::Component {
 public:
  static constexpr const char* kFreeSkipIt = "FreeSkipIt";
  static constexpr int kFreeTickets = 3;
  static constexpr double kSetUpDelay = 0.1;
  static constexpr double kRefreshEvery = 4.0;

  engine::Ref<engine::Text> SkipItCount;
  engine::Ref<engine::GameObject> FirstPopup, OfferPopup;

  // The tickets of a pack, or nothing for another product.
  static std::optional<int> PackTickets(const std::string& productId);
  static bool FeatureAvailable();
  void InitSkipIt();
  void UpdateText();
  void BuySkipIT(const std::string& productId);
  void GiveSkipIt(const ProductReceivedInfo& product, const PurchaseValidation& validation);
  void GiveFreeSkipIt();
  void CloseOffer();

 protected:
  void Start() override;

 private:
  void ShowFirstPopup();
  void ShowOfferPopup();
  // Every kept pack purchase (all, or the one transaction), credited once.
  int ClaimPacks(const std::string& transactionId);
};
