/*
 * Changes and reads the balances in the economy record, reports the changes, and keeps timed
 * periods in the preferences. Coins and the three in-game boosters go through Change, which
 * updates the field, reads the balance back and passes it on; pre-game boosters change without a
 * report, while stars, paints and energy are reported without touching the record. A balance
 * change saves at once unless a SaveBatch is open. Periods take their own path: ReadWindow loads
 * and repairs a stored start and end, and Extend or ReplaceInfinitLives writes a new pair.
 */
#include "data/EconomyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <cmath>

#include "data/ElevatixManager.h"
#include "core/QuestReports.h"
#include "data/TrackingManager.h"
#include "core/TransactionType.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"

namespace {
constexpr engine::LogTag kLogTag{"Economy"};
}  // namespace

using Game::Scripts::Data::EconomyData;

namespace {
constexpr int kDailyQuestCoinsSpent = 5;
}

// Each Counter ties a record field to the names its changes are reported under, which lets Change
// serve all four balances with the same code.
const EconomyManager::Counter EconomyManager::kCoins{&EconomyData::Coins, GameItemType::Coin, ItemType::hard_currency,
                                                     ElevatixItems::Coin};
const EconomyManager::Counter EconomyManager::kBoom{&EconomyData::Boom, GameItemType::BoosterBoom,
                                                    ItemType::consumable, ElevatixItems::Boom};
const EconomyManager::Counter EconomyManager::kRocket{&EconomyData::Rocket, GameItemType::BoosterRocket,
                                                      ItemType::consumable, ElevatixItems::Rocket};
const EconomyManager::Counter EconomyManager::kShuffle{&EconomyData::Shuffle, GameItemType::BoosterShuffle,
                                                       ItemType::consumable, ElevatixItems::Shuffle};

void EconomyManager::Start() { engine::Objects::DontDestroyOnLoad(gameObject()); }

EconomyData* EconomyManager::Record() { return DataManager::Get<EconomyData>(); }

void EconomyManager::AddToField(Field field, int value) {
  EconomyData* record = Record();
  if (!record) {
    engine::Log::Error(kLogTag, "EconomyData is not loaded; change of " + std::to_string(value) + " dropped");
    return;
  }
  // Saturates: a balance at the top of its range must not wrap round to a debt.
  int64_t sum = static_cast<int64_t>(record->*field) + value;
  // The sum is formed in 64 bits, so it cannot overflow before the clamp: a balance 5 below the
  // int maximum plus 10 stops at the maximum.
  record->*field = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // With a batch open the change stays in memory until the outermost SaveBatch closes.
  if (saveBatchDepth_ == 0) record->Save();
}

int EconomyManager::saveBatchDepth_ = 0;

EconomyManager::SaveBatch::SaveBatch() { ++saveBatchDepth_; }

// Batches nest by counting. With two open, closing the inner one takes the depth from 2 to 1 and
// saves nothing; closing the outer one reaches 0 and saves the record, whether or not a balance
// changed.
EconomyManager::SaveBatch::~SaveBatch() {
  if (--saveBatchDepth_ > 0) return;
  if (EconomyData* record = Record()) record->Save();
}

int EconomyManager::Read(Field field) const {
  EconomyData* record = Record();
  // A record that is not loaded reads as 0, so a caller cannot tell it from an empty balance.
  return record ? record->*field : 0;
}

// The balance is read back after the change, so the reports carry the stored value, including any
// clamping. A null trade leaves out the item transaction alone; the spending counters, the quest
// and the live-ops update still run.
int EconomyManager::Change(const Counter& counter, int value, const Trade* trade) {
  AddToField(counter.field, value);
  int balance = Read(counter.field);
  TrackingManager* tracking = TrackingManager::Instance();
  // Gains are not counted here. Spending arrives as a negative value and is passed on as a
  // positive amount: -30 coins counts as 30 used.
  if (value < 0 && tracking && !tracking->PlayerQualityTracked) {
    if (counter.field == kCoins.field) {
      tracking->Add_used_coins(-value);
    } else {
      tracking->Add_used_boosters(-value);
    }
  }
  if (trade) Report(counter.item, counter.itemType, value, *trade, balance);
  if (value < 0 && counter.field == kCoins.field && ABTestManager::QuestsConfig.DailyQuests) {
    QuestReports::AddDailyQuestValue(kDailyQuestCoinsSpent, -value);
  }
  ElevatixManager* liveOps = ElevatixManager::Instance();
  // Live-ops receives the resulting balance rather than the difference, for gains as well as
  // spending.
  if (liveOps && liveOps->enabled) liveOps->TrackBalanceUpdate(counter.liveOpsItem, balance);
  return balance;
}

void EconomyManager::Report(GameItemType item, ItemType itemType, int value, const Trade& trade, int balance) {
  TrackingManager* tracking = TrackingManager::Instance();
  if (!tracking) return;
  // The direction carries the sign and the amount goes out absolute: -3 is reported as 3 with Out.
  // A value of 0 counts as In.
  TransactionType direction = value < 0 ? TransactionType::Out : TransactionType::In;
  tracking->TrackItemTransaction(item, itemType, std::abs(value), trade.unitCost, direction, trade.currencyUsed,
                                 trade.iapLocalCurrency, balance, trade.placementType, trade.placementId,
                                 trade.subPlacement);
}

// The value is a difference, not a new balance: SetCoins(-50) takes 50 coins away. The boom,
// rocket and shuffle setters work the same way. The result is the balance after the change.
int EconomyManager::SetCoins(int value, float unitCost, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                             PlacementType placementType, const std::string& placementId,
                             const std::string& subPlacement, float /*totalPrice*/) {
  Trade trade{unitCost, currencyUsed, iapLocalCurrency, placementType, placementId, subPlacement};
  return Change(kCoins, value, &trade);
}

int EconomyManager::SetCoinsNoTrack(int value) { return Change(kCoins, value, nullptr); }

void EconomyManager::SetBoom(int value, float unitCost, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                             PlacementType placementType, const std::string& placementId,
                             const std::string& subPlacement) {
  Trade trade{unitCost, currencyUsed, iapLocalCurrency, placementType, placementId, subPlacement};
  Change(kBoom, value, &trade);
}

void EconomyManager::SetBoomNoTracking(int value) { Change(kBoom, value, nullptr); }

void EconomyManager::SetRocket(int value, float unitCost, CurrencyUsed currencyUsed,
                               const std::string& iapLocalCurrency, PlacementType placementType,
                               const std::string& placementId, const std::string& subPlacement) {
  Trade trade{unitCost, currencyUsed, iapLocalCurrency, placementType, placementId, subPlacement};
  Change(kRocket, value, &trade);
}

void EconomyManager::SetRocketNoTracking(int value) { Change(kRocket, value, nullptr); }

void EconomyManager::SetShuffle(int value, float unitCost, CurrencyUsed currencyUsed,
                                const std::string& iapLocalCurrency, PlacementType placementType,
                                const std::string& placementId, const std::string& subPlacement) {
  Trade trade{unitCost, currencyUsed, iapLocalCurrency, placementType, placementId, subPlacement};
  Change(kShuffle, value, &trade);
}

void EconomyManager::SetShuffleNoTracking(int value) { Change(kShuffle, value, nullptr); }

// The pre-game boosters bypass Change, so they produce no tracking, quest or live-ops update, yet
// they still saturate and follow SaveBatch.
void EconomyManager::AddPreGameRocket(int V) { AddToField(&EconomyData::PreGameRocket, V); }
void EconomyManager::AddPreGameBoom(int V) { AddToField(&EconomyData::preGameBoom, V); }
void EconomyManager::AddPreGameClearColor(int V) { AddToField(&EconomyData::preGameClearColor, V); }

int EconomyManager::GetCoins() const { return Read(&EconomyData::Coins); }
int EconomyManager::GetBoom() const { return Read(&EconomyData::Boom); }
int EconomyManager::GetRocket() const { return Read(&EconomyData::Rocket); }
int EconomyManager::GetShuffle() const { return Read(&EconomyData::Shuffle); }
int EconomyManager::GetPreGameRocket() const { return Read(&EconomyData::PreGameRocket); }
int EconomyManager::GetPreGameBoom() const { return Read(&EconomyData::preGameBoom); }
int EconomyManager::GetPreGameClearColor() const { return Read(&EconomyData::preGameClearColor); }

// Reports a change of stars and stores nothing; the caller supplies the balance, as it does for
// SetPaints and SetEnergy.
void EconomyManager::SetStars(int value, int starsBalance, PlacementType placementType,
                              const std::string& subPlacement) {
  Report(GameItemType::Stars, ItemType::other, value, Trade{0.f, CurrencyUsed::Non, "", placementType, "", subPlacement},
         starsBalance);
}

void EconomyManager::SetPaints(int value, float unitCost, CurrencyUsed currencyUsed,
                               const std::string& iapLocalCurrency, PlacementType placementType,
                               const std::string& placementId, const std::string& subPlacement,
                               float /*totalPrice*/, int balance) {
  Report(GameItemType::Paint, ItemType::consumable, value,
         Trade{unitCost, currencyUsed, iapLocalCurrency, placementType, placementId, subPlacement}, balance);
}

void EconomyManager::SetEnergy(int value, float unitCost, CurrencyUsed currencyUsed,
                               const std::string& iapLocalCurrency, PlacementType placementType,
                               const std::string& placementId, const std::string& subPlacement,
                               float /*totalPrice*/, int balance) {
  Report(GameItemType::Energy, ItemType::consumable, value,
         Trade{unitCost, currencyUsed, iapLocalCurrency, placementType, placementId, subPlacement}, balance);
}

// Returns the stored period, or nothing when the entry is absent or unreadable. Reading can also
// write: a damaged entry is deleted, and a missing, unreadable or corrected start is stored. Both
// Extend and GetElapsedTime rely on getting a start that is not after the end.
std::optional<EconomyManager::Window> EconomyManager::ReadWindow(const char* key, engine::DateTime now) {
  if (!engine::Prefs::HasKey(key)) return std::nullopt;
  std::string text = engine::Prefs::GetString(key);
  std::optional<engine::DateTime> end = engine::PrefDate::FromText(text);
  const std::string startKey = StartKey(key);
  if (!end) {
    // A damaged entry reads as never granted; it is dropped so that it is reported once.
    engine::Log::Warning(kLogTag, std::string(key) + " holds \"" + text +
                         "\", not a date; treated as absent and removed");
    engine::Prefs::DeleteKey(key);
    engine::Prefs::DeleteKey(startKey);
    return std::nullopt;
  }
  Window window{*end, *end};
  std::optional<engine::DateTime> start;
  if (engine::Prefs::HasKey(startKey)) {
    start = engine::PrefDate::FromText(engine::Prefs::GetString(startKey));
    if (!start) engine::Log::Warning(kLogTag, std::string("the start of ") + key + " cannot be read; it starts now");
  } else {
    engine::Log::Info(kLogTag, std::string(key) + " was saved without its start; it starts now");
  }
  // The cap keeps the length from going negative: with no stored start and an end of 12:00, a read
  // at 10:00 starts the period at 10:00, and one at 13:00 starts it at 12:00.
  window.start = std::min(start.value_or(now), *end);
  // Once seen over, the period stays over whatever the clock does next.
  if (now >= window.end) window.start = window.end;
  // Storing the substitute start fixes it, so later reads do not move it along with the clock. An
  // unchanged start causes no write.
  if (!start || *start != window.start) WriteWindow(key, window);
  return window;
}

void EconomyManager::WriteWindow(const char* key, const Window& window) {
  // The end lives under the key itself, and its presence decides whether a period exists; the
  // start has an entry of its own.
  engine::Prefs::SetString(StartKey(key), engine::PrefDate::ToText(window.start));
  engine::Prefs::SetString(key, engine::PrefDate::ToText(window.end));
  if (saveBatchDepth_ == 0) engine::Prefs::Save();
}

// Returns the time left until the end, not the time passed. It is zero without a period or with
// the clock before the start, and negative once the period is over: an end of 10:30 read at 10:40
// gives minus ten minutes.
engine::TimeSpan EconomyManager::GetElapsedTime(const char* key) {
  const engine::DateTime now = engine::DeviceClock::Now();
  std::optional<Window> window = ReadWindow(key, now);
  if (!window || now < window->start) return engine::TimeSpan::Zero;
  return window->end - now;
}

// Time still running is kept and the new minutes come after it. With the clock before the start
// the period has not been used by this clock's reckoning: its length is carried whole.
void EconomyManager::Extend(const char* key, int Minute) {
  const engine::DateTime now = engine::DeviceClock::Now();
  std::optional<Window> window = ReadWindow(key, now);
  engine::TimeSpan left = engine::TimeSpan::Zero;
  engine::DateTime start = now;
  if (window && now < window->start) {
    // A period of 10:00 to 10:30 seen at 9:00 carries 30 minutes, so adding 15 gives 9:00 to 9:45.
    left = window->end - window->start;
  } else if (window && now < window->end) {
    // A period of 10:00 to 10:30 seen at 10:20 has 10 minutes left, so adding 15 moves the end to
    // 10:45 and keeps the start at 10:00.
    left = window->end - now;
    start = window->start;
  }
  engine::DateTime end = now.AddMinutes(Minute);
  // For an absent or finished period nothing is left, and the new minutes count from now.
  if (left > engine::TimeSpan::Zero) end = end.AddMilliseconds(left.TotalMilliseconds());
  // A negative Minute can put the end before the start; taking the smaller keeps the pair in
  // order.
  WriteWindow(key, {std::min(start, end), end});
}

// Unlike Extend, this discards the time still left: with 20 minutes remaining, a replacement of 30
// ends 30 minutes from now, not 50.
void EconomyManager::ReplaceInfinitLives(int Minute) {
  const engine::DateTime now = engine::DeviceClock::Now();
  const engine::DateTime end = now.AddMinutes(Minute);
  WriteWindow(kInfinitLives, {std::min(now, end), end});
}

int EconomyManager::SecondsLeft(const char* key) {
  // Fractions are cut toward zero, so 30.9 seconds gives 30. A finished period stays negative,
  // which callers have to allow for.
  double seconds = std::trunc(GetElapsedTime(key).TotalSeconds());
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  // The limits are applied while the value is still a double, because converting one outside the
  // int range is undefined.
  return static_cast<int>(seconds > kMax ? kMax : seconds < kMin ? kMin : seconds);
}
