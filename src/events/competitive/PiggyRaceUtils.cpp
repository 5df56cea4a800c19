/*
 * Keeps a race's state in preference entries and works out standings, pool and prizes from them on
 * request. GenerateContestants starts a race by writing names, head starts and hourly rates. A
 * bot's progress is then computed from the device clock and WeekendStartDate rather than stored,
 * while the player's grows through OnStarCollected. GetContestants gathers both into the list that
 * the rank, the pool and the change check are built on. WeekendStartDate must hold the race's date
 * before bot progress is read: with the minimum date, bots stand at their full-race totals.
 */
#include "events/competitive/PiggyRaceUtils.h"

#include <algorithm>
#include <cmath>

#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/DeviceCulture.h"
#include "engine/util/Random.h"
#include "engine/util/TextFormat.h"
#include "events/competitive/RandomizePseudo.h"

namespace {

std::string Key(const char* prefix, int index) { return prefix + std::to_string(index); }

}  // namespace

// Built once, on first use. The groups sum to 32 + 18 + 20 + 15 + 10 + 5 = 100, so raising one
// share means lowering another.
const std::array<float, 50>& PiggyRaceUtils::Shares() {
  static const std::array<float, 50> shares = [] {
    std::array<float, 50> s{};
    s[0] = 10;
    s[1] = 9;
    s[2] = 8;
    s[3] = 5;
    for (size_t i = 4; i < 10; ++i) s[i] = 3;
    for (size_t i = 10; i < 20; ++i) s[i] = 2;
    for (size_t i = 20; i < 30; ++i) s[i] = 1.5f;
    for (size_t i = 30; i < 40; ++i) s[i] = 1;
    for (size_t i = 40; i < 50; ++i) s[i] = 0.5f;
    return s;
  }();
  return shares;
}

int PiggyRaceUtils::ContestantsCount() {
  // The panels slide in seven rows and the shares cover fifty positions.
  return std::clamp(ABTestManager::PiggyRaceConfig.ContestantsCount, 7, 50);
}

// A bot's ranks are its head start plus hours times its rate. At Saturday 00:00, 12 hours have
// passed, so a head start of 2 and a rate of 0.5 give 8. After 60 hours the value stands still.
float PiggyRaceUtils::GetContestantProgress(int index) {
  if (index == 0) return GetPlayerProgress();
  // The minimum date is not shifted, since half a day earlier would fall below the range. The
  // hours since it far exceed 60, so the cap applies.
  const engine::DateTime weekend = WeekendStartDate;
  // Friday 12:00 of the race's weekend; the bots run for 60 hours from there.
  const engine::DateTime start = weekend == engine::DateTime::MinValue ? weekend : weekend.AddDays(-0.5);
  float hours = static_cast<float>((engine::DeviceClock::Now() - start).TotalHours());
  // A clock before the start counts as the whole race, as it does after it.
  if (hours > kRaceHours || hours < 0) hours = kRaceHours;
  return GetContestantAdvantageProgress(index) + hours * GetContestantProgressPerHour(index);
}

std::vector<PiggyRaceUtils::PiggyRaceContestant> PiggyRaceUtils::GetContestants(bool sort) {
  const int count = ContestantsCount();
  std::vector<PiggyRaceContestant> all;
  all.reserve(static_cast<size_t>(count));
  all.push_back({GetContestantName(0), GetPlayerProgress()});
  for (int i = 1; i < count; ++i) all.push_back({GetContestantName(i), GetContestantProgress(i)});
  // Stable: on equal progress the player, first in the list, keeps the better place.
  if (sort) {
    std::stable_sort(all.begin(), all.end(),
                     [](const PiggyRaceContestant& a, const PiggyRaceContestant& b) { return a.Progress > b.Progress; });
  }
  return all;
}

// The player is found by name and exact progress together. Comparing floats for equality works
// here because both values are read from the same entry. Without a stored player name no entry
// matches, and the last place is returned.
int PiggyRaceUtils::GetPlayerRank() {
  const std::vector<PiggyRaceContestant> sorted = GetContestants(true);
  const PiggyRaceContestant player{PLAYER_HANDLER, GetPlayerProgress()};
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i] == player) return static_cast<int>(i);
  }
  engine::Log::Warning("[PiggyRace] the player is not among the contestants (no race joined)");
  return static_cast<int>(sorted.size()) - 1;
}

// The old snapshot must be read in full before the loop that overwrites it, or the lists would
// always agree. Whole stars are compared place by place, so movement within a star is no change.
// Calling this uses up the difference: a second call compares with the values just saved.
std::tuple<bool, std::vector<PiggyRaceUtils::PiggyRaceContestant>, std::vector<PiggyRaceUtils::PiggyRaceContestant>>
PiggyRaceUtils::PreviousProgressesChanged() {
  std::vector<PiggyRaceContestant> current = GetContestants(true);
  std::vector<PiggyRaceContestant> previous;
  const int count = static_cast<int>(current.size());
  for (int i = 0; i < count; ++i) previous.push_back({GetContestantName(i), GetContestantPreviousProgress(i)});
  std::stable_sort(previous.begin(), previous.end(),
                   [](const PiggyRaceContestant& a, const PiggyRaceContestant& b) { return a.Progress > b.Progress; });
  for (int i = 0; i < count; ++i) SetContestantPreviousProgress(i, current[static_cast<size_t>(i)].Progress);
  bool changed = false;
  for (size_t i = 0; i < current.size() && !changed; ++i) changed = Stars(current[i].Progress) != Stars(previous[i].Progress);
  return {changed, current, previous};
}

void PiggyRaceUtils::GenerateContestants(const PseudoPool* pool) {
  const PiggyRaceConfig& config = ABTestManager::PiggyRaceConfig;
  const int count = ContestantsCount();
  SetContestantName(0, PLAYER_HANDLER);
  SetPlayerProgress(0);
  SetPlayerAccumulatedProgress(0);
  // GetRandomPseudos returns either the full count or nothing, so the warning below means that the
  // pool is missing or empty.
  const std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(pool, count, false, 1, -1);
  if (names.size() < static_cast<size_t>(count)) {
    engine::Log::Warning("[PiggyRace] the name pool gave " + std::to_string(names.size()) + " names for " +
                         std::to_string(count - 1) + " opponents; the others stay unnamed");
  }
  for (int i = 1; i < count; ++i) {
    const size_t name = static_cast<size_t>(i);  // the first drawn name is left out
    SetContestantName(i, name < names.size() ? names[name] : std::string());
    SetContestantAdvantageProgress(i);
    SetContestantProgressPerHour(i, engine::Random::Range(config.MinimumProgressPerHour, config.MaximumProgressPerHour));
  }
}

// The pool grows during the race, as it follows live progress. Rounding down happens once, after
// the sum: 500 initial coins, 2 per rank and 120.7 ranks in total give 500 + 241 = 741.
int PiggyRaceUtils::GetCoinsPool() {
  const PiggyRaceConfig& config = ABTestManager::PiggyRaceConfig;
  float sum = 0;
  for (const PiggyRaceContestant& c : GetContestants(false)) sum += c.Progress;
  return config.InitialCoins + static_cast<int>(std::floor(sum * static_cast<float>(config.CoinsAddedPerRank)));
}

// Rounds down, so fractions of a coin are not paid: position 20 has a share of 1.5, which from a
// pool of 999 gives 14.
int PiggyRaceUtils::GetPlayerPrize(int position, int pool) {
  if (position < 0 || position >= static_cast<int>(Shares().size())) {
    engine::Log::Warning("[PiggyRace] no share for position " + std::to_string(position + 1));
    return 0;
  }
  return static_cast<int>(std::floor(Shares()[static_cast<size_t>(position)] * static_cast<float>(pool) / 100.f));
}

std::string PiggyRaceUtils::ShareText(int position) {
  if (position < 0 || position >= static_cast<int>(Shares().size())) return "0";
  const float share = Shares()[static_cast<size_t>(position)];
  std::string text = engine::TextFormat::FormatNumbers("{0:0.0}", {share}).value_or("");
  // Formatting that fails leaves an empty text, and 10 comes out with a final 0; both fall back to
  // the whole part. Testing for empty first keeps back() valid.
  if (text.empty() || text.back() == '0') text = std::to_string(static_cast<int>(share));
  return text;
}

// Turns ranks into whole stars, dropping a begun one: at 60 stars per rank, 2.5 ranks are 150
// stars.
int PiggyRaceUtils::Stars(float progress) {
  return static_cast<int>(std::floor(progress * static_cast<float>(ABTestManager::PiggyRaceConfig.StarsPerRank)));
}

void PiggyRaceUtils::OnStarCollected(int multiplier, bool doubleRewards) {
  if (!ABTestManager::PiggyRaceConfig.PiggyRace) return;
  // At least 1, so that the division below cannot be by zero.
  const int starsPerRank = std::max(ABTestManager::PiggyRaceConfig.StarsPerRank, 1);
  const float p = 1.f / static_cast<float>(starsPerRank);
  const float m = static_cast<float>(multiplier);
  const float d = doubleRewards ? 2.f : 1.f;
  // With 60 stars per rank, a multiplier of 2 and double rewards, the player gains 4/60 of a rank
  // while the accumulated progress gains 2/60.
  SetPlayerProgress(GetPlayerProgress() + m * (d * p));
  SetPlayerAccumulatedProgress(GetPlayerAccumulatedProgress() + m * p);
}

// The player's progress uses the contestants' key prefix with index 0. A missing entry reads as 0,
// as in the other numeric getters below.
float PiggyRaceUtils::GetPlayerProgress() { return engine::Prefs::GetFloat(Key(kContestantProgress, 0), 0.f); }
void PiggyRaceUtils::SetPlayerProgress(float progress) { engine::Prefs::SetFloat(Key(kContestantProgress, 0), progress); }
float PiggyRaceUtils::GetPlayerAccumulatedProgress() { return engine::Prefs::GetFloat(kAccumulatedProgress, 0.f); }
void PiggyRaceUtils::SetPlayerAccumulatedProgress(float progress) { engine::Prefs::SetFloat(kAccumulatedProgress, progress); }
std::string PiggyRaceUtils::GetContestantName(int index) { return engine::Prefs::GetString(Key(kContestantName, index)); }
void PiggyRaceUtils::SetContestantName(int index, const std::string& name) {
  engine::Prefs::SetString(Key(kContestantName, index), name);
}
// Draws the head start itself, unlike the rate setter, which is handed its value; each call
// therefore replaces a bot's head start with a new one.
void PiggyRaceUtils::SetContestantAdvantageProgress(int index) {
  engine::Prefs::SetFloat(Key(kContestantAdvantage, index),
                          engine::Random::Range(CONTESTANT_MINIMUM_ADVANTAGE, CONTESTANT_MAXIMUM_ADVANTAGE));
}
float PiggyRaceUtils::GetContestantAdvantageProgress(int index) {
  return engine::Prefs::GetFloat(Key(kContestantAdvantage, index), 0.f);
}
void PiggyRaceUtils::SetContestantProgressPerHour(int index, float rate) {
  engine::Prefs::SetFloat(Key(kContestantProgressPerHour, index), rate);
}
float PiggyRaceUtils::GetContestantProgressPerHour(int index) {
  return engine::Prefs::GetFloat(Key(kContestantProgressPerHour, index), 0.f);
}
void PiggyRaceUtils::SetContestantPreviousProgress(int index, float progress) {
  engine::Prefs::SetFloat(Key(kContestantPreviousProgress, index), progress);
}
float PiggyRaceUtils::GetContestantPreviousProgress(int index) {
  return engine::Prefs::GetFloat(Key(kContestantPreviousProgress, index), 0.f);
}
