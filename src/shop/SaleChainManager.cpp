#include "shop/SaleChainManager.h"

#include "data/TimeManager.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "menu/GrantJournal.h"

using engine::Prefs;

namespace {

// A missing entry is written with its default on the first read.
int ReadOrWrite(const char* key, int fallback) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, fallback);
  return Prefs::GetInt(key, fallback);
}

}  // namespace

void SaleChainManager::Start() {
  IsFeatureActive = Gate() && Table().Loaded();
  if (!IsFeatureActive) return;
  Publish(true);
  const int stored = ReadOrWrite(setup_.positionKey, 0);
  // A position outside the chain (edited or corrupt preferences) is read as a finished chain
  // when too high and as the start when negative; the next reset starts it again anyway.
  position_ = stored < 0 ? 0 : (stored > setup_.count ? setup_.count : stored);
  hide_ = ReadOrWrite(setup_.hideKey, 0) == 1;
  weekIndex_ = ReadOrWrite(setup_.weekKey, -1);
  engine::Scheduler::After(0.1, [this] { OnStart(); }, this, {.name = "OnStart", .unscaled = true});
}

void SaleChainManager::OnDestroy() {
  if (IsFeatureActive) Publish(false);
}

void SaleChainManager::OnStart() {
  if (TimeManager* time = TimeManager::Instance()) time->RefreshWeekendDates();
  if (StreakWidget) StreakWidget->SetActive(false);
  UpdateTimer();
}

void SaleChainManager::UpdateTimer() {
  Tick();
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
  if (time->TryUpdateWeekendIndex(setup_.paddingDaysAfter) && weekIndex_ != week) {
    weekIndex_ = week;
    Prefs::SetInt(setup_.weekKey, week);
    WritePosition(0);
    hide_ = false;
    Prefs::SetInt(setup_.hideKey, 0);
  }
  UpdateIndicator(IndicatorVisible());
}

engine::TimeSpan SaleChainManager::TimeLeft() const {
  TimeManager* time = TimeManager::Instance();
  return time ? time->GetTimeToWeekendEnd(setup_.paddingDaysAfter) : engine::TimeSpan();
}

bool SaleChainManager::IndicatorVisible() const {
  TimeManager* time = TimeManager::Instance();
  return time && position_ <= setup_.count - 1 && IsSaleWeek(time->GetCurrentWeekIndex());
}

void SaleChainManager::UpdateIndicator(bool IsActive) {
  if (Indicator) Indicator->SetActive(IsActive);
  if (IndicatorNotificationBud) IndicatorNotificationBud->SetActive(!hide_);
}

SaleChainManager::ItemState SaleChainManager::StateOf(int ItemIndex) const {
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
  if (!item || !item->productId.empty()) return false;
  return Take(ItemIndex);
}

bool SaleChainManager::GrantPaid(int ItemIndex) {
  const SaleChainTable::Item* item = Table().At(ItemIndex);
  if (!item || item->productId.empty()) return false;
  return Take(ItemIndex);
}

bool SaleChainManager::Take(int ItemIndex) {
  if (!IsFeatureActive || ItemIndex != position_ || position_ >= setup_.count) return false;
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
  const int next = position_ + 1;
  const int id = GrantJournal::Open(lines, {{setup_.positionKey, next}});
  GrantJournal::CreditAll(id, true);
  GrantJournal::Close(id);
  position_ = next;
  Prefs::SetInt(setup_.positionKey, next);
  return true;
}

void SaleChainManager::WritePosition(int value) {
  position_ = value;
  Prefs::SetInt(setup_.positionKey, value);
}
