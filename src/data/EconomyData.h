#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "data/PendingGrantData.h"
#include "data/RecordJson.h"

namespace Game::Scripts::Data {

// A store purchase paid for whose grant waits for the feature that gives it (the piggy bank's
// break while the menu is not open, or a feature whose window closed before the store answered).
// A piggy-bank break also notes, before the bank is emptied, what it pays and which bank it
// empties, so a kill between the emptying and the credit neither loses nor repeats the coins.
struct PendingPurchase {
  std::string ProductId;
  std::string TransactionId;
  int Coins = 0;  // a piggy-bank break: the coins it pays
  int Break = 0;  // a piggy-bank break: the count of banks bought once it is emptied (0: not fixed yet)

  template <class V>
  void Fields(V& v) {
    v("ProductId", ProductId);
    v("TransactionId", TransactionId);
    v("Coins", Coins);
    v("Break", Break);
  }
  bool operator==(const PendingPurchase&) const = default;
};

// Balances of coins, bombs, rockets, shuffles and the three pre-game boosters, written only by
// the EconomyManager (and the one-time preference migration); and the rewards shown but not yet
// fully credited, written only by the grant journal (kept beside the balances most of them go to).
class EconomyData final : public BaseData {
 public:
  static constexpr std::string_view kTypeName = "EconomyData";

  int Coins = 0;
  int Boom = 0;
  int Rocket = 0;
  int Shuffle = 0;
  int PreGameRocket = 0;
  int preGameBoom = 0;
  int preGameClearColor = 0;
  int NextGrantId = 1;
  std::vector<PendingGrantData> PendingGrants;
  // Purchases whose grant waits for its feature, oldest first.
  std::vector<PendingPurchase> PendingPurchases;
  // Store transactions already credited, newest last (a store may deliver one again after a
  // crash; it is then only acknowledged). Saved in the same write as the balances they changed.
  std::vector<std::string> CreditedPurchases;
  static constexpr size_t kCreditedKept = 200;

  // Every balance keeps the larger of the two copies; the pending grants are this device's own;
  // the purchase lists are joined, and a kept purchase grant given out on either side is dropped.
  void Merge(const BaseData& other) override;
  bool IsCredited(const std::string& transactionId) const;
  // Keeps the last kCreditedKept ids.
  void MarkCredited(const std::string& transactionId);
  // The mark of a pending grant given out (so that an older copy cannot bring it back).
  static std::string ClaimedId(const std::string& transactionId);
  std::string_view TypeName() const override { return kTypeName; }
  std::string ToJson() const override { return RecordJson::Write(*this); }

  template <class V>
  void Fields(V& v) {
    v("Coins", Coins, RecordJson::Count);
    v("Boom", Boom, RecordJson::Count);
    v("Rocket", Rocket, RecordJson::Count);
    v("Shuffle", Shuffle, RecordJson::Count);
    v("PreGameRocket", PreGameRocket, RecordJson::Count);
    v("preGameBoom", preGameBoom, RecordJson::Count);
    v("preGameClearColor", preGameClearColor, RecordJson::Count);
    v("NextGrantId", NextGrantId, RecordJson::Count);
    v("PendingGrants", PendingGrants);
    v("PendingPurchases", PendingPurchases);
    v("CreditedPurchases", CreditedPurchases);
  }
};

}  // namespace Game::Scripts::Data
