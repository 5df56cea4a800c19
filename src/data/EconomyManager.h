#pragma once

#include <optional>
#include <string>

#include "core/CurrencyUsed.h"
#include "core/ElevatixItems.h"
#include "core/GameItemType.h"
#include "core/ItemType.h"
#include "core/PlacementType.h"
#include "core/SingletonMB.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

// The record sits on the floor above; only its name is needed here.
namespace Game::Scripts::Data {
class EconomyData;
}

// The ledger: the only writer of coins, bombs, rockets, shuffles and the three pre-game
// boosters, and the keeper of the timed unlimited items. It holds no copy of a balance: every
// read and write goes to the EconomyData record, saved at once after each change. It never
// refuses a change (callers check the balance first) and redraws nothing.
//
// Timed items are end times in the preference store, written in the preference date format;
// an entry that does not read as one is treated as absent (logged, and removed). Beside each end
// the start of its period is kept (the key with "_start" appended, same format): an item runs
// only while start <= now < end on the device clock, so a clock set back before the start or
// forward past the end gives nothing more, and an end once seen passed stays passed (its start
// is moved onto it). An end saved before starts were kept gets the first reading's now as its
// start. Every write of a timed item is on disk when the call returns (inside a SaveBatch, with
// the batch owner's next preference save).
class EconomyManager : public SingletonMB<EconomyManager> {
 public:
  // Where the start of a timed item's period is kept: its key with "_start" appended.
  static std::string StartKey(const char* key) { return std::string(key) + "_start"; }
  // While one is open the ledger's changes (and whatever else the caller changes in the record)
  // are kept in memory and saved in one write when the last one closes: a purchase's whole
  // grant lands on disk together with the mark that it was credited, or not at all.
  class SaveBatch {
   public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
  };

  // --- counters; value is the change (negative spends) ---
  int SetCoins(int value, float unitCost, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
               PlacementType placementType, const std::string& placementId, const std::string& subPlacement,
               float totalPrice);
  int SetCoinsNoTrack(int value);
  void SetBoom(int value, float unitCost, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
               PlacementType placementType, const std::string& placementId, const std::string& subPlacement);
  void SetBoomNoTracking(int value);
  void SetRocket(int value, float unitCost, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                 PlacementType placementType, const std::string& placementId, const std::string& subPlacement);
  void SetRocketNoTracking(int value);
  void SetShuffle(int value, float unitCost, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                  PlacementType placementType, const std::string& placementId, const std::string& subPlacement);
  void SetShuffleNoTracking(int value);
  void AddPreGameRocket(int V);
  void AddPreGameBoom(int V);
  void AddPreGameClearColor(int V);

  int GetCoins() const;
  int GetBoom() const;
  int GetRocket() const;
  int GetShuffle() const;
  int GetPreGameRocket() const;
  int GetPreGameBoom() const;
  int GetPreGameClearColor() const;

  // --- report only: the balance is kept elsewhere ---
  void SetStars(int value, int starsBalance, PlacementType placementType, const std::string& subPlacement);
  void SetPaints(int value, float unitCost, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                 PlacementType placementType, const std::string& placementId, const std::string& subPlacement,
                 float totalPrice, int balance);
  void SetEnergy(int value, float unitCost, CurrencyUsed currencyUsed, const std::string& iapLocalCurrency,
                 PlacementType placementType, const std::string& placementId, const std::string& subPlacement,
                 float totalPrice, int balance);

  // --- timed unlimited items; Minute is added after the time still left ---
  static constexpr const char* kInfinitLives = "InfinitLives";
  static constexpr const char* kInfinitBoom = "InfinitBoom";
  static constexpr const char* kInfinitRocket = "InfinitRocket";
  static constexpr const char* kInfinitShuffl = "InfinitShuffl";
  static constexpr const char* kX2RewardsTimer = "X2RewardsTimer";
  static constexpr const char* kPreGameRocketInf = "PreGameRocket_inf_timer";
  static constexpr const char* kPreGameBoomInf = "PreGameBoom_inf_timer";
  static constexpr const char* kPreGameClearInf = "PreGameClear_inf_timer";

  void SetInfinitLives(int Minute) { Extend(kInfinitLives, Minute); }
  // Unlimited lives from now for Minute, in place of any time left (a bundle that sets its own
  // period rather than adding to one).
  void ReplaceInfinitLives(int Minute);
  bool GetInfinitLives() { return IsRunning(kInfinitLives); }
  int GetInfinitLivesSec() { return SecondsLeft(kInfinitLives); }
  void SetInfinitBoom(int Minute) { Extend(kInfinitBoom, Minute); }
  bool GetInfinitBoom() { return IsRunning(kInfinitBoom); }
  int GetInfinitBoomSec() { return SecondsLeft(kInfinitBoom); }
  void SetInfinitRocket(int Minute) { Extend(kInfinitRocket, Minute); }
  bool GetInfinitRocket() { return IsRunning(kInfinitRocket); }
  int GetInfinitRocketSec() { return SecondsLeft(kInfinitRocket); }
  void SetInfinitShuffl(int Minute) { Extend(kInfinitShuffl, Minute); }
  bool GetInfinitSuffl() { return IsRunning(kInfinitShuffl); }
  int GetInfinitSufflSec() { return SecondsLeft(kInfinitShuffl); }
  void SetX2Rewards(int Minute) { Extend(kX2RewardsTimer, Minute); }
  bool GetX2Rewards() { return IsRunning(kX2RewardsTimer); }
  int GetX2RewardsSec() { return SecondsLeft(kX2RewardsTimer); }
  void AddPreGameRocket_inf(int Minute) { Extend(kPreGameRocketInf, Minute); }
  int GetPreGameRocket_inf_sec() { return SecondsLeft(kPreGameRocketInf); }
  void AddPreGameBoom_inf(int Minute) { Extend(kPreGameBoomInf, Minute); }
  int GetPreGameBoom_inf_sec() { return SecondsLeft(kPreGameBoomInf); }
  void AddPreGameClearColor_inf(int Minute) { Extend(kPreGameClearInf, Minute); }
  int GetPreGameClear_inf_sec() { return SecondsLeft(kPreGameClearInf); }

 protected:
  void Start() override;

 private:
  using Field = int Game::Scripts::Data::EconomyData::*;
  // One counter of the record with what its tracked setter reports.
  struct Counter {
    Field field;
    GameItemType item;
    ItemType itemType;
    ElevatixItems liveOpsItem;  // Unknown: not reported
  };
  // What a tracked setter's caller says about the change.
  struct Trade {
    float unitCost;
    CurrencyUsed currencyUsed;
    std::string iapLocalCurrency;
    PlacementType placementType;
    std::string placementId;
    std::string subPlacement;
  };
  static const Counter kCoins, kBoom, kRocket, kShuffle;
  static int saveBatchDepth_;

  // The ordered steps of a counter change; trade null for the untracked setters. Returns the
  // new balance (0 when the record is not loaded).
  int Change(const Counter& counter, int value, const Trade* trade);
  void AddToField(Field field, int value);
  int Read(Field field) const;
  static Game::Scripts::Data::EconomyData* Record();
  static void Report(GameItemType item, ItemType itemType, int value, const Trade& trade, int balance);

  // The period of a timed item on the device clock.
  struct Window {
    engine::DateTime start;
    engine::DateTime end;
  };
  // The stored period, nullopt when never granted. Mends what it reads: a missing or unreadable
  // start becomes now (at most the end), a start after its end and an end seen passed close the
  // period (start = end).
  std::optional<Window> ReadWindow(const char* key, engine::DateTime now);
  void WriteWindow(const char* key, const Window& window);
  // End time minus now; zero when never granted or while the clock is before the start.
  engine::TimeSpan GetElapsedTime(const char* key);
  void Extend(const char* key, int Minute);
  bool IsRunning(const char* key) { return GetElapsedTime(key).TotalSeconds() > 0; }
  int SecondsLeft(const char* key);
};
