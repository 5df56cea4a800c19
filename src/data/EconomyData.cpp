/*
 * Merges two copies of the balances and purchase lists, and keeps a bounded list of credited
 * transactions. Merge changes this copy alone, and its order matters: the credited ids are joined
 * and trimmed first, because the last step uses that list to drop pending purchases already given
 * out.
 */
#include "data/EconomyData.h"

#include <algorithm>

namespace Game::Scripts::Data {

void EconomyData::Merge(const BaseData& other) {
  const EconomyData* o = SameType<EconomyData>(*this, other);
  if (!o) return;
  Coins = std::max(Coins, o->Coins);
  Boom = std::max(Boom, o->Boom);
  Rocket = std::max(Rocket, o->Rocket);
  Shuffle = std::max(Shuffle, o->Shuffle);
  PreGameRocket = std::max(PreGameRocket, o->PreGameRocket);
  preGameBoom = std::max(preGameBoom, o->preGameBoom);
  preGameClearColor = std::max(preGameClearColor, o->preGameClearColor);
  for (const std::string& id : o->CreditedPurchases) {
    if (std::find(CreditedPurchases.begin(), CreditedPurchases.end(), id) == CreditedPurchases.end()) {
      CreditedPurchases.push_back(id);
    }
  }
  // Trims from the front, so a joined list of 230 ids loses its first 30.
  if (CreditedPurchases.size() > kCreditedKept) {
    CreditedPurchases.erase(CreditedPurchases.begin(),
                            CreditedPurchases.end() - static_cast<std::ptrdiff_t>(kCreditedKept));
  }
  // One kept grant per transaction: this device's copy (which may have fixed its payout) wins.
  for (const PendingPurchase& p : o->PendingPurchases) {
    auto same = [&p](const PendingPurchase& mine) { return mine.TransactionId == p.TransactionId; };
    if (std::find_if(PendingPurchases.begin(), PendingPurchases.end(), same) == PendingPurchases.end()) {
      PendingPurchases.push_back(p);
    }
  }
  std::erase_if(PendingPurchases, [this](const PendingPurchase& p) { return IsCredited(ClaimedId(p.TransactionId)); });
}

// The prefix lets claim marks share CreditedPurchases with plain transaction ids without being
// mistaken for them.
std::string EconomyData::ClaimedId(const std::string& transactionId) { return "claimed:" + transactionId; }

bool EconomyData::IsCredited(const std::string& transactionId) const {
  return !transactionId.empty() &&
         std::find(CreditedPurchases.begin(), CreditedPurchases.end(), transactionId) != CreditedPurchases.end();
}

void EconomyData::MarkCredited(const std::string& transactionId) {
  // A repeated id is neither added again nor moved to the end, so it keeps the place of its first
  // credit.
  if (transactionId.empty() || IsCredited(transactionId)) return;
  CreditedPurchases.push_back(transactionId);
  if (CreditedPurchases.size() > kCreditedKept) CreditedPurchases.erase(CreditedPurchases.begin());
}

}  // namespace Game::Scripts::Data
