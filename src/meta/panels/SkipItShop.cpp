/*
 * Shows the ticket count, sells packs and gives the free tickets, with the credits going through
 * the grant journal. Start delays InitSkipIt, which claims kept packs first and then either
 * removes the section or queues its popups and starts the count refresh. A purchase runs from
 * BuySkipIT through the shop to GiveSkipIt, which also ends in ClaimPacks, so a pack is credited
 * by the same path whether it completes now or was waiting.
 */
#include "meta/panels/SkipItShop.h"

#include <array>
#include <utility>

#include "core/CollectionRewardType.h"
#include "data/ElevatixManager.h"
#include "core/ProductReceivedInfo.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "menu/AdsGameManager.h"
#include "menu/GrantJournal.h"
#include "menu/MenuSequence.h"
#include "shop/ShopManager.h"

using Game::Scripts::Data::GameData;
using Game::Scripts::Data::PendingPurchase;

namespace {

// PackTickets uses this table both for the amount and to decide whether a product belongs to this
// section at all.
constexpr std::array<std::pair<const char*, int>, 4> kPacks = {{{"com.pemberlin.orbilune.skipit_1", 10},
                                                                {"com.pemberlin.orbilune.skipit_2", 30},
                                                                {"com.pemberlin.orbilune.skipit_3", 50},
                                                                {"com.pemberlin.orbilune.skipit_4", 200}}};

// Sends the balance as it stands, so it has to run after the tickets are credited.
void ReportCount() {
  const GameData* game = DataManager::Get<GameData>();
  ElevatixManager* liveOps = ElevatixManager::Instance();
  if (game && liveOps) liveOps->TrackBalanceUpdate(ElevatixItems::SkipIt, game->SkipIt);
}

}  // namespace

std::optional<int> SkipItShop::PackTickets(const std::string& productId) {
  for (const auto& [id, tickets] : kPacks) {
    if (productId == id) return tickets;
  }
  return std::nullopt;
}

bool SkipItShop::FeatureAvailable() {
  const GameData* game = DataManager::Get<GameData>();
  // Level is compared one higher than stored: with a start of 10, the feature opens at a stored
  // Level of 9.
  return ABTestManager::GlobalConfig.SkipIt && game && game->Level + 1 >= ABTestManager::GlobalConfig.SkipItStart;
}

void SkipItShop::Start() {
  engine::Scheduler::After(kSetUpDelay, [this] { InitSkipIt(); }, this);
}

void SkipItShop::InitSkipIt() {
  // Packs bought while no section was there to give them, even with the feature off now: the
  // tickets were paid for.
  ClaimPacks("");
  // The claim above must come before this check, since the section is destroyed here. The return
  // keeps popups and the refresh from being set up for it.
  if (!FeatureAvailable()) {
    engine::Objects::Destroy(gameObject());
    return;
  }
  UpdateText();
  MenuSequence* queue = MenuSequence::Instance();
  // The mark stays 0 until GiveFreeSkipIt takes the gift, so this popup is queued again at each
  // set-up until then.
  if (engine::Prefs::GetInt(kFreeSkipIt, 0) == 0 && FirstPopup && queue) {
    queue->AddSequence(engine::Callback<>::Method(this, &SkipItShop::ShowFirstPopup));
  }
  // The offer request is used up once: it is cleared and saved before the popup is queued. With no
  // popup or no queue it stays set for a later set-up.
  if (engine::Prefs::GetInt(AdsGameManager::kShowSkipItOffer, 0) == 1 && OfferPopup && queue) {
    engine::Prefs::SetInt(AdsGameManager::kShowSkipItOffer, 0);
    engine::Prefs::Save();
    queue->AddSequence(engine::Callback<>::Method(this, &SkipItShop::ShowOfferPopup));
  }
  engine::CallOptions every;
  every.repeatEvery = kRefreshEvery;
  // Picks up changes to the count made outside this section; the first refresh comes 4 seconds
  // from now.
  engine::Scheduler::After(kRefreshEvery, [this] { UpdateText(); }, this, every);
}

void SkipItShop::UpdateText() {
  const GameData* game = DataManager::Get<GameData>();
  if (SkipItCount && game) SkipItCount->SetText("x" + std::to_string(game->SkipIt));
}

void SkipItShop::ShowFirstPopup() {
  if (FirstPopup) FirstPopup->SetActive(true);
}

void SkipItShop::ShowOfferPopup() {
  if (OfferPopup) OfferPopup->SetActive(true);
}

void SkipItShop::CloseOffer() {
  if (OfferPopup) OfferPopup->SetActive(false);
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
}

void SkipItShop::BuySkipIT(const std::string& productId) {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::Log::Warning("[SkipIt] no shop to buy " + productId + " from");
    return;
  }
  // Nothing is credited here; the tickets wait for GiveSkipIt to be called back.
  shop->Purchase(productId, ShopManager::PurchaseCallback::Method(this, &SkipItShop::GiveSkipIt));
}

// An empty transactionId matches every kept pack, any other just its own purchase. Products
// outside kPacks are refused by the first function and stay kept. The second function reads the
// ticket amount without a check because the first has already found it.
int SkipItShop::ClaimPacks(const std::string& transactionId) {
  std::vector<int> entries;
  const int claimed = ShopManager::ClaimKeptPurchases(
      [&](const PendingPurchase& p) {
        return PackTickets(p.ProductId).has_value() && (transactionId.empty() || p.TransactionId == transactionId);
      },
      [&](const PendingPurchase& p) {
        // Written with the ledger that drops the kept purchase: one write.
        entries.push_back(GrantJournal::Note(
            {GrantJournal::BaseLine(static_cast<int>(CollectionRewardType::SkipIts), *PackTickets(p.ProductId))}, {}));
      });
  // The ids are only collected during the claim and credited once it has returned. Each entry is
  // credited before it is closed.
  for (int id : entries) {
    GrantJournal::CreditAll(id, true);
    GrantJournal::Close(id);
  }
  // Shown and reported once for the whole claim: packs of 10 and 30 claimed together send one
  // balance.
  if (claimed > 0) {
    UpdateText();
    ReportCount();
  }
  return claimed;
}

void SkipItShop::GiveSkipIt(const ProductReceivedInfo& product, const PurchaseValidation& validation) {
  // A missing restoration flag counts as an ordinary purchase.
  if (validation.isRestorationPurchase.value_or(false)) {
    engine::Log::Info("[SkipIt] " + product.ProductId + " restored; its tickets were given when it was bought");
    return;
  }
  if (!PackTickets(product.ProductId)) {
    engine::Log::Warning("[SkipIt] " + product.ProductId + " is no ticket pack; nothing given");
    return;
  }
  // The amount comes from the kept purchase, not from this callback. A result of 0 means no kept
  // purchase matched, for instance because InitSkipIt claimed it first.
  if (ClaimPacks(product.TransactionID) == 0) {
    engine::Log::Warning("[SkipIt] " + product.ProductId + " completed without a kept purchase; already given");
  }
}

void SkipItShop::GiveFreeSkipIt() {
  // The mark is checked here as well as before the popup is queued, so a repeated press finds it
  // set and gives nothing.
  if (engine::Prefs::GetInt(kFreeSkipIt, 0) != 0) {
    engine::Log::Warning("[SkipIt] the free tickets were taken before; not again");
    return;
  }
  // The tickets and the mark that they were taken, together.
  const int id = GrantJournal::Open({GrantJournal::BaseLine(static_cast<int>(CollectionRewardType::SkipIts), kFreeTickets)},
                                    {}, {GrantJournal::IntMark(kFreeSkipIt, 1)});
  GrantJournal::CreditAll(id, true);
  GrantJournal::Close(id);
  // Refreshed at once instead of waiting up to 4 seconds for the repeating call.
  UpdateText();
  if (FirstPopup) FirstPopup->SetActive(false);
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
  ReportCount();
}
