/*
 * Drives one cell of a sale chain from set-up to claim. SetupItem takes the chain managers and
 * points Rewards at the table's own entries, so it has to run before a tap can do anything. Claim
 * then sends a free item straight to ShowCheckmark and leaves the same method with ShopManager for
 * a paid one, so both ways of taking an item meet there. ShowCheckmark asks the manager whether
 * the chain still stands at this item, starts the visuals, credits through CollectCurrentBundle
 * and finally lets the chain slide on. The animation methods wait out their delay on the scheduler
 * before touching the transform.
 */
#include "shop/SaleItemController.h"

#include <algorithm>

#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/UiTweens.h"
#include "menu/CollectionRewardVisualizer.h"
#include "shop/MarketSaleManager.h"
#include "shop/MarketSaleUtils.h"
#include "shop/ShopManager.h"
#include "shop/SuperSaleManager.h"
#include "shop/SuperSaleUtils.h"

namespace {
constexpr engine::LogTag kLogTag{"Sale"};
}  // namespace

using engine::Vector2;

namespace {

constexpr float kScaleTime = 0.25f;
constexpr float kMoveTime = 0.5f;
constexpr float kFadeTime = 0.5f;
constexpr float kRewardStep = 0.5f;  // seconds between two rewards floating in
constexpr double kUnlockEffectLife = 2.0;

// The table's reward object itself, not a copy (the tables live for the whole run).
std::shared_ptr<CollectionReward> Borrowed(CollectionReward& reward) {
  // The aliasing constructor with an empty owner gives a pointer that is not null but has a use
  // count of 0 and never deletes. It keeps nothing alive, so it dangles if the table's reward
  // vector is reloaded or resized while an item still holds it.
  return std::shared_ptr<CollectionReward>(std::shared_ptr<void>(), &reward);
}

}  // namespace

// Null until SetupItem has filled the references, and when the sale of this type has no instance,
// so callers check the result before use.
SaleChainManager* SaleItemController::Manager() const {
  if (Type == SaleItemType::MarketSale) return MarketSaleManager.Get();
  return SuperSaleManager.Get();
}

void SaleItemController::SetupItem(int Index, int DisplayIndex_, bool IsClaimed, bool IsClaimable) {
  // The leading :: is needed because the members carry the same names as their classes and would
  // hide them here.
  SuperSaleManager = ::SuperSaleManager::Instance();
  MarketSaleManager = ::MarketSaleManager::Instance();
  std::optional<SaleChainTable::Bundle> bundle =
      Type == SaleItemType::MarketSale ? MarketSaleUtils::GetBundle(Index) : SuperSaleUtils::GetBundle(Index);
  // Leaving here keeps ItemIndex, BundleId and Rewards as they were; besides the manager
  // references, nothing has been set yet.
  if (!bundle) {
    engine::Log::Warning(kLogTag, "no chain item " + std::to_string(Index) + " to show; the widget stays empty");
    gameObject()->SetActive(false);
    return;
  }
  DisplayIndex = DisplayIndex_;
  if (ClaimButtonParent) ClaimButtonParent->SetActive(!IsClaimed);
  if (Checkmark) Checkmark->SetActive(IsClaimed);
  // The first shown item never has a lock. An item at display index 2 has one while it is neither
  // claimed nor claimable, and loses it as soon as either holds.
  if (LockIcon) LockIcon->SetActive(DisplayIndex > 0 && !IsClaimed && !IsClaimable);
  ItemIndex = Index;
  BundleId = bundle->productId;
  IsFreeItem = BundleId.empty();
  SetLook(IsClaimed || IsClaimable || DisplayIndex == 0, bundle->skin);
  // A claimed item keeps its old button text, as the button's parent was hidden above.
  if (!IsClaimed && ButtonText) {
    // Upper case is for the translated word alone; a price stays as the store formats it.
    ButtonText->SetUpperCase(IsFreeItem);
    ButtonText->SetText(IsFreeItem ? Localization::GetTranslation("Free", false)
                                   : Nimbrel::GetLocalizedProductPrice(BundleId));
  }
  Rewards.clear();
  for (CollectionReward& reward : *bundle->rewards) Rewards.push_back(Borrowed(reward));
  ShowRewards();
}

// Highlighted takes the last sprite whatever the skin. Otherwise the skin is clamped into the
// list: with four sprites, skin 2 gives entry 2, -1 gives entry 0 and 9 gives entry 3. An empty
// list yields an empty sprite name.
void SaleItemController::SetLook(bool highlighted, int skin) {
  auto pick = [&](const std::vector<std::string>& sprites) -> std::string {
    if (sprites.empty()) return "";
    if (highlighted) return sprites.back();
    return sprites[static_cast<size_t>(std::clamp(skin, 0, static_cast<int>(sprites.size()) - 1))];
  };
  if (Background) Background->SetSprite(pick(BackgroundSprites));
  if (ButtonBackground) ButtonBackground->SetSprite(pick(ButtonBackgroundSprites));
}

void SaleItemController::ShowRewards() {
  const int n = static_cast<int>(Rewards.size());
  // A market item with three or more rewards uses the grouped widgets; super sale items never do.
  // CollectCurrentBundle reads this flag again, so it must still match what is on screen when the
  // item is taken.
  UseGroupedRewardVisualizers = Type == SaleItemType::MarketSale && n > 2;
  if (VisualizersParent) VisualizersParent->SetActive(!UseGroupedRewardVisualizers);
  if (GroupedVisualizersParent) GroupedVisualizersParent->SetActive(UseGroupedRewardVisualizers);
  const auto& cells = UseGroupedRewardVisualizers ? GroupedRewardVisualizers : RewardVisualizers;
  const int shown = UseGroupedRewardVisualizers ? MARKET_SALE_GROUPED_COUNT : n;
  // The first test catches too few widgets, the second a grouped item with more than three
  // rewards: four rewards log a warning and the fourth gets no widget.
  if (shown > static_cast<int>(cells.size()) || n > shown) {
    engine::Log::Warning(kLogTag, "item " + std::to_string(ItemIndex) + " has " + std::to_string(n) +
                         " rewards for " + std::to_string(cells.size()) + " reward widgets");
  }
  // Runs over every widget rather than just the used ones, so that those left from a longer reward
  // list are switched off.
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
    CollectionRewardVisualizer* cell = cells[static_cast<size_t>(k)].Get();
    if (!cell) continue;
    const bool used = k < shown && k < n;
    cell->gameObject()->SetActive(used);
    if (used) cell->VisualizeReward(Rewards[static_cast<size_t>(k)]);
  }
}

// --- taking the item ---

void SaleItemController::Claim() {
  SaleChainManager* manager = Manager();
  if (!manager) {
    engine::Log::Warning(kLogTag, "item " + std::to_string(ItemIndex) + " tapped without its sale running");
    return;
  }
  // An item that is not the chain's turn ends here with a hint, before the store is involved.
  if (!manager->CanTake(ItemIndex)) {
    manager->ShowClaimPreviousLabel();
    return;
  }
  if (IsFreeItem) {
    ShowCheckmark();
    return;
  }
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::Log::Error(kLogTag, "no shop to buy " + BundleId + " through");
    return;
  }
  // Bound to this widget: once it is gone the step never runs, and the shop keeps the grant
  // for the chain's next menu instead.
  shop->SalePurchaseOnComplete = engine::Callback<>::Method(this, &SaleItemController::ShowCheckmark);
  // Must come after the step is registered: Purchase moves SalePurchaseOnComplete out at once and
  // files it under the product. If the store has no price for the product, the step is dropped
  // with the attempt.
  shop->Purchase(BundleId);
}

// For a paid item the shop runs this from GrantGoods, inside its save batch and after the purchase
// is marked as credited, so the rewards given below belong to that same write.
void SaleItemController::ShowCheckmark() {
  SaleChainManager* manager = Manager();
  if (!manager) {
    engine::Log::Error(kLogTag, "item " + std::to_string(ItemIndex) + " taken without its sale running");
    return;
  }
  // A purchase that completes after the chain moved on (the week turned meanwhile) still gives
  // its rewards, but moves nothing.
  const bool takes = manager->CanTake(ItemIndex);
  // A free item whose turn has passed costs the player nothing to lose, so it stops; a paid one
  // goes on to its credit.
  if (!takes && IsFreeItem) return;
  if (takes) {
    manager->ToggleExitButtonInteraction(false);
    manager->UnlockAndHighlightNext();
  }
  if (ClaimButtonParent) engine::Tweens::Scale(ClaimButtonParent->transform(), 0.0f, kScaleTime);
  // Waits as long as the button takes to shrink, so the checkmark appears when the button is gone.
  engine::Scheduler::After(kScaleTime, [this] {
    if (Checkmark) Checkmark->SetActive(true);
  }, this, {.name = "Checkmark", .unscaled = true});
  const float t = GrantTime();
  CollectCurrentBundle();
  // Uses the answer taken before the credit, because crediting moves the chain and CanTake would
  // then speak of a later state. The slide waits one second beyond the time the rewards need.
  if (takes) manager->TransitionItems(t + 1);
  TrackItemClaimedEvent(ItemIndex, IsFreeItem);
}

// Three rewards, one of them a bundle of four items, give 3 * 0.5 + 4 * 0.5 = 3.5 seconds, and
// ShowCheckmark then passes 4.5 to the chain. A bundle without an item list adds nothing beyond
// its own half second.
float SaleItemController::GrantTime() {
  float t = kRewardStep * static_cast<float>(Rewards.size());
  for (const auto& reward : Rewards) {
    if (!reward || !reward->IsBundle()) continue;
    t += kRewardStep * static_cast<float>(reward->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{}).size());
  }
  return t;
}

void SaleItemController::CollectCurrentBundle() {
  SaleChainManager* manager = Manager();
  if (!manager) {
    engine::Log::Warning(kLogTag, "item " + std::to_string(ItemIndex) + " collected without its sale running");
    return;
  }
  // Credited at once, with the chain's move in the same record; the labels only show it.
  const bool credited = IsFreeItem ? manager->ClaimFree(ItemIndex) : manager->GrantPurchased(ItemIndex);
  // Nothing floats for a failed credit, so the player is not shown rewards that were not given.
  if (!credited) {
    engine::Log::Warning(kLogTag, "item " + std::to_string(ItemIndex) + " could not be credited");
    return;
  }
  const auto& cells = UseGroupedRewardVisualizers ? GroupedRewardVisualizers : RewardVisualizers;
  // Bounded by both lists, as there can be more rewards than widgets or the reverse.
  const int n = std::min(static_cast<int>(cells.size()), static_cast<int>(Rewards.size()));
  for (int k = 0; k < n; ++k) {
    if (CollectionRewardVisualizer* cell = cells[static_cast<size_t>(k)].Get()) {
      // The starts are staggered: 0, 0.5 and 1 second for three rewards.
      cell->FloatReward(kRewardStep * static_cast<float>(k));
    }
  }
}

void SaleItemController::TrackItemClaimedEvent(int Index, bool Free) {
  const char* name = Type == SaleItemType::MarketSale ? "market_sale_item_claimed" : "super_sale_item_claimed";
  Nimbrel::TrackCustomEvent(name, {{"item_index", Index}, {"is_free_item", Free}}, "",
                            {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

void SaleItemController::ShowBubbleParent(CollectionRewardVisualizer* RewardVisualizer) {
  SaleChainManager* manager = Manager();
  if (!manager || !RewardVisualizer) {
    engine::Log::Warning(kLogTag, std::string("no reward bubble for item ") + std::to_string(ItemIndex) + ": " +
                                      (manager ? "no reward given" : "its sale is not running"));
    return;
  }
  manager->ShowBubbleParent(engine::RectTransform::Of(RewardVisualizer->gameObject()), RewardVisualizer);
}

// --- animations ---

void SaleItemController::UnlockItem() {
  if (LockIcon) LockIcon->SetActive(false);
  if (UnlockParticleEffect) {
    engine::Transform* parent = transform().parent();
    // Moved out to the item's parent before it is switched on, so that the item's own scaling or
    // removal does not cut the effect short.
    UnlockParticleEffect->transform().SetParent(parent, true);
    UnlockParticleEffect->SetActive(true);
    engine::Objects::Destroy(UnlockParticleEffect.Get(), kUnlockEffectLife);
    // Cleared at once, so a second unlock does not pick up an effect already due for destruction.
    UnlockParticleEffect = nullptr;
  }
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlaySaleItemUnlockSound();
}

// Cross-fades to the highlighted look: the overlay gets the last sprite and fades in over the base
// image, which changes its own sprite when the fade ends.
void SaleItemController::Highlight() {
  struct Pair {
    engine::Ref<engine::Image> base, fade;
    const std::vector<std::string>* sprites;
  };
  for (const Pair& p : {Pair{Background, FadeBackground, &BackgroundSprites},
                        Pair{ButtonBackground, FadeButtonBackground, &ButtonBackgroundSprites}}) {
    // A pair without an overlay is skipped whole, so its base image keeps its present sprite.
    if (!p.fade) continue;
    const std::string look = p.sprites->empty() ? "" : p.sprites->back();
    p.fade->SetSprite(look);
    // Copied for the callback, since the list of pairs is gone by the time the fade ends.
    engine::Ref<engine::Image> base = p.base, fade = p.fade;
    engine::UiTweens::Fade(*p.fade, 1.0f, kFadeTime)->OnComplete([base, fade, look] {
      // The base changes before the overlay turns clear; the other way round the old look would
      // show through.
      if (base) base->SetSprite(look);
      if (fade) fade->SetColor({1, 1, 1, 0});
    });
  }
}

// TranslateVector is in fractions of the item's size: {0.5, 0} on an item 200 wide shifts it by
// 100. The shift goes with the custom pivot for the length of the tween.
void SaleItemController::Scaled(bool grow, Vector2 Pivot, Vector2 TranslateVector, bool HasCustomPivot) {
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  const Vector2 size = rect->size();
  const Vector2 shift{TranslateVector.x * size.x, TranslateVector.y * size.y};
  rect->SetPivot(Pivot);
  if (HasCustomPivot) rect->SetAnchoredPosition(rect->anchoredPosition() + shift);
  transform().SetLocalScale(grow ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1});
  engine::TweenHandle tween = engine::Tweens::Scale(transform(), grow ? 1.0f : 0.0f, kScaleTime);
  tween->SetEase(grow ? engine::Ease::InQuad : engine::Ease::OutQuad)->SetUpdate(true);
  if (grow) {
    tween->OnComplete([this, shift, HasCustomPivot] {
      engine::RectTransform* r = engine::RectTransform::Of(gameObject());
      r->SetPivot({0.5f, 0.5f});
      // Subtracts the shift from the current position instead of restoring a saved one, so a move
      // made during the growth is kept.
      if (HasCustomPivot) r->SetAnchoredPosition(r->anchoredPosition() - shift);
    });
  } else {
    tween->OnComplete([this] { engine::Objects::Destroy(gameObject()); });
  }
}

// The item keeps its present scale until Delay has passed; Scaled sets it to zero just before it
// grows.
void SaleItemController::Spawn(Vector2 Pivot, Vector2 TranslateVector, bool HasCustomPivot, float Delay) {
  engine::Scheduler::After(Delay, [=, this] { Scaled(true, Pivot, TranslateVector, HasCustomPivot); }, this,
                           {.name = "Spawn", .unscaled = true});
}

// Ends in the destruction of the whole object, a quarter second after Delay, so the item must not
// be used beyond that.
void SaleItemController::Despawn(Vector2 Pivot, Vector2 TranslateVector, bool HasCustomPivot, float Delay) {
  engine::Scheduler::After(Delay, [=, this] { Scaled(false, Pivot, TranslateVector, HasCustomPivot); }, this,
                           {.name = "Despawn", .unscaled = true});
}

// DisplayIndex drops by one when the move has ended, whatever Position was given; until then it
// still names the old slot.
void SaleItemController::Transition(Vector2 Position, float Delay) {
  engine::Scheduler::After(Delay, [this, Position] {
    engine::UiTweens::AnchorPos(*engine::RectTransform::Of(gameObject()), Position, kMoveTime)
        ->SetEase(engine::Ease::OutBack)
        ->SetUpdate(true)
        ->OnComplete([this] { --DisplayIndex; });
  }, this, {.name = "Transition", .unscaled = true});
}
