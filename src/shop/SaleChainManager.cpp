/*
 * Runs a chain of sale items that are taken strictly in order during a sale week, one window of
 * items visible at a time. Start loads the saved progress, settles kept purchases, then starts a
 * one-second tick that refreshes the timers and restarts the chain when a new week is due. Free
 * and paid claims both pass through Take, which credits the rewards through the grant journal and
 * moves position_ forward. The panel keeps its own state, SaleItems and windowStart_, which Shift
 * and ArriveLast advance by one item after a claim.
 */
#include "shop/SaleChainManager.h"

#include <algorithm>

#include "core/Clicking.h"
#include "core/UtilsVibrate.h"
#include "data/TimeManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Screen.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/MenuManager.h"
#include "shop/SaleItemController.h"
#include "shop/ShopManager.h"

namespace {
constexpr engine::LogTag kLogTag{"Sale"};
}  // namespace

using engine::Prefs;
using engine::Vector2;

namespace {

// A missing entry is written with its default on the first read.
int ReadOrWrite(const char* key, int fallback) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, fallback);
  return Prefs::GetInt(key, fallback);
}

}  // namespace

void SaleChainManager::Start() {
  // When this is false nothing is published, loaded or scheduled, and Take refuses every claim,
  // because it tests the same flag.
  IsFeatureActive = Gate() && Table().Loaded();
  if (!IsFeatureActive) return;
  Publish(true);
  const int stored = ReadOrWrite(setup_.positionKey, 0);
  // A position outside the chain (edited or corrupt preferences) is read as a finished chain
  // when too high and as the start when negative; the next reset starts it again anyway.
  position_ = stored < 0 ? 0 : (stored > setup_.count ? setup_.count : stored);
  hide_ = ReadOrWrite(setup_.hideKey, 0) == 1;
  weekIndex_ = ReadOrWrite(setup_.weekKey, -1);
  SCREEN_HALF_HEIGHT = static_cast<float>(engine::Screen::height()) * 0.5f;
  // Needs position_ loaded, since Take compares the bought item with it. It also runs before the
  // first tick, so a kept purchase is matched against the saved position before a weekly reset can
  // set that to 0.
  ClaimKeptPurchases();
  engine::Scheduler::After(0.1, [this] { OnStart(); }, this, {.name = "OnStart", .unscaled = true});
}

void SaleChainManager::OnDestroy() {
  // Start publishes only an active feature, so an inactive one has nothing to withdraw.
  if (IsFeatureActive) Publish(false);
}

void SaleChainManager::OnStart() {
  if (TimeManager* time = TimeManager::Instance()) time->RefreshWeekendDates();
  if (StreakWidget) StreakWidget->SetActive(false);
  MenuManager* menu = MenuManager::Instance();
  if (Indicator && menu && menu->RightHud) {
    engine::Transform& column = menu->RightHud->transform();
    Indicator->transform().SetParent(&column, false);
    // The count is read after SetParent and so includes the indicator: with 5 children it gets
    // index 3, the last place but one. As the only child it would get -1, which max raises to 0.
    Indicator->transform().SetSiblingIndex(std::max(0, column.childCount() - 2));
  }
  UpdateTimer();
}

void SaleChainManager::UpdateTimer() {
  Tick();
  // Each run schedules the next, so the single call in OnStart keeps the tick going.
  engine::Scheduler::After(1.0, [this] { UpdateTimer(); }, this, {.name = "UpdateTimer", .unscaled = true});
}

void SaleChainManager::Tick() {
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  // The week's Saturday is taken again on each tick, so a menu left open over Monday night
  // still resets at 10:00 and not at midnight.
  time->RefreshWeekendDates();
  const std::string left = TimerUtils::GetTimerString(TimeLeft());
  for (engine::Ref<engine::Text>& text : TimerTexts) {
    if (text) text->SetText(left);
  }
  const int week = time->GetCurrentWeekIndex();
  // Both conditions are needed. The stored week makes the reset happen once: with 11 stored and 12
  // current the chain restarts and 12 is saved, and the next tick finds 12 equal to 12 and leaves
  // new progress alone.
  if (time->TryUpdateWeekendIndex(setup_.paddingDaysAfter) && weekIndex_ != week) {
    weekIndex_ = week;
    Prefs::SetInt(setup_.weekKey, week);
    WritePosition(0);
    // Clearing the flag brings the notification bud back for the new week, until the panel is
    // opened again.
    hide_ = false;
    Prefs::SetInt(setup_.hideKey, 0);
  }
  // Comes after the reset, so the indicator of a finished chain can return on the same tick that
  // restarts it.
  UpdateIndicator(IndicatorVisible());
}

engine::TimeSpan SaleChainManager::TimeLeft() const {
  TimeManager* time = TimeManager::Instance();
  return time ? time->GetTimeToWeekendEnd(setup_.paddingDaysAfter) : engine::TimeSpan();
}

bool SaleChainManager::IndicatorVisible() const {
  TimeManager* time = TimeManager::Instance();
  // A finished chain has position_ equal to count, which fails this test and hides the indicator
  // for the rest of the week.
  return time && position_ <= setup_.count - 1 && IsSaleWeek(time->GetCurrentWeekIndex());
}

void SaleChainManager::UpdateIndicator(bool IsActive) {
  if (Indicator) Indicator->SetActive(IsActive);
  if (IndicatorNotificationBud) IndicatorNotificationBud->SetActive(!hide_);
}

SaleChainManager::ItemState SaleChainManager::StateOf(int ItemIndex) const {
  // With position_ at 2, items 0 and 1 are taken, 2 is takeable and 3 onwards are locked.
  if (ItemIndex < position_) return ItemState::Taken;
  return ItemIndex == position_ ? ItemState::Takeable : ItemState::Locked;
}

void SaleChainManager::MarkOpened() {
  if (hide_) return;
  hide_ = true;
  Prefs::SetInt(setup_.hideKey, 1);
}

bool SaleChainManager::ClaimFree(int ItemIndex) {
  const SaleChainTable::Item* item = Table().At(ItemIndex);
  // An empty product id marks a free item. Refusing the others here keeps a paid item from being
  // claimed without its purchase; GrantPaid makes the opposite test.
  if (!item || !item->productId.empty()) return false;
  return Take(ItemIndex);
}

bool SaleChainManager::GrantPaid(int ItemIndex) {
  const SaleChainTable::Item* item = Table().At(ItemIndex);
  if (!item || item->productId.empty()) return false;
  return Take(ItemIndex);
}

bool SaleChainManager::Take(int ItemIndex) {
  // Only the item at position_ can be taken. A second call for the same item fails, because the
  // first success has already moved position_ on.
  if (!IsFeatureActive || ItemIndex != position_ || position_ >= setup_.count) return false;
  const int next = position_ + 1;
  // The new position goes into the same journal entry as the rewards, so the two are recorded
  // together. If the item has no bundle, position_ stays put and the item remains takeable.
  if (!Credit(ItemIndex, {{setup_.positionKey, next}})) return false;
  position_ = next;
  // An absolute position and not an increment, so writing the value already handed to the journal
  // cannot advance the chain twice.
  Prefs::SetInt(setup_.positionKey, next);
  return true;
}

bool SaleChainManager::GrantPurchased(int ItemIndex) {
  const SaleChainTable::Item* item = Table().At(ItemIndex);
  if (!item || item->productId.empty()) return false;
  // Take fails when the chain stands elsewhere. If item 3 was bought and a reset has put position_
  // back to 0, the rewards are still paid below with no settings, and the chain stays at 0.
  if (Take(ItemIndex)) return true;
  engine::Log::Info(kLogTag, item->productId + " bought out of turn: its rewards without moving the chain");
  return Credit(ItemIndex, {});
}

bool SaleChainManager::Credit(int ItemIndex, const std::vector<GrantJournal::Setting>& settings) {
  std::optional<SaleChainTable::Bundle> bundle = Table().GetBundle(ItemIndex);
  if (!bundle) return false;
  // What is granted is what the widget shows: the rewards after the level rules.
  std::vector<GrantJournal::Line> lines;
  auto add = [&](const CollectionRewardItem& it) {
    GrantJournal::Line line = GrantJournal::BaseLine(it.kind(), it.RewardValue, static_cast<int>(lines.size()));
    line.Placement = static_cast<int>(setup_.placement);
    lines.push_back(line);
  };
  for (CollectionReward& reward : *bundle->rewards) {
    if (reward.IsBundle()) {
      if (auto items = reward.GetBundleRewardItems()) {
        for (const CollectionRewardItem& it : *items) add(it);
      }
    } else if (auto it = reward.GetRewardItem()) {
      add(*it);
    }
  }
  // The entry is opened with all its lines and settings before anything is credited and closed
  // last, so a grant cut short in between still has its entry in the journal.
  const int id = GrantJournal::Open(lines, settings);
  GrantJournal::CreditAll(id, true);
  GrantJournal::Close(id);
  return true;
}

// Sale items bought while no sale item was there to take them (the menu closed before the
// store answered): given now, each once, in the same save that ends its kept grant.
void SaleChainManager::ClaimKeptPurchases() {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    engine::Log::Warning(kLogTag, "no shop: sale purchases kept for the menu wait for the next one");
    return;
  }
  SaleChainTable& table = Table();
  // IndexOf is negative for a product outside this chain, so the filter leaves other features'
  // kept purchases untouched.
  shop->ClaimKeptPurchases([&](const auto& p) { return table.IndexOf(p.ProductId) >= 0; },
                           [&](const auto& p) { GrantPurchased(table.IndexOf(p.ProductId)); });
}

void SaleChainManager::WritePosition(int value) {
  position_ = value;
  Prefs::SetInt(setup_.positionKey, value);
}

// --- the panel ---

int SaleChainManager::NextSlot(int position, int count, int visibleItems) {
  // The result is the slot after the one holding item `position`, in a window that stops moving at
  // lastStart. With 10 items and 4 visible, lastStart is 6: positions 0 to 6 give slot 1, 7 gives
  // 2, 8 gives 3, and 9 is capped at 3.
  const int lastStart = count - visibleItems;
  if (position < lastStart + 1) return 1;
  return std::min(position - lastStart + 1, visibleItems - 1);
}

// Returns null for a slot without a position or a template without the controller, and destroys
// the useless instance in the latter case. The caller must add the item to SaleItems itself.
SaleItemController* SaleChainManager::MakeItem(int slot, int itemIndex, bool claimed, bool claimable) {
  if (slot < 0 || slot >= static_cast<int>(ItemsPositions.size())) return nullptr;
  engine::GameObject* go = engine::Objects::Instantiate(SaleItem, ItemsParent.Get());
  SaleItemController* item = go ? go->GetComponent<SaleItemController>() : nullptr;
  if (!item) {
    engine::Log::Error(kLogTag, "the item template '" + SaleItem + "' makes no sale item");
    if (go) engine::Objects::Destroy(go);
    return nullptr;
  }
  engine::RectTransform::Of(go)->SetAnchoredPosition(ItemsPositions[static_cast<size_t>(slot)]);
  item->SetupItem(itemIndex, slot, claimed, claimable);
  return item;
}

void SaleChainManager::TogglePanel(bool IsActive) {
  if (!IsActive) {
    if (Panel) Panel->SetActive(false);
    return;
  }
  if (Panel) Panel->SetActive(true);
  // The cap keeps the window full near the end of the chain. With a last start of 6 and position_
  // at 8, the window begins at 6 and its first two items show as claimed.
  const int start = std::min(position_, LastWindowStart());
  // Items are built on the first opening and reused later, so windowStart_ must keep describing
  // the items already in the list.
  if (SaleItems.empty()) {
    windowStart_ = start;
    for (int k = 0; k < setup_.visibleItems; ++k) {
      const int index = start + k;
      if (SaleItemController* item = MakeItem(k, index, index < position_, index == position_)) SaleItems.push_back(item);
    }
  }
  // The loop below dereferences without a check, so references to destroyed items have to go
  // first.
  std::erase_if(SaleItems, [](const engine::Ref<SaleItemController>& item) { return !item; });
  for (size_t k = 0; k < SaleItems.size(); ++k) {
    SaleItems[k]->transform().SetLocalScale({0, 0, 0});
    // The last argument staggers the items: 0, 0.25, 0.5 and so on.
    SaleItems[k]->Spawn({0.5f, 0.5f}, {0, 0}, false, 0.25f * static_cast<float>(k));
  }
  MarkOpened();
}

void SaleChainManager::HideBubbleParent() {
  if (RewardsBubbleParent) RewardsBubbleParent->SetActive(false);
}

void SaleChainManager::ShowClaimPreviousLabel() {
  if (!ClaimPreviousLabel) return;
  engine::Transform* parent = ClaimPreviousLabel->transform().parent();
  // Works on a copy, so the template stays as it is and repeated taps each get a label that is
  // removed after two seconds.
  engine::GameObject* label = engine::Objects::Clone(ClaimPreviousLabel.Get(), parent ? parent->gameObject() : nullptr);
  if (!label) return;
  label->SetActive(true);
  engine::Objects::Destroy(label, 2.0);
}

void SaleChainManager::ToggleExitButtonInteraction(bool IsActive) {
  // taking_ is the inverse of the exit button's state. Whoever turns the button off relies on
  // ExitBack to restore both, and each path through TransitionItems leads there.
  taking_ = !IsActive;
  if (ExitButton) ExitButton->SetInteractable(IsActive);
  if (ExitButtonClicking) ExitButtonClicking->SetEnabled(IsActive);
}

void SaleChainManager::UnlockAndHighlightNext() {
  const int slot = NextSlot(position_, setup_.count, setup_.visibleItems);
  if (slot >= static_cast<int>(SaleItems.size()) || !SaleItems[static_cast<size_t>(slot)]) return;
  SaleItemController* next = SaleItems[static_cast<size_t>(slot)].Get();
  next->UnlockItem();
  next->Highlight();
}

void SaleChainManager::TransitionItems(float Delay) {
  // At the last window no further item can slide in, so the items stay where they are and the exit
  // is released at once.
  if (windowStart_ >= LastWindowStart()) {
    ExitBack();
    return;
  }
  engine::Scheduler::After(Delay, [this] { Shift(); }, this, {.name = "TransitionItems", .unscaled = true});
}

void SaleChainManager::Shift() {
  std::erase_if(SaleItems, [](const engine::Ref<SaleItemController>& item) { return !item; });
  if (SaleItems.empty()) {
    ExitBack();
    return;
  }
  const bool column = setup_.column;
  // The first item shrinks towards its top (column) or left (row) edge and goes.
  SaleItems.front()->Despawn(column ? Vector2{0.5f, 1} : Vector2{0, 0.5f}, column ? Vector2{0, 0.5f} : Vector2{-0.5f, 0},
                             true, 0);
  for (size_t k = 1; k < SaleItems.size(); ++k) {
    if (k - 1 >= ItemsPositions.size()) break;
    // In a row the items follow one another, with delays of 0.25, 0.375 and 0.5 for k of 1, 2 and
    // 3; in a column they move together.
    const float delay = column ? 0.0f : 0.25f + 0.125f * static_cast<float>(k - 1);
    SaleItems[k]->Transition(ItemsPositions[k - 1], delay);
  }
  // Erased after the loop, whose indices still count the leaving item. From here on, list index
  // and slot agree again.
  SaleItems.erase(SaleItems.begin());
  engine::Scheduler::After(column ? 0.5 : 1.0, [this] { ArriveLast(); }, this, {.name = "ArriveLast", .unscaled = true});
  engine::Scheduler::After(0.75, [this] { ExitBack(); }, this, {.name = "ExitBack", .unscaled = true});
}

// The next item of the chain grows in at the last slot from its bottom (column) or right (row) edge.
void SaleChainManager::ArriveLast() {
  // Must precede MakeItem, which derives the item from it: going from start 0 to 1 with 4 visible,
  // the last slot 3 receives item 4.
  ++windowStart_;
  const int slot = setup_.visibleItems - 1;
  SaleItemController* item = MakeItem(slot, windowStart_ + slot, false, false);
  if (!item) return;
  item->transform().SetLocalScale({0, 0, 0});
  const bool column = setup_.column;
  item->Spawn(column ? Vector2{0.5f, 0} : Vector2{1, 0.5f}, column ? Vector2{0, -0.5f} : Vector2{0.5f, 0}, true, 0);
  SaleItems.push_back(item);
}

void SaleChainManager::ExitBack() {
  ToggleExitButtonInteraction(true);
  UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
}

void SaleChainManager::ShowBubbleParent(engine::RectTransform* button, CollectionRewardVisualizer* reward) {
  if (!button || !reward || !reward->CollectionReward || !RewardsBubble) {
    engine::Log::Warning(kLogTag, "no reward bubble: a button, its reward and the bubble are all needed");
    return;
  }
  // A reward that is no bundle gives an empty list, so n is 0 and all cells are hidden.
  const std::vector<CollectionRewardItem> items =
      reward->CollectionReward->GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
  const int n = static_cast<int>(items.size());
  const engine::Rect screen = button->ScreenRect();
  // Compares the button's centre with half the screen: at y 1000 and height 100 the centre is
  // 1050, above a half of 960, so the bubble is offset downwards from the button, and otherwise
  // upwards.
  const bool above = screen.y + screen.height * 0.5f > SCREEN_HALF_HEIGHT;
  RewardsBubble->SetPivot({RewardsBubble->pivot().x, above ? BUBBLE_PIVOT_TOP : BUBBLE_PIVOT_BOTTOM});
  if (RewardsBubbleTips[0]) RewardsBubbleTips[0]->SetActive(above);
  if (RewardsBubbleTips[1]) RewardsBubbleTips[1]->SetActive(!above);
  for (int i = 0; i < static_cast<int>(ProgressRewardVisualizers.size()); ++i) {
    CollectionRewardVisualizer* cell = ProgressRewardVisualizers[static_cast<size_t>(i)].Get();
    if (!cell) continue;
    if (i < n) cell->VisualizeReward(std::make_shared<CollectionReward>(items[static_cast<size_t>(i)]));
    // The cells are reused between rewards, so those past n must be hidden or they would still
    // show an earlier reward.
    cell->gameObject()->SetActive(i < n);
  }
  engine::Transform* parent = RewardsBubble->transform().parent();
  const engine::Vector3 at = button->transform().position();
  // The button may sit under another parent, so its world position is converted into the space
  // that SetLocalPosition uses; without a parent the two are the same.
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(at) : at;
  RewardsBubble->transform().SetLocalPosition({local.x, local.y + (above ? -kBubbleOffset : kBubbleOffset), local.z});
  RewardsBubble->SetSizeDelta(CollectionRewardVisualizer::BubbleSize(n));
  if (RewardsBubbleParent) RewardsBubbleParent->SetActive(true);
}
