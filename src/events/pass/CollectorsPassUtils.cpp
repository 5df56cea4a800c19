/*
 * Holds the rules of a monthly pass: its time window, the keys each tier costs, the rewards of its
 * tracks and the stored state of the player. GetTierInfo turns a count of keys into a row and the
 * progress inside it, while GetTier joins a row's reward data with its claimed flags. The reward
 * tables are fixed and built on first use; everything that changes lives in Prefs, so there is no
 * object to keep in step. A row index ties the key prices, the reward tables and the claimed flags
 * together, so all of them must keep the same numbering.
 */
#include "events/pass/CollectorsPassUtils.h"

#include <cmath>
#include <string>

#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Calendar.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/TextFormat.h"

using engine::Prefs;
using K = CollectionRewardData::Kind;

namespace {

// One, Chest and Gift are shorthands that keep each row of the reward tables below to a single
// entry. Chest and Gift take their items by value and move them on, so the lists written in the
// tables are handed over.
CollectionRewardData One(K kind, int value) { return CollectionRewardData::Single(kind, value); }
CollectionRewardData Chest(int skin, std::vector<CollectionRewardData::Item> items) { return CollectionRewardData::Chest(skin, std::move(items)); }
CollectionRewardData Gift(std::vector<CollectionRewardData::Item> items) { return CollectionRewardData::Gift(std::move(items)); }

// Builds the Prefs key of one row by putting its index into the pattern. The pattern needs a place
// for the index, because each row's flag is stored under its own key; if formatting fails, the
// bare pattern is used as the key.
std::string RowKey(const char* pattern, int TierIndex) {
  return engine::TextFormat::Format(pattern, {std::to_string(TierIndex)}).value_or(pattern);
}

// The last row counts as valid here although it has no entry in KeysPerTier, which is one shorter
// than the reward tables.
bool ValidRow(int TierIndex) { return TierIndex >= 0 && TierIndex < CollectorsPassUtils::TIERS_COUNT; }

// A key that was never written reads as 0 and so as false. Only the exact value 1 means true,
// which is what SetFlag writes; turning a flag off stores 0 and leaves the key in place.
bool Flag(const std::string& key) { return Prefs::GetInt(key, 0) == 1; }
void SetFlag(const std::string& key, bool on) { Prefs::SetInt(key, on ? 1 : 0); }

// Stored progress below 0 is no progress; said once, since the panel asks every frame it animates.
float StoredProgress() {
  const int stored = CollectorsPassUtils::GetProgress();
  if (stored >= 0) return static_cast<float>(stored);
  // Static, so the warning comes once per run of the program, even if the stored value later
  // changes to another negative number. The entry itself is left as it is; only the value handed
  // to the caller becomes 0.
  static bool told = false;
  if (!told) {
    told = true;
    engine::Log::Warning("Collectors pass: stored progress " + std::to_string(stored) + " is below 0; read as 0");
  }
  return 0.f;
}

}  // namespace

// Entry i is the price of moving from row i to row i + 1: 1 key leads from row 0 to row 1, and 2
// more lead to row 2. There is one entry fewer than there are rows, since nothing follows the last
// one. The prices add up to 556 keys for reaching row 30. Changing a price moves players who are
// already under way, because their row is worked out from the stored key count each time.
const std::array<int, CollectorsPassUtils::TIERS_COUNT - 1>& CollectorsPassUtils::KeysPerTier() {
  static const std::array<int, TIERS_COUNT - 1> keys{1,  2,  3,  5,  5,  10, 10, 10, 10, 15, 15, 15, 15, 15, 20,
                                                     20, 20, 20, 20, 25, 25, 25, 25, 25, 30, 30, 30, 30, 30, 50};
  return keys;
}

// --- reward tracks, by row ---

const CollectorsPassUtils::Track& CollectorsPassUtils::FreemiumTiers() {
  // Static because GetTier hands out pointers to these entries, which must stay valid after the
  // call. The number behind each row is its array index and also the index in the claimed flags'
  // keys: inserting a row in the middle would make stored flags refer to different rewards. Every
  // fifth row from 5 on is a chest, here with skin 0 throughout.
  static const Track track{{
      One(K::Bomb, 1),                                                 // 0
      One(K::Rocket, 1),                                               // 1
      One(K::Coins, 25),                                               // 2
      One(K::UnlimitedShuffles, 10),                                   // 3
      One(K::Shuffle, 1),                                              // 4
      Chest(0, {{K::Coins, 25}, {K::UnlimitedLives, 10}}),             // 5
      One(K::Bomb, 1),                                                 // 6
      One(K::UnlimitedRockets, 10),                                    // 7
      One(K::Coins, 25),                                               // 8
      One(K::Shuffle, 1),                                              // 9
      Chest(0, {{K::Rocket, 1}, {K::UnlimitedBombs, 10}}),             // 10
      One(K::UnlimitedLives, 10),                                      // 11
      One(K::Bomb, 1),                                                 // 12
      One(K::Coins, 25),                                               // 13
      One(K::UnlimitedShuffles, 15),                                   // 14
      Chest(0, {{K::Coins, 25}, {K::Shuffle, 1}}),                     // 15
      One(K::UnlimitedLives, 15),                                      // 16
      One(K::Rocket, 1),                                               // 17
      One(K::UnlimitedRockets, 15),                                    // 18
      One(K::Coins, 25),                                               // 19
      Chest(0, {{K::Shuffle, 1}, {K::UnlimitedBombs, 15}}),            // 20
      One(K::UnlimitedLives, 15),                                      // 21
      One(K::Bomb, 1),                                                 // 22
      One(K::UnlimitedShuffles, 30),                                   // 23
      One(K::Coins, 50),                                               // 24
      Chest(0, {{K::UnlimitedLives, 30}, {K::UnlimitedRockets, 30}}),  // 25
      One(K::Rocket, 1),                                               // 26
      One(K::Coins, 50),                                               // 27
      One(K::UnlimitedBombs, 30),                                      // 28
      One(K::UnlimitedLives, 30),                                      // 29
      Chest(0, {{K::Rocket, 3}, {K::Bomb, 3}, {K::Shuffle, 3}}),       // 30
  }};
  return track;
}

const CollectorsPassUtils::Track& CollectorsPassUtils::PremiumTiers() {
  // Same shape as the free track, but row 0 is a gift and the chest skin rises with the row: row 5
  // has skin 1, row 10 skin 2, up to skin 6 on row 30, so skin is row / 5. Row 0 costs no keys, as
  // GetTierInfo starts there with a count of 0.
  static const Track track{{
      Gift({{K::Coins, 50}, {K::Paints, 10}, {K::SkipIts, 2}}),                                             // 0
      One(K::UnlimitedLives, 15),                                                                           // 1
      One(K::Bomb, 1),                                                                                      // 2
      One(K::UnlimitedShuffles, 15),                                                                        // 3
      One(K::Rocket, 1),                                                                                    // 4
      Chest(1, {{K::Coins, 50}, {K::UnlimitedLives, 15}}),                                                  // 5
      One(K::Coins, 75),                                                                                    // 6
      One(K::UnlimitedRockets, 15),                                                                         // 7
      One(K::Shuffle, 1),                                                                                   // 8
      One(K::UnlimitedLives, 15),                                                                           // 9
      Chest(2, {{K::Coins, 100}, {K::UnlimitedBombs, 15}}),                                                 // 10
      One(K::Rocket, 1),                                                                                    // 11
      One(K::Shuffle, 1),                                                                                   // 12
      One(K::UnlimitedRockets, 30),                                                                         // 13
      One(K::Bomb, 1),                                                                                      // 14
      Chest(3, {{K::Coins, 125}, {K::UnlimitedLives, 30}}),                                                 // 15
      One(K::UnlimitedShuffles, 30),                                                                        // 16
      One(K::UnlimitedLives, 30),                                                                           // 17
      One(K::Rocket, 1),                                                                                    // 18
      One(K::Shuffle, 1),                                                                                   // 19
      Chest(4, {{K::Coins, 150}, {K::Bomb, 1}, {K::UnlimitedBombs, 30}}),                                   // 20
      One(K::Rocket, 1),                                                                                    // 21
      One(K::UnlimitedLives, 30),                                                                           // 22
      One(K::UnlimitedRockets, 60),                                                                         // 23
      One(K::Shuffle, 2),                                                                                   // 24
      Chest(5, {{K::Coins, 200}, {K::UnlimitedShuffles, 60}}),                                              // 25
      One(K::Bomb, 2),                                                                                      // 26
      One(K::UnlimitedLives, 60),                                                                           // 27
      One(K::UnlimitedBombs, 60),                                                                           // 28
      One(K::Rocket, 1),                                                                                    // 29
      Chest(6, {{K::Coins, 500}, {K::Bomb, 5}, {K::Rocket, 5}, {K::Shuffle, 5}, {K::UnlimitedLives, 60}}),  // 30
  }};
  return track;
}

const CollectorsPassUtils::Track& CollectorsPassUtils::FreemiumTiersPreGameBoosters() {
  // The free track that GetTier picks when PreBoostersv2 is on. Claimed flags do not record which
  // variant was active, so a row claimed under one variant also counts as claimed under the other.
  // Key prices are shared too, which is why both variants need the same number of rows.
  static const Track track{{
      One(K::PreGameBomb, 1),                                                                       // 0
      One(K::UnlimitedPreGameColorClear, 15),                                                       // 1
      One(K::PreGameRocket, 1),                                                                     // 2
      One(K::UnlimitedBombs, 15),                                                                   // 3
      One(K::Coins, 50),                                                                            // 4
      Chest(0, {{K::UnlimitedLives, 15}, {K::UnlimitedPreGameRocket, 15}}),                         // 5
      One(K::Bomb, 1),                                                                              // 6
      One(K::UnlimitedPreGameBomb, 15),                                                             // 7
      One(K::PreGameColorClear, 1),                                                                 // 8
      One(K::PreGameRocket, 1),                                                                     // 9
      Chest(0, {{K::UnlimitedShuffles, 15}, {K::PreGameRocket, 1}}),                                // 10
      One(K::Rocket, 1),                                                                            // 11
      One(K::Coins, 50),                                                                            // 12
      One(K::UnlimitedRockets, 15),                                                                 // 13
      One(K::PreGameBomb, 1),                                                                       // 14
      Chest(0, {{K::Shuffle, 1}, {K::UnlimitedPreGameColorClear, 15}}),                             // 15
      One(K::UnlimitedLives, 15),                                                                   // 16
      One(K::Coins, 50),                                                                            // 17
      One(K::PreGameColorClear, 1),                                                                 // 18
      One(K::Bomb, 1),                                                                              // 19
      Chest(0, {{K::Shuffle, 1}, {K::UnlimitedBombs, 15}, {K::PreGameRocket, 1}}),                  // 20
      One(K::UnlimitedLives, 30),                                                                   // 21
      One(K::UnlimitedPreGameBomb, 15),                                                             // 22
      One(K::UnlimitedShuffles, 15),                                                                // 23
      One(K::PreGameRocket, 1),                                                                     // 24
      Chest(0, {{K::UnlimitedLives, 30}, {K::UnlimitedRockets, 15}}),                               // 25
      One(K::Rocket, 1),                                                                            // 26
      One(K::Coins, 100),                                                                           // 27
      One(K::UnlimitedPreGameRocket, 15),                                                           // 28
      One(K::Bomb, 3),                                                                              // 29
      Chest(0, {{K::Rocket, 3}, {K::Shuffle, 3}, {K::PreGameBomb, 3}, {K::PreGameColorClear, 3}}),  // 30
  }};
  return track;
}

const CollectorsPassUtils::Track& CollectorsPassUtils::PremiumTiersPreGameBoosters() {
  // The premium counterpart, picked by the same switch. Rows 0 to 4 match PremiumTiers; from row 5
  // on the rewards differ, while the gift on row 0, the chest rows and their skins 1 to 6 stay in
  // the same places.
  static const Track track{{
      Gift({{K::Coins, 50}, {K::Paints, 10}, {K::SkipIts, 2}}),  // 0
      One(K::UnlimitedLives, 15),                                // 1
      One(K::Bomb, 1),                                           // 2
      One(K::UnlimitedShuffles, 15),                             // 3
      One(K::Rocket, 1),                                         // 4
      Chest(1, {{K::Coins, 50}, {K::PreGameBomb, 1}}),           // 5
      One(K::PreGameColorClear, 1),                              // 6
      One(K::UnlimitedPreGameRocket, 15),                        // 7
      One(K::Shuffle, 1),                                        // 8
      One(K::UnlimitedLives, 15),                                // 9
      Chest(2, {{K::Coins, 100},
                {K::UnlimitedRockets, 15},
                {K::UnlimitedPreGameBomb, 15},
                {K::PreGameRocket, 1},
                {K::PreGameColorClear, 1}}),                                                                   // 10
      One(K::PreGameBomb, 1),                                                                                  // 11
      One(K::Shuffle, 2),                                                                                      // 12
      One(K::UnlimitedBombs, 15),                                                                              // 13
      One(K::UnlimitedPreGameColorClear, 15),                                                                  // 14
      Chest(3, {{K::Coins, 150}, {K::Rocket, 1}, {K::UnlimitedLives, 30}, {K::PreGameColorClear, 1}}),         // 15
      One(K::Rocket, 1),                                                                                       // 16
      One(K::UnlimitedLives, 30),                                                                              // 17
      One(K::Bomb, 2),                                                                                         // 18
      One(K::PreGameRocket, 1),                                                                                // 19
      Chest(4, {{K::Coins, 200}, {K::Shuffle, 2}, {K::UnlimitedBombs, 30}, {K::UnlimitedPreGameRocket, 30}}),  // 20
      One(K::Rocket, 2),                                                                                       // 21
      One(K::UnlimitedPreGameBomb, 30),                                                                        // 22
      One(K::UnlimitedRockets, 30),                                                                            // 23
      One(K::PreGameRocket, 1),                                                                                // 24
      Chest(5, {{K::Coins, 200}, {K::UnlimitedShuffles, 30}, {K::PreGameBomb, 1}}),                            // 25
      One(K::UnlimitedPreGameColorClear, 30),                                                                  // 26
      One(K::UnlimitedLives, 60),                                                                              // 27
      One(K::Shuffle, 3),                                                                                      // 28
      One(K::Rocket, 3),                                                                                       // 29
      Chest(6, {{K::Coins, 500},
                {K::Bomb, 5},
                {K::UnlimitedLives, 60},
                {K::PreGameBomb, 5},
                {K::PreGameRocket, 5},
                {K::PreGameColorClear, 5}}),  // 30
  }};
  return track;
}

// --- the window ---

CollectorsPassUtils::PassDates CollectorsPassUtils::GetCurrentPassDates() {
  // Worked on the local calendar: a daylight-saving change inside the month moves neither end.
  const engine::DateTime now = engine::DeviceClock::Now();
  // Both ends are worked out from the month the device's clock shows now, so the window moves on
  // by itself when the month changes. The start is counted from this month's start and the end
  // from the next month's, less one day: an after padding of 0 ends on the last day of this month,
  // and one of 1 on the first day of the next.
  return {engine::Calendar::MonthStart(now).AddDays(FEATURE_PADDING_DAYS_BEFORE),
          engine::Calendar::NextMonthStart(now).AddDays(FEATURE_PADDING_DAYS_AFTER - 1)};
}

bool CollectorsPassUtils::IsCollectorsPassActive() {
  const engine::DateTime now = engine::DeviceClock::Now();
  const PassDates window = GetCurrentPassDates();
  // Both ends belong to the window, so a moment exactly equal to the start or the end counts as
  // active. Window and now are both in local time and can be compared directly.
  return window.start <= now && now <= window.end;
}

int CollectorsPassUtils::GetMaximumLives() {
  // Needs the feature switched on and the window open; whether the player has the premium track is
  // not asked. The limit is worked out anew on each call, so it drops back to MAXIMUM_LIVES once
  // the window closes, without any stored state to undo.
  return ABTestManager::CollectorsPassConfig.CollectorsPass && IsCollectorsPassActive() ? MAXIMUM_LIVES_COLLECTORS_PASS
                                                                                        : MAXIMUM_LIVES;
}

// --- tiers ---

CollectorsPassUtils::TierInfo CollectorsPassUtils::GetTierInfo(float OverrideProgress) {
  // Not a number, or no end to it, is no override.
  float keys = OverrideProgress >= 0 && std::isfinite(OverrideProgress) ? OverrideProgress : StoredProgress();
  // From here on keys holds what is left to spend. A negative override is the way to ask for the
  // player's stored progress, while 0 is a real override and gives the start of row 0.
  const std::array<int, TIERS_COUNT - 1>& perTier = KeysPerTier();
  int row = 0;
  // Pays for one row after another until the next price can't be met. With 8 keys, prices 1, 2 and
  // 3 are paid and 2 keys remain against a price of 5, giving row 3 with 2 of 5. Meeting a price
  // exactly moves on: 1 key gives row 1 with 0 left. The row test comes first, because perTier has
  // no entry for the last row.
  while (row < TIERS_COUNT - 1 && keys >= static_cast<float>(perTier[static_cast<size_t>(row)])) {
    keys -= static_cast<float>(perTier[static_cast<size_t>(row)]);
    ++row;
  }
  // Below the last row there are no bank coins and the bank can't be full, so the two final fields
  // are fixed. Passing this line means all prices are paid and keys holds the surplus.
  if (row < TIERS_COUNT - 1) return {row, keys, perTier[static_cast<size_t>(row)], 0, false};
  // The bank: counted in whole steps rather than step by step, so any count of keys costs the
  // same; the remainder stays below one step also when the cap cut the coins.
  const float steps = std::floor(keys / LAST_TIER_KEYS);
  // Has to follow the step count, which needs the full surplus. For a surplus of twice
  // LAST_TIER_KEYS plus half of it, the count is 2 steps and the remainder is half a step.
  keys = std::fmod(keys, static_cast<float>(LAST_TIER_KEYS));
  // The cap is tested in floating point before the conversion to int, since a float too large for
  // an int has no defined result when converted. Only a step count whose coins stay under the cap
  // gets converted.
  const int coins = steps * LAST_TIER_COINS >= LAST_TIER_TOTAL_COINS ? LAST_TIER_TOTAL_COINS
                                                                     : static_cast<int>(steps) * LAST_TIER_COINS;
  // Coins never exceed the cap, so the last field is true exactly when the bank is full. The
  // progress within a step is still reported then.
  return {TIERS_COUNT - 1, keys, LAST_TIER_KEYS, coins, coins >= LAST_TIER_TOTAL_COINS};
}

CollectorsPassUtils::Tier CollectorsPassUtils::GetTier(int TierIndex) {
  if (!ValidRow(TierIndex)) {
    // Nothing to claim on a row that does not exist.
    engine::Log::Warning("Collectors pass: no tier row " + std::to_string(TierIndex));
    // An empty reward instead of null lets a caller follow both pointers without a test, and being
    // static it outlives the call. With both tracks reported as claimed, the row offers nothing to
    // collect.
    static const CollectionRewardData none;
    return {true, true, &none, &none};
  }
  // Read once so that the free and the premium reward of one result come from the same variant.
  const bool preGame = ABTestManager::GlobalConfig2.PreBoostersv2;
  const size_t row = static_cast<size_t>(TierIndex);
  // The claimed flags are copies taken now, so a Tier obtained before a claim does not show it and
  // must be fetched again. The reward pointers lead into the static tables: callers don't own
  // them. The index was checked above, which the unchecked array access relies on.
  return {GetFreemiumTierClaimed(TierIndex), GetPremiumTierClaimed(TierIndex),
          &(preGame ? FreemiumTiersPreGameBoosters() : FreemiumTiers())[row],
          &(preGame ? PremiumTiersPreGameBoosters() : PremiumTiers())[row]};
}

// --- entries ---

int CollectorsPassUtils::GetProgress() { return Prefs::GetInt(COLLECTORS_PASS_PROGRESS, 0); }
// Stores the value as given, without a lower limit. GetProgress hands it back unchanged, negative
// or not; it is StoredProgress that turns a negative count into 0 for GetTierInfo.
void CollectorsPassUtils::SetProgress(int Progress) { Prefs::SetInt(COLLECTORS_PASS_PROGRESS, Progress); }

// A second count under its own key, independent of the progress above: GetTierInfo does not look
// at it, and writing one leaves the other alone. Only ResetCollectorsPass handles the two
// together.
int CollectorsPassUtils::GetAccumulatedProgress() { return Prefs::GetInt(COLLECTORS_PASS_ACCUMULATED_PROGRESS, 0); }
void CollectorsPassUtils::SetAccumulatedProgress(int AccumulatedProgress) {
  Prefs::SetInt(COLLECTORS_PASS_ACCUMULATED_PROGRESS, AccumulatedProgress);
}

// Does not check the row, unlike the setter. Since the setter writes no key outside the valid
// rows, such an index reads as unclaimed here, while GetTier reports the same index as claimed.
// Callers with an uncertain index should therefore ask GetTier.
bool CollectorsPassUtils::GetFreemiumTierClaimed(int TierIndex) {
  return Flag(RowKey(COLLECTORS_PASS_FREEMIUM_TIER_CLAIMED, TierIndex));
}
void CollectorsPassUtils::SetFreemiumTierClaimed(int TierIndex, bool IsClaimed) {
  // Checked before anything is written, because ResetCollectorsPass clears valid rows only: a flag
  // stored for another index would survive into the next pass.
  if (!ValidRow(TierIndex)) {
    engine::Log::Warning("Collectors pass: no tier row " + std::to_string(TierIndex) + " to mark claimed");
    return;
  }
  SetFlag(RowKey(COLLECTORS_PASS_FREEMIUM_TIER_CLAIMED, TierIndex), IsClaimed);
}

// Uses a key pattern of its own, so claiming a row's free reward leaves its premium reward open,
// and the other way round.
bool CollectorsPassUtils::GetPremiumTierClaimed(int TierIndex) {
  return Flag(RowKey(COLLECTORS_PASS_PREMIUM_TIER_CLAIMED, TierIndex));
}
// Records the claim and nothing more: it neither grants the reward nor checks that the row has
// been reached or the premium track is owned. That is up to the caller.
void CollectorsPassUtils::SetPremiumTierClaimed(int TierIndex, bool IsClaimed) {
  if (!ValidRow(TierIndex)) {
    engine::Log::Warning("Collectors pass: no tier row " + std::to_string(TierIndex) + " to mark claimed");
    return;
  }
  SetFlag(RowKey(COLLECTORS_PASS_PREMIUM_TIER_CLAIMED, TierIndex), IsClaimed);
}

bool CollectorsPassUtils::GetCollectorsPassEndProcessed() { return Flag(COLLECTORS_PASS_END_PROCESSED); }
// One flag for the pass as a whole, not per row. Once set it stays on across runs until it is
// written again or ResetCollectorsPass clears it.
void CollectorsPassUtils::SetCollectorsPassEndProcessed(bool IsClaimed) {
  SetFlag(COLLECTORS_PASS_END_PROCESSED, IsClaimed);
}

// Returns all entries managed here to their starting values, after which GetTierInfo reports row 0
// with no keys. A new stored entry for the pass has to be added here too, or its value would carry
// over into the next pass.
void CollectorsPassUtils::ResetCollectorsPass() {
  SetProgress(0);
  SetAccumulatedProgress(0);
  SetCollectorsPassEndProcessed(false);
  // Runs through the last row as well, which has rewards to claim although it has no key price,
  // and clears both tracks whether or not the player had premium.
  for (int row = 0; row < TIERS_COUNT; ++row) {
    SetFreemiumTierClaimed(row, false);
    SetPremiumTierClaimed(row, false);
  }
}
