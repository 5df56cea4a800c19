/*
 * Runs the menu's piggy bank: its balance, its panels and the payout when it is broken. Build
 * creates the widgets; Start loads the saved state, pays breaks still kept from earlier, and has
 * PlaceAndQueue place the indicator and queue the panels. Each break is kept as a PendingPurchase
 * before PayOut empties the bank and credits the coins, so that a stop halfway can be finished at
 * the next start. The balance and the number of banks bought live in GameData, while the active
 * flag and the pop-up levels live in Prefs.
 */
#include "shop/PiggyBankManager.h"

#include <algorithm>
#include <cstdio>

#include "core/AnalyticsUserIdHelper.h"
#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/NumberText.h"
#include "core/Translator.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Graphic.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "data/EconomyData.h"
#include "engine/util/Guid.h"
#include "menu/AdsGameManager.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "menu/RewardSinks.h"
#include "shop/ShopManager.h"

namespace {
constexpr engine::LogTag kLogTag{"Piggy"};
}  // namespace

using engine::GameObject;
using engine::Prefs;
using Game::Scripts::Data::GameData;
using Game::Scripts::Data::PendingPurchase;
using W = PanelWidgets;

namespace {

const PanelStyle::Palette& kColour = PanelStyle::palette;
const PanelStyle::Spacing& kSize = PanelStyle::spacing;
constexpr engine::Color kPink{0.93f, 0.48f, 0.66f, 1};
constexpr engine::Color kGlow{1.0f, 0.95f, 0.6f, 1};
// The progress panel's heading row: the title keeps clear of the close button at its right.
constexpr engine::Vector2 kProgressTitleSize{500, 100};
// A break label on the greyed button: dimmer than white, still 4.5:1 on the grey.
constexpr engine::Color kGreyedText{0.85f, 0.85f, 0.85f, 1};
constexpr engine::Vector2 kProgressCloseAt{350, 480}, kProgressCloseSize{190, 100};

GameData* Saved() { return DataManager::Get<GameData>(); }
// The level the player is about to play: one past the saved Level, or 1 without a save.
int NextLevel() {
  const GameData* game = Saved();
  return (game ? game->Level : 0) + 1;
}

void Show(const engine::Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// Replaces the first {0} and leaves a pattern without one unchanged, so a translation lacking the
// mark still shows.
std::string Fill(const std::string& pattern, const std::string& value) {
  std::string out = pattern;
  const size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, value);
  return out;
}

}  // namespace

// With DynamicCap the bank grows with each one bought, up to a ceiling: a base of 1000, a step of
// 500 and a ceiling of 2000 give 1000, 1500, 2000 and then 2000 again. The product is worked out
// in 64 bits, so a large count can't overflow before the ceiling cuts it.
int PiggyBankManager::CapacityFor(int banksBought) {
  const PiggyBankConfig& c = ABTestManager::PiggyBankConfig;
  if (!c.DynamicCap) return c.PiggyBankMaximumCapacity;
  const int64_t grown = static_cast<int64_t>(c.BaseCapacity) + static_cast<int64_t>(c.DeltaCapacity) * banksBought;
  return static_cast<int>(std::min<int64_t>(grown, c.DynamicMaximumCapacity));
}

// With dynamic pricing the first bank, the second and all later ones are three products; without
// it each bank sells as the first.
std::string PiggyBankManager::BreakProduct() const {
  if (!ABTestManager::PiggyBankConfig.DynamicPricing || BroughtPiggyBanks == 0) return PiggyBankProductID_0;
  return BroughtPiggyBanks == 1 ? PiggyBankProductID_1 : PiggyBankProductID_2;
}

// --- menu start ---

void PiggyBankManager::Start() {
  const PiggyBankConfig& c = ABTestManager::PiggyBankConfig;
  if (!c.PiggyBank) {
    // With the feature off the whole holder goes, panels included, before any state is read or
    // written.
    engine::Objects::Destroy(gameObject());
    return;
  }
  // Rewards of piggy-bank coins go into this bank while it exists (unless another sink is set).
  if (!RewardSinks::piggyBank) {
    // Remembered so that OnDestroySpecific clears the sink only if this bank set it.
    ownsRewardSink_ = true;
    RewardSinks::piggyBank = [](int coins) {
      if (PiggyBankManager* bank = PiggyBankManager::Instance()) bank->UpdatePiggyBankCoins(coins);
    };
  }
  // A missing key leaves the field at its initial value, whereas the two keys below are created
  // with 0.
  if (Prefs::HasKey(kIsPiggyBankActive)) IsPiggyBankActive = Prefs::GetInt(kIsPiggyBankActive) == 1;
  if (!Prefs::HasKey(kIsNotFirstPiggyBank)) Prefs::SetInt(kIsNotFirstPiggyBank, 0);
  if (!Prefs::HasKey(kPiggyBankExcessCoins)) Prefs::SetInt(kPiggyBankExcessCoins, 0);
  IsNotFirstPiggyBank = Prefs::GetInt(kIsNotFirstPiggyBank) == 1;
  PiggyBankExcessCoins = Prefs::GetInt(kPiggyBankExcessCoins);
  const GameData* game = Saved();
  PiggyBankCoins = game ? game->PiggyBankCoins : 0;
  BroughtPiggyBanks = game ? game->BroughtPiggyBanks : 0;
  PiggyBankBreakableCapacity = c.PiggyBankBreakableCapacity;
  // Must be set before the update below, which clamps the balance to the capacity and saves it: a
  // capacity too low at that moment would cut the saved coins.
  PiggyBankMaximumCapacity = CapacityFor(BroughtPiggyBanks);
  UpdatePiggyBankCoins(0);
  UpdatePiggyBankIndicator();
  const std::string product = BreakProduct();
  for (auto& price : BreakPriceTexts) {
    if (price) price->SetText(Nimbrel::GetLocalizedProductPrice(product));
  }
  // Piggy-bank coins a kill left in the grant journal, then banks bought outside the menu.
  GrantJournal::FinishWaiting();
  // The break panel opens once however many breaks were paid, and shows the amount of the last.
  if (ClaimKeptBreaks() > 0) ToggleBreakPanel(true);
  engine::Scheduler::After(kLayoutDelay, [this] { PlaceAndQueue(); }, this);
}

void PiggyBankManager::OnDestroySpecific() {
  // A sink set by someone else stays in place.
  if (ownsRewardSink_) RewardSinks::piggyBank = nullptr;
}

// Goes through the kept purchases and hands PayOut those that belong to the piggy bank: video
// breaks by their own id, store products by the grant the product table gives them. Other
// purchases are left where they are. Returns how many were handed over.
int PiggyBankManager::ClaimKeptBreaks() {
  int paid = 0;
  for (const PendingPurchase& kept : ShopManager::KeptPurchases()) {
    const bool video = kept.ProductId == kVideoBreak;
    if (!video && ShopProductTable::Find(kept.ProductId).grant != ShopProductTable::Grant::PiggyBank) continue;
    std::string currency;
    // The unit cost of a bank's coins, as the store's grant works it out for 1000 coins.
    const float price = video ? 0.f : ShopManager::ParsePrice(Nimbrel::GetLocalizedProductPrice(kept.ProductId), &currency).value_or(0.f);
    // A price of 6.74 gives 6.74 / 1348 = 0.005 per coin; a video, or a price that can't be
    // parsed, gives 0.
    PayOut(kept, currency, price / (1000 + 348));
    ++paid;
  }
  return paid;
}

// Pays one kept break and can be run again after a stop at any step. Break says which bank the
// payment is for, so a bank already emptied is not emptied twice, and the transaction id ties the
// credit to one kept entry. It takes its own copy, since it fills in fields.
void PiggyBankManager::PayOut(PendingPurchase kept, const std::string& IAPLocalCurrency, float UnitCost) {
  GameData* game = Saved();
  EconomyManager* economy = EconomyManager::Instance();
  if (!game || !economy) {
    // Returns before anything is changed, so the kept entry remains for a later start.
    engine::Log::Error(kLogTag, "no game record or ledger; the bank's payout waits for the next menu");
    return;
  }
  // What a bank bought outside the menu pays is what it holds when the menu opens.
  if (kept.Break == 0) {
    // Break 0 marks an entry whose amount is not fixed yet. Amount and bank number are written
    // back before the bank is emptied; otherwise a restart after the emptying would find 0 coins
    // to pay. With 2 banks bought, Break becomes 3.
    kept.Coins = game->PiggyBankCoins;
    kept.Break = game->BroughtPiggyBanks + 1;
    ShopManager::KeepPurchase(kept);
  }
  // 1-2: the bank is emptied and saved before its coins are credited.
  if (game->BroughtPiggyBanks < kept.Break) {
    // For Break 3 this runs while 2 banks are counted and raises the count to 3. A second run
    // finds 3 and skips the block, so it can't wipe coins again.
    game->PiggyBankCoins = 0;
    game->BroughtPiggyBanks = kept.Break;
    game->Save();
    if (GrantJournal::onStepSaved) GrantJournal::onStepSaved();
  }
  BroughtPiggyBanks = game->BroughtPiggyBanks;
  // With the flag off, PlaceAndQueue offers the unlock panel instead of showing the indicator.
  IsPiggyBankActive = false;
  Prefs::SetInt(kIsPiggyBankActive, 0);
  Prefs::Save();
  // 3: the coins, in one write with the end of the kept grant.
  const bool video = kept.ProductId == kVideoBreak;
  // Matching on the transaction id leaves other kept breaks alone.
  ShopManager::ClaimKeptPurchases([&](const PendingPurchase& p) { return p.TransactionId == kept.TransactionId; },
                                  [&](const PendingPurchase&) {
                                    // A video break is booked without cost or currency; a bought
                                    // one carries the unit cost and the store's currency.
                                    if (video) {
                                      economy->SetCoins(kept.Coins, 0, CurrencyUsed::Non, "", PlacementType::PiggyBank,
                                                        "", "RV", 0);
                                    } else {
                                      economy->SetCoins(kept.Coins, UnitCost, CurrencyUsed::iap, IAPLocalCurrency,
                                                        PlacementType::PiggyBank, "", "", 0);
                                    }
                                  });
  // The save already holds 0; this field keeps the paid amount until StartPiggyBank sets it to 0
  // as well.
  PiggyBankCoins = kept.Coins;  // shown until the next bank starts
  lastPayout_ = kept.Coins;
  if (RewardText) RewardText->SetText(std::to_string(lastPayout_));
}

void PiggyBankManager::PlaceAndQueue() {
  MenuManager* menu = MenuManager::Instance();
  // Without a menu or a left HUD the indicator stays in the holder it was built in.
  if (menu && menu->LeftHud && Indicator) Indicator->transform().SetParent(&menu->LeftHud->transform(), false);
  const int P = NextLevel();
  const PiggyBankConfig& c = ABTestManager::PiggyBankConfig;
  // With start level 10 the bank appears from a saved Level of 9 on, when level 10 is next.
  if (P < c.PiggyBankFeatureStartLevel) return;
  MenuSequence* queue = MenuSequence::Instance();
  if (IsPiggyBankActive) {
    Show(Indicator, true);
  } else if (queue) {
    // The panel waits its turn in the menu's queue. The flag tells the method that closes it that
    // a queue entry has to be removed.
    queue->AddSequence(MenuSequence::Action::Method(this, &PiggyBankManager::ShowUnlockPanel));
    AddedToMenuSequence = true;
  }
  if (!c.PiggyBankTweakOptimization) return;
  // The first pop-up levels are stored once; later starts read them back instead of working them
  // out anew.
  const int start = c.PiggyBankFeatureStartLevel + PIGGY_BANK_POPUPS_COOLDOWN;
  if (!Prefs::HasKey(kPiggyBankRVPopupLevel)) Prefs::SetInt(kPiggyBankRVPopupLevel, start);
  if (!Prefs::HasKey(kPiggyBankFullPopupLevel)) Prefs::SetInt(kPiggyBankFullPopupLevel, start);
  PiggyBankRVPopupLevel = Prefs::GetInt(kPiggyBankRVPopupLevel);
  PiggyBankFullPopupLevel = Prefs::GetInt(kPiggyBankFullPopupLevel);
  // At level 20 with a cooldown of 5 the next offer is set to level 25. It is stored when the
  // panel is queued, so the wait counts from here even if the panel is never reached.
  if (P >= PiggyBankRVPopupLevel && !IsFull()) {
    PiggyBankRVPopupLevel = P + c.PiggyBankRVPopupLevelsCooldown;
    Prefs::SetInt(kPiggyBankRVPopupLevel, PiggyBankRVPopupLevel);
    // Makes ToggleProgressPanel show the version that offers coins for a video.
    IsRVPanel = true;
    if (queue) queue->AddSequence(MenuSequence::Action::Method(this, &PiggyBankManager::ShowProgressPanel));
  }
  // Asks for a full bank where the block above asks for one that is not, so at most one progress
  // panel is queued per start.
  if (P >= PiggyBankFullPopupLevel && IsFull()) {
    PiggyBankFullPopupLevel = P + c.PiggyBankFullPopupLevelsCooldown;
    Prefs::SetInt(kPiggyBankFullPopupLevel, PiggyBankFullPopupLevel);
    if (queue) queue->AddSequence(MenuSequence::Action::Method(this, &PiggyBankManager::ShowProgressPanel));
  }
}

// --- balance ---

void PiggyBankManager::UpdatePiggyBankCoins(int DeltaCoins) {
  // The sum is clamped from 0 to the capacity: 950 of 1000 plus 100 gives 1000, and the other 50
  // are dropped. A delta of 0 changes nothing within that range but still saves and rewrites the
  // counts, which is how the other methods refresh them.
  const int64_t sum = static_cast<int64_t>(PiggyBankCoins) + DeltaCoins;
  PiggyBankCoins = static_cast<int>(std::clamp<int64_t>(sum, 0, PiggyBankMaximumCapacity));
  if (GameData* game = Saved()) {
    game->PiggyBankCoins = PiggyBankCoins;
    game->Save();
  }
  const std::string count = std::to_string(PiggyBankCoins);
  if (IndicatorCount) IndicatorCount->SetText(count);
  if (ProgressCount) ProgressCount->SetText(count + " / " + std::to_string(PiggyBankMaximumCapacity));
  if (RewardText) RewardText->SetText(count);
  if (FullCapacityText) FullCapacityText->SetText(std::to_string(PiggyBankMaximumCapacity));
}

// Switches the menu button between its two looks. UpdatePiggyBankCoins writes the numbers but does
// not call this, so a caller that may fill or empty the bank has to call both.
void PiggyBankManager::UpdatePiggyBankIndicator() {
  const bool full = IsFull();
  Show(IndicatorGlow, full);
  Show(IndicatorIcon, !full);
  Show(IndicatorFullIcon, full);
  Show(IndicatorCoinIcon, !full);
  if (IndicatorCount) IndicatorCount->gameObject()->SetActive(!full);
  Show(IndicatorFullLabel, full);
  if (IndicatorButtonImage) {
    IndicatorButtonImage->SetSprite(full ? "PiggyButtonFull" : "PiggyButton");
    IndicatorButtonImage->SetColor(full ? kColour.coin : kPink);
    if (full) IndicatorButtonImage->SetGreyscale(false);
  }
}

// Begins the next bank from the unlock panel's button. The capacity comes first, as PayOut has
// raised the number of banks bought since it was last worked out; then the empty balance is saved,
// and only then is the bank marked active and shown.
void PiggyBankManager::StartPiggyBank() {
  PiggyBankMaximumCapacity = CapacityFor(BroughtPiggyBanks);
  PiggyBankCoins = 0;
  UpdatePiggyBankCoins(0);
  IsPiggyBankActive = true;
  Prefs::SetInt(kIsPiggyBankActive, 1);
  UpdatePiggyBankIndicator();
  Show(Indicator, true);
  Nimbrel::TrackCustomEvent("piggy_bank_started", {{"current_level", NextLevel()},
                                                   {"piggy_bank_instance_id", InstanceId()},
                                                   {"price", "4,99"},
                                                   {"floor", PiggyBankBreakableCapacity},
                                                   {"ceiling", PiggyBankMaximumCapacity}});
  // Also removes the panel's entry from the menu's queue if it came from there.
  ToggleUnlockPanel(false);
}

// --- panels ---

void PiggyBankManager::ToggleUnlockPanel(bool IsActive, double Delay) {
  // A delayed call repeats itself later without the delay, so the text is chosen when the panel
  // opens and not when it was asked for.
  if (Delay > 0) {
    engine::Scheduler::After(Delay, [this, IsActive] { ToggleUnlockPanel(IsActive); }, this);
    return;
  }
  if (IsActive) {
    // The key is set by a press on the break button; until then the panel announces the first
    // bank.
    const bool again = Prefs::GetInt(kIsNotFirstPiggyBank, 0) == 1;
    if (UnlockText) UnlockText->SetText(Localization::GetTranslation(again ? "PB_New" : "PB_Unlocked"));
    Show(UnlockPanel, true);
    return;
  }
  Show(UnlockPanel, false);
  if (AddedToMenuSequence) {
    // Cleared before the entry is removed, so that closing the panel again can't take another
    // entry off the queue.
    AddedToMenuSequence = false;
    if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
  }
}

std::string PiggyBankManager::Highlight(int value) const {
  char hex[8];
  // Turns a colour part from 0 to 1 into a rounded byte: 0.93 * 255 = 237.15 gives 237, written as
  // ED. The clamp keeps each part at two digits, so the six digits and the ending zero fit the
  // buffer.
  auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(DescriptionHighlightColor.r), byte(DescriptionHighlightColor.g),
                byte(DescriptionHighlightColor.b));
  return "<color=#" + std::string(hex) + ">" + std::to_string(value) + "</color>";
}

// Shows the given group and hides the other two, so the break and video buttons of different
// groups never overlap.
void PiggyBankManager::ShowGroup(GameObject* shown) {
  for (const engine::Ref<GameObject>* group : {&BreakButtonParent, &BreakButtonOptimizedParent, &ButtonRVParent}) {
    Show(*group, group->Get() == shown);
  }
}

void PiggyBankManager::ToggleProgressPanel(bool IsActive) {
  const PiggyBankConfig& c = ABTestManager::PiggyBankConfig;
  if (!IsActive) {
    // Reset on closing, so that the next opening shows the usual panel and not the video offer
    // again.
    IsRVPanel = false;
    if (AddedToMenuSequence) {
      AddedToMenuSequence = false;
      if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
    }
    Show(ProgressPanel, false);
    return;
  }
  // Three layouts share the panel: the video offer alone, break and video side by side while the
  // bank is not full and the optimization is on, and break alone otherwise.
  if (IsRVPanel) {
    if (DescriptionText) {
      DescriptionText->SetText(Fill(Localization::GetTranslation("PB_Description_5"), Highlight(c.PiggyBankRVCoins)));
    }
    ShowGroup(ButtonRVParent.Get());
  } else {
    UpdateProgressPanel();
    if (c.PiggyBankTweakOptimization && !IsFull()) {
      ShowGroup(BreakButtonOptimizedParent.Get());
      for (auto& text : RVButtonTexts) {
        if (text) text->SetText("+" + std::to_string(c.PiggyBankRVCoins));
      }
    } else {
      ShowGroup(BreakButtonParent.Get());
    }
  }
  Show(ProgressPanel, true);
}

// Brings the panel in line with the balance: button colours, the missing coins, the bank's picture
// and the description. It does not choose the button group; its callers do that.
void PiggyBankManager::UpdateProgressPanel() {
  const PiggyBankConfig& c = ABTestManager::PiggyBankConfig;
  const bool full = IsFull();
  for (auto& image : BreakButtons) {
    // Greyed, yet still clickable: OnBreakButtonClicked answers a press on a bank that isn't full
    // with a failure buzz.
    if (image) image->SetGreyscale(!full);
  }
  for (auto& text : BreakButtonTexts) {
    if (text) text->SetColor(full ? kColour.text : kGreyedText);
  }
  if (BreakReasonText) {
    BreakReasonText->gameObject()->SetActive(!full);
    // With 640 of 1000 coins it says 360; the maximum keeps it from going below 0.
    const std::string missing = NumberText::N0(std::max(0, PiggyBankMaximumCapacity - PiggyBankCoins));
    // A result equal to the key counts as no translation, and the English sentence is used
    // instead.
    const std::string format = Localization::GetTranslation("PB_Break_Locked", false);
    BreakReasonText->SetText(format == "PB_Break_Locked" ? "Break it once full: " + missing + " coins to go" : Fill(format, missing));
  }
  // The extra capacity is advertised only when a next bank can be larger: a full bank of 1500
  // under a ceiling of 2000 shows it, a full one of 2000 does not.
  const bool extended = full && c.DynamicCap && PiggyBankMaximumCapacity < c.DynamicMaximumCapacity;
  if (ProgressBody) {
    engine::RectTransform* body = engine::RectTransform::Of(ProgressBody.Get());
    // Only the height changes, to make room for the extra line; the width is kept.
    body->SetSizeDelta({body->sizeDelta().x, extended ? PROGRESS_PANEL_SIZE_EXTENDED : PROGRESS_PANEL_SIZE});
  }
  Show(ExtraCapacity, extended);
  if (ExtraCapacityText) ExtraCapacityText->SetText("+" + std::to_string(c.DeltaCapacity));
  Show(ProgressPiggyBank, !full);
  Show(FullPiggyBank, full);
  if (!DescriptionText) return;
  if (full) {
    // The text follows the state: full, breakable at the maximum only, or breakable from the lower
    // capacity. The last two name the matching number in the highlight colour.
    DescriptionText->SetText(Localization::GetTranslation("PB_Description_4"));
  } else if (c.BreakableWhenMaxedOnly) {
    DescriptionText->SetText(Fill(Localization::GetTranslation("PB_Description_2"), Highlight(PiggyBankMaximumCapacity)));
  } else {
    DescriptionText->SetText(
        Fill(Localization::GetTranslation("PB_Description_1"), Highlight(PiggyBankBreakableCapacity)));
  }
}

// --- breaking ---

void PiggyBankManager::OnBreakButtonClicked() {
  // A bank that isn't full is refused here, so no purchase starts for it.
  if (!IsFull()) {
    UtilsVibrate::Vibrate(HapticTypes::Failure);
  } else if (ShopManager* shop = ShopManager::Instance()) {
    shop->Purchase(BreakProduct());
  } else {
    engine::Log::Error(kLogTag, "no shop manager to sell the bank");
  }
  // From now on the unlock panel speaks of a new bank instead of the first one.
  IsNotFirstPiggyBank = true;
  Prefs::SetInt(kIsNotFirstPiggyBank, 1);
  Prefs::Save();
}

// The video's outcome comes back to BreakPiggyBankWithRV, which does the paying.
void PiggyBankManager::OnBreakWithRVClicked(SkipItButton* skipItButton) {
  AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &PiggyBankManager::BreakPiggyBankWithRV),
                                    kVideoPlacement, skipItButton);
}

void PiggyBankManager::BreakPiggyBankWithRV(bool IsCompleted) {
  // A video that was not watched to the end leaves bank and panels as they are.
  if (!IsCompleted) return;
  ToggleBreakPanel(true);
  ToggleProgressPanel(false);
  // The break panel opens with its reward hidden, so the amount PayOut writes here is in place
  // before the player can see it.
  TrackPiggyBank("", 0, true);
}

// Records a new break and pays it at once. The record is kept first: if the game stops before
// PayOut is done, ClaimKeptBreaks finds the entry at the next start.
void PiggyBankManager::TrackPiggyBank(const std::string& IAPLocalCurrency, float UnitCost, bool IsRewardedVideo) {
  const GameData* game = Saved();
  if (!game) {
    engine::Log::Error(kLogTag, "no game record; nothing to pay out");
    return;
  }
  PendingPurchase kept;
  kept.ProductId = IsRewardedVideo ? std::string(kVideoBreak) : BreakProduct();
  // A fresh id for each break, as PayOut claims its entry by this id alone.
  kept.TransactionId = "piggybank-" + engine::Guid::NewGuid();
  kept.Coins = game->PiggyBankCoins;  // the saved balance: the shown one may still be counting up
  // The first break gets number 1. A number other than 0 tells PayOut that Coins is already fixed.
  kept.Break = game->BroughtPiggyBanks + 1;
  ShopManager::KeepPurchase(kept);
  PayOut(kept, IAPLocalCurrency, UnitCost);
}

void PiggyBankManager::ToggleBreakPanel(bool IsActive) {
  if (IsActive) {
    // Undoes what an earlier break left behind: BreakPiggyBank hides the hint, disables the button
    // and shows the reward.
    Show(TapHint, true);
    Show(OpenButton, true);
    if (OpenButton) {
      if (auto* button = OpenButton->GetComponent<engine::Button>()) button->SetInteractable(true);
    }
    Show(RewardGroup, false);
    Show(ClaimButton, false);
    Show(BreakPanel, true);
    return;
  }
  Show(BreakPanel, false);
  if (MenuManager* menu = MenuManager::Instance()) {
    // The menu may be gone by the time the coins fly, so the reference is tested again inside the
    // callback.
    engine::Ref<MenuManager> m = menu;
    engine::Scheduler::After(0.5, [m] {
      if (m) m->DoCoinAnimation(kClaimCoinsFlying, {0, 0, 0}, {0, 0, 0}, 0);
    }, this);
    // PayOut has credited the coins by now; the label and the flying coins only show it.
    menu->UpdateCoinText();
  }
  Nimbrel::TrackCustomEvent("piggy_bank_purchased", {{"current_level", NextLevel()},
                                                     {"piggy_bank_instance_id", InstanceId()},
                                                     {"amount_coins", lastPayout_},
                                                     {"amount_excess_coins", PiggyBankExcessCoins}});
  // Hidden until StartPiggyBank shows it for the next bank, whose unlock panel follows after the
  // delay.
  Show(Indicator, false);
  ToggleUnlockPanel(true, kUnlockAfterClaim);
}

// Plays the opening after the tap and moves no coins, since PayOut has done that. The glow grows
// for one second, then the reward replaces the bank, and the claim button follows at 1.25 seconds.
void PiggyBankManager::BreakPiggyBank() {
  Show(TapHint, false);
  if (OpenButton) {
    // Disabled at once, as a second tap would start the same timers again.
    if (auto* button = OpenButton->GetComponent<engine::Button>()) button->SetInteractable(false);
  }
  if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
  if (GlowingImage) {
    if (auto* image = GlowingImage->GetComponent<engine::Image>()) engine::Tweens::Fade(*image, 1, 1);
  }
  if (BankGlow) {
    // The glow is built with zero alpha; this colour makes it visible before it grows.
    if (auto* image = BankGlow->GetComponent<engine::Image>()) image->SetColor(kGlow);
    engine::Tweens::Scale(BankGlow->transform(), 1.5f, 1);
  }
  engine::Scheduler::After(1.0, [this] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayPiggyBankEventLegacy();
    Show(RewardGroup, true);
    Show(OpenButton, false);
    if (GlowingImage) {
      if (auto* image = GlowingImage->GetComponent<engine::Image>()) engine::Tweens::Fade(*image, 0, 0.25f);
    }
    if (BankGlow) {
      if (auto* image = BankGlow->GetComponent<engine::Image>()) engine::Tweens::Fade(*image, 0, 0.25f);
    }
  }, this);
  // A quarter second after the reward, so the amount is seen before it can be claimed.
  engine::Scheduler::After(1.25, [this] { Show(ClaimButton, true); }, this);
}

// --- coins for a video ---

void PiggyBankManager::OnRVButtonClicked(SkipItButton* skipItButton) {
  AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &PiggyBankManager::AddPiggyBankRVCoins),
                                    kVideoPlacement, skipItButton);
}

void PiggyBankManager::AddPiggyBankRVCoins(bool IsCompleted) {
  // Runs before the result is looked at, so the buttons are switched off and on after a cancelled
  // video too.
  for (auto& button : RVButtons) {
    if (!button) continue;
    button->SetActive(false);
    button->SetActive(true);
  }
  if (!IsCompleted) return;
  const PiggyBankConfig& c = ABTestManager::PiggyBankConfig;
  const int C = PiggyBankCoins;
  const int K = PiggyBankMaximumCapacity;
  // The share of each step, at least 1 so that small amounts still move. The division drops the
  // remainder: 105 coins in 10 steps would go up by 10 each time, and refresh writes the exact
  // balance at the end.
  const int S = std::max(1, std::min(c.PiggyBankRVCoins, K - C) / kCountUpSteps);
  // Credited and saved before the count-up starts, so leaving the menu midway costs no coins. What
  // follows changes the display.
  PiggyBankCoins = std::clamp(C + c.PiggyBankRVCoins, 0, K);
  if (GameData* game = Saved()) {
    game->PiggyBankCoins = PiggyBankCoins;
    game->Save();
  }
  double finish = 0;
  if (C < K) {
    // Kept in a member because each scheduled step adds to what the previous one showed.
    shownCount_ = C;
    for (int i = 0; i < kCountUpSteps; ++i) {
      engine::Scheduler::After(kCountUpStep * i, [this, S, K] {
        // Stops at the capacity, so the rounding of the steps can't show more than the bank holds.
        shownCount_ = std::min(K, shownCount_ + S);
        if (ProgressCount) ProgressCount->SetText(std::to_string(shownCount_) + " / " + std::to_string(K));
        if (ProgressPiggyBank) {
          ProgressPiggyBank->transform().SetLocalScale({1.05f, 1.05f, 1});
          engine::Tweens::Scale(ProgressPiggyBank->transform(), 1.f, 0.1f);
        }
        if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayPiggyCoinEventLegacy();
        if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
      }, this);
    }
    finish = kCountUpStep * kCountUpSteps;
  }
  // The new balance is in already, so a bank that this video filled shows the break button alone.
  ShowGroup(IsFull() ? BreakButtonParent.Get() : BreakButtonOptimizedParent.Get());
  auto refresh = [this] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayPiggyBankEventLegacy();
    Show(Confetti, true);
    if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
    // Replaces the counted-up number with the real balance.
    UpdatePiggyBankCoins(0);
    UpdatePiggyBankIndicator();
    UpdateProgressPanel();
  };
  if (finish > 0) {
    // Waits for the last step; a bank that was full beforehand has nothing to count and is
    // refreshed at once.
    engine::Scheduler::After(finish, refresh, this);
  } else {
    refresh();
  }
}

// Gives the button that gets past the pop-up now showing, or null if there is none to press. The
// break panel is asked first, as it leads through two buttons in turn; a progress panel is closed
// rather than bought from, and an unlock panel is answered by starting the bank.
engine::GameObject* PiggyBankManager::NextPopupButton() const {
  auto shown = [](const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); };
  if (shown(BreakPanel)) {
    if (shown(ClaimButton)) return ClaimButton.Get();
    if (shown(OpenButton)) return OpenButton.Get();
    return nullptr;  // the bank is breaking
  }
  if (shown(ProgressPanel)) return ProgressCloseButton.Get();
  if (shown(UnlockPanel)) return UnlockStartButton.Get();
  return nullptr;
}

// --- analytics ---

std::string PiggyBankManager::InstanceId() const {
  // The user id and the number of banks bought, so after two banks it ends in _2. The level-won
  // widget builds its id the same way, which lets the reports of both be matched; this class's own
  // count stands in when there is no save.
  const GameData* game = Saved();
  return AnalyticsUserIdHelper::GetUserId() + "_" + std::to_string(game ? game->BroughtPiggyBanks : BroughtPiggyBanks);
}

void PiggyBankManager::TrackPiggyBankSagaButtonPressedEvent() {
  // Unlike the other events here, it names the one provider it goes to.
  Nimbrel::TrackCustomEvent("piggy_bank_saga_button_pressed", {{"current_level", NextLevel()}}, "",
                            {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

// --- widgets ---

PiggyBankManager* PiggyBankManager::Build(GameObject* canvas) {
  // Over the whole canvas, so that the panels' backdrops cover the screen; it takes no clicks.
  GameObject* holder = W::Fill("PiggyBank", canvas, engine::Color::Clear());
  W::LetTouchesThrough(holder);
  auto* piggy = holder->AddComponent<PiggyBankManager>();
  // Each builder fills the fields that the other methods use and leaves its root inactive, so
  // nothing shows until the bank's state is known.
  BuildIndicator(piggy, holder);
  BuildUnlockPanel(piggy, holder);
  BuildProgressPanel(piggy, holder);
  BuildBreakPanel(piggy, holder);
  return piggy;
}

// The menu button: a pink face with the balance, gold with FULL (and a glow behind) once full.
void PiggyBankManager::BuildIndicator(PiggyBankManager* piggy, GameObject* holder) {
  GameObject* indicator = W::Box(kIndicator, holder, {170, 170}, {0, 200});
  piggy->IndicatorGlow = W::Panel("Glow", indicator, {170, 170}, kGlow);
  W::LetTouchesThrough(piggy->IndicatorGlow.Get());
  piggy->IndicatorGlow->SetActive(false);
  engine::Button* face = W::Button("Face", indicator, "", {0, 0}, {150, 150}, kPink,
                                   W::Calls(piggy, &PiggyBankManager::ShowProgressPanel));
  piggy->IndicatorButtonImage = face->GetComponent<engine::Image>();
  piggy->IndicatorButtonImage->SetSprite("PiggyButton");
  piggy->IndicatorIcon = W::Label("Icon", indicator, "Piggy", {0, 35}, {150, 50}, kSize.smallFont, kColour.text)->gameObject();
  piggy->IndicatorFullIcon = W::Label("FullIcon", indicator, "Piggy", {0, 35}, {150, 50}, kSize.smallFont, kColour.darkText)->gameObject();
  GameObject* coin = W::Sprite("Coin", indicator, {36, 36}, {-45, -25}, "CoinCircle", kColour.coin);
  piggy->IndicatorCoinIcon = coin;
  piggy->IndicatorCount = W::Label("Count", indicator, "0", {18, -25}, {110, 50}, kSize.smallFont, kColour.text);
  piggy->IndicatorFullLabel = W::Label("Full", indicator, "FULL", {0, -25}, {150, 50}, kSize.smallFont, kColour.darkText)->gameObject();
  for (GameObject* label : {piggy->IndicatorIcon.Get(), piggy->IndicatorFullIcon.Get(), coin, piggy->IndicatorCount->gameObject(),
                            piggy->IndicatorFullLabel.Get()}) {
    // These lie on top of the face; without this they would catch the taps meant for the button.
    if (auto* graphic = label->GetComponent<engine::Graphic>()) graphic->SetRaycastTarget(false);
  }
  indicator->SetActive(false);
  piggy->Indicator = indicator;
}

// The unlock panel.
void PiggyBankManager::BuildUnlockPanel(PiggyBankManager* piggy, GameObject* holder) {
  GameObject* unlock = W::Fill(kUnlockPanel, holder, kColour.blocker);
  GameObject* card = W::Panel("Card", unlock, {860, 620}, kColour.popup);
  W::Label("Title", card, "Piggy bank", {0, 220}, {800, 100}, kSize.titleFont, kColour.darkText);
  piggy->UnlockText = W::Label("Text", card, "", {0, 60}, {800, 160}, kSize.labelFont, kColour.darkText);
  // The card's one button: the panel is left by starting the bank, and StartPiggyBank closes it.
  piggy->UnlockStartButton =
      W::Button("StartButton", card, "Start", {0, -180}, kSize.button, kColour.play,
                W::Calls(piggy, &PiggyBankManager::StartPiggyBank))
          ->gameObject();
  unlock->SetActive(false);
  piggy->UnlockPanel = unlock;
}

// The progress panel: the bank, its count and the break and video buttons.
void PiggyBankManager::BuildProgressPanel(PiggyBankManager* piggy, GameObject* holder) {
  // The button handlers below hold this reference and test it, so a press after the bank is
  // destroyed does nothing.
  engine::Ref<PiggyBankManager> self = piggy;
  GameObject* progress = W::Fill(kProgressPanel, holder, kColour.blocker);
  GameObject* body = W::Panel("Body", progress, {900, PROGRESS_PANEL_SIZE}, kColour.popup);
  piggy->ProgressBody = body;
  engine::Text* title = W::Label("Title", body, "Piggy bank", {0, 480}, kProgressTitleSize, kSize.titleFont,
                                 kColour.darkText);
  // Translated titles can be longer than the English one, and the close button leaves no room to
  // spread.
  title->SetBestFit(true);
  Translator::Attach(title, "PB_Title");
  piggy->DescriptionText = W::Label("Description", body, "", {0, 340}, {820, 160}, kSize.smallFont, kColour.darkText);
  GameObject* bank = W::Sprite("Bank", body, {360, 360}, {0, 70}, "PiggyCircle", kPink);
  piggy->ProgressPiggyBank = bank;
  // Sits where the ordinary bank sits; UpdateProgressPanel shows one of the two.
  GameObject* fullBank = W::Sprite("FullBank", body, {380, 380}, {0, 70}, "PiggyCircle", kColour.coin);
  Translator::Attach(W::Label("FullLabel", fullBank, "FULL", {0, 60}, {360, 90}, kSize.titleFont, kColour.darkText),
                     "PB_Full");
  piggy->FullCapacityText = W::Label("Capacity", fullBank, "", {0, -40}, {360, 80}, kSize.labelFont, kColour.darkText);
  fullBank->SetActive(false);
  piggy->FullPiggyBank = fullBank;
  piggy->ProgressCount = W::Label("Count", body, "", {0, -170}, {800, 90}, kSize.labelFont, kColour.darkText);
  GameObject* extra = W::Panel("ExtraCapacity", body, {200, 90}, kColour.play, {300, 200});  // right of the full bank
  piggy->ExtraCapacityText = W::Label("Text", extra, "", {0, 0}, {200, 80}, kSize.smallFont, kColour.text);
  extra->SetActive(false);
  piggy->ExtraCapacity = extra;
  struct Group {
    const char* name;
    engine::Ref<GameObject>* slot;
    bool video;
    bool breaks;
  };
  // Each row is one button group: the field that receives it and whether it holds a video button,
  // a break button or both.
  for (const Group& g : {Group{"BreakButtons", &piggy->BreakButtonParent, false, true},
                         Group{"BreakButtonsOptimized", &piggy->BreakButtonOptimizedParent, true, true},
                         Group{"VideoButtons", &piggy->ButtonRVParent, true, false}}) {
    GameObject* group = W::Box(g.name, body, {860, 180}, {0, -380});
    // With both buttons, break stands at -200 and video at 200; each is 360 wide, which leaves a
    // gap of 40. A single button stays in the middle.
    float x = g.video && g.breaks ? -200.f : 0.f;
    if (g.breaks) {
      engine::Button* breakButton = W::Button("BreakButton", group, "", {x, 0}, {360, 150}, kColour.play,
                                              W::Calls(piggy, &PiggyBankManager::OnBreakButtonClicked));
      // Two groups have a break button, so its image, label and price are kept in lists and
      // updated together.
      piggy->BreakButtons.push_back(breakButton->GetComponent<engine::Image>());
      engine::Text* label = W::LabelOf(breakButton->gameObject());
      if (label) {
        label->SetText("Break");
        Translator::Attach(label, "PB_Break");
        // Moved up to leave the lower half for the price.
        engine::RectTransform::Of(label->gameObject())->SetAnchoredPosition({0, 28});
        piggy->BreakButtonTexts.push_back(label);
      }
      piggy->BreakPriceTexts.push_back(
          W::Label("Price", breakButton->gameObject(), "", {0, -34}, {340, 60}, kSize.smallFont, kColour.text));
      x = 200;
    }
    if (g.video) {
      engine::Button* video = W::Button("VideoButton", group, "+0", {x, 0}, {360, 150}, kColour.button,
                                        [self] {
                                          if (self) self->OnRVButtonClicked();
                                        });
      piggy->RVButtons.push_back(video->gameObject());
      if (engine::Text* label = W::LabelOf(video->gameObject())) {
        // Moved up in the same way, here for the video cue.
        engine::RectTransform::Of(label->gameObject())->SetAnchoredPosition({0, 28});
        piggy->RVButtonTexts.push_back(label);
      }
      // The coins come for a video: the button says so, as the break button names its price.
      Translator::Attach(
          W::Label("VideoCue", video->gameObject(), "\u25B6 Video", {0, -34}, {340, 60}, kSize.smallFont, kColour.text),
          "PB_Video");
    }
    // ShowGroup turns one of the groups on when the panel opens.
    group->SetActive(false);
    *g.slot = group;
  }
  piggy->BreakReasonText =
      W::Label("BreakReason", body, "", {0, -510}, {820, 60}, kSize.smallFont, kColour.darkText);
  piggy->BreakReasonText->gameObject()->SetActive(false);
  engine::Button* close = W::Button("CloseButton", body, "Close", kProgressCloseAt, kProgressCloseSize, kColour.red,
                                    [self] {
                                      if (self) self->ToggleProgressPanel(false);
                                    }, kSize.smallFont);
  Translator::Attach(W::LabelOf(close->gameObject()), "Close");
  piggy->ProgressCloseButton = close->gameObject();
  progress->SetActive(false);
  piggy->ProgressPanel = progress;
}

// The break panel: the bank to tap open and the reward it pays.
void PiggyBankManager::BuildBreakPanel(PiggyBankManager* piggy, GameObject* holder) {
  engine::Ref<PiggyBankManager> self = piggy;
  GameObject* breakPanel = W::Fill(kBreakPanel, holder, kColour.blocker);
  GameObject* glow = W::Sprite("Glow", breakPanel, {520, 520}, {0, 150}, "GlowCircle", engine::Color{1, 1, 1, 0});
  W::LetTouchesThrough(glow);
  piggy->BankGlow = glow;
  engine::Button* open = W::Button("OpenButton", breakPanel, "", {0, 150}, {400, 400}, kPink,
                                   W::Calls(piggy, &PiggyBankManager::BreakPiggyBank));
  open->GetComponent<engine::Image>()->SetSprite("PiggyCircle");
  piggy->OpenButton = open->gameObject();
  GameObject* glowing = W::Sprite("GlowingImage", breakPanel, {400, 400}, {0, 150}, "PiggyCircle", engine::Color{1, 1, 0.8f, 1});
  // Starts transparent, so BreakPiggyBank can fade it in over the bank.
  glowing->GetComponent<engine::Image>()->SetAlpha(0);
  // It covers the open button exactly, so the tap has to pass through it.
  W::LetTouchesThrough(glowing);
  piggy->GlowingImage = glowing;
  W::Label("Title", breakPanel, "Piggy bank", {0, 520}, {800, 110}, kSize.titleFont, kColour.text);
  piggy->TapHint = W::Label("TapHint", breakPanel, "Tap to break!", {0, -150}, {800, 100}, kSize.labelFont, kColour.text)->gameObject();
  GameObject* reward = W::Panel("Reward", breakPanel, {520, 160}, kColour.block, {0, -150});
  W::Panel("Coin", reward, {80, 80}, kColour.coin, {-180, 0})->GetComponent<engine::Image>()->SetSprite("CoinCircle");
  piggy->RewardText = W::Label("Amount", reward, "0", {40, 0}, {360, 120}, kSize.titleFont, kColour.coin);
  reward->SetActive(false);
  piggy->RewardGroup = reward;
  // Claiming closes the panel, and closing it starts the coin animation, the report and the next
  // unlock panel.
  engine::Button* claim = W::Button("ClaimButton", breakPanel, "Claim", {0, -400}, kSize.button, kColour.play, [self] {
    if (self) self->ToggleBreakPanel(false);
  });
  claim->gameObject()->SetActive(false);
  piggy->ClaimButton = claim->gameObject();
  breakPanel->SetActive(false);
  piggy->BreakPanel = breakPanel;
}
