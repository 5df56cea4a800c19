/*
 * Runs the state and arithmetic of a tournament held twice between weekends, with the player
 * against generated bots. CurrentWindow and JoinDates work out the dates, and GenerateContestants
 * stores each bot's name, hourly rate and a map of its pauses. From then on a bot's trophies are
 * recomputed at each read from the clock, the start and end dates, the map and the rate, while the
 * player's come from a stored number. GetContestants joins them into one list, which
 * LiveEventRanking sorts for the rank. The static start and end dates must be set before bot
 * progress is read.
 */
#include "events/competitive/TrophyTournamentUtils.h"

#include <algorithm>
#include <cmath>

#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/DeviceCulture.h"
#include "engine/util/Random.h"
#include "events/competitive/LiveEventRanking.h"
#include "events/competitive/RandomizePseudo.h"

namespace {

using Kind = CollectionRewardType;

std::string Key(const char* prefix, int index) { return prefix + std::to_string(index); }

}  // namespace

// A bundle's place in the table is the rank it pays: six entries, so ranks 0 to 5 are rewarded.
// Ranks 2 and 3 share a bundle's contents, as do 4 and 5, but each needs its own entry. The table
// is static because callers get references into it.
const LiveEventRewards::Table& TrophyTournamentUtils::Rewards() {
  static const LiveEventRewards::Table table = {
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 0,
                                   {{Kind::Coins, 150}, {Kind::ExperiencePoints, 25}, {Kind::Paints, 5},
                                    {Kind::UnlimitedLives, 60}, {Kind::UnlimitedRockets, 15},
                                    {Kind::UnlimitedShuffles, 15}}),
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 1,
                                   {{Kind::Coins, 100}, {Kind::Rocket, 1}, {Kind::ExperiencePoints, 10},
                                    {Kind::UnlimitedLives, 60}, {Kind::UnlimitedBombs, 20}}),
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 2,
                                   {{Kind::Coins, 75}, {Kind::Bomb, 1}, {Kind::UnlimitedLives, 45},
                                    {Kind::UnlimitedShuffles, 30}}),
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 2,
                                   {{Kind::Coins, 75}, {Kind::Bomb, 1}, {Kind::UnlimitedLives, 45},
                                    {Kind::UnlimitedShuffles, 30}}),
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 3,
                                   {{Kind::Coins, 50}, {Kind::Shuffle, 1}, {Kind::UnlimitedLives, 30}}),
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 3,
                                   {{Kind::Coins, 50}, {Kind::Shuffle, 1}, {Kind::UnlimitedLives, 30}}),
  };
  return table;
}

// Also six entries, with the same coins per rank as Rewards(), so that switching tables changes
// the extras but not who is rewarded.
const LiveEventRewards::Table& TrophyTournamentUtils::RewardsPreGameBoosters() {
  static const LiveEventRewards::Table table = {
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 0,
                                   {{Kind::Coins, 150}, {Kind::Bomb, 1}, {Kind::UnlimitedLives, 60},
                                    {Kind::UnlimitedRockets, 15}, {Kind::UnlimitedShuffles, 15},
                                    {Kind::PreGameRocket, 1}, {Kind::PreGameColorClear, 1},
                                    {Kind::UnlimitedPreGameBomb, 15}}),
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 1,
                                   {{Kind::Coins, 100}, {Kind::Rocket, 1}, {Kind::UnlimitedLives, 60},
                                    {Kind::UnlimitedBombs, 15}, {Kind::PreGameBomb, 1},
                                    {Kind::UnlimitedPreGameColorClear, 15}}),
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 2,
                                   {{Kind::Coins, 75}, {Kind::Bomb, 1}, {Kind::UnlimitedLives, 45},
                                    {Kind::UnlimitedShuffles, 30}, {Kind::PreGameColorClear, 1}}),
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 2,
                                   {{Kind::Coins, 75}, {Kind::Bomb, 1}, {Kind::UnlimitedLives, 45},
                                    {Kind::UnlimitedShuffles, 30}, {Kind::PreGameColorClear, 1}}),
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 3,
                                   {{Kind::Coins, 50}, {Kind::Bomb, 1}, {Kind::Rocket, 1}, {Kind::Shuffle, 1},
                                    {Kind::UnlimitedLives, 30}}),
      CollectionRewardData::Bundle(CollectionBundleType::Gift, 3,
                                   {{Kind::Coins, 50}, {Kind::Bomb, 1}, {Kind::Rocket, 1}, {Kind::Shuffle, 1},
                                    {Kind::UnlimitedLives, 30}}),
  };
  return table;
}

const LiveEventRewards::Table& TrophyTournamentUtils::GetRewards() {
  return LiveEventRewards::Choose(Rewards(), RewardsPreGameBoosters());
}

// Splits the time before weekendStart into two windows: index 0 from five days before it up to the
// middle, index 1 from there to weekendStart. A time exactly at the middle belongs to the second.
// On a weekend a default Window is returned.
TrophyTournamentUtils::Window TrophyTournamentUtils::CurrentWindow(engine::DateTime now, engine::DateTime weekendStart,
                                                                   bool isWeekend, int debugDeltaHours) {
  if (isWeekend) return {};
  const engine::DateTime middle = weekendStart.AddDays(-EVENT_DURATION_DAYS);  // Wednesday 12:00
  Window window = now < middle ? Window{weekendStart.AddDays(-5), middle, 0} : Window{middle, weekendStart, 1};
  // The shift comes after the choice, so it moves the dates but not the index: a delta of 3 puts
  // both ends three hours earlier.
  window.start = window.start.AddHours(-debugDeltaHours);
  window.end = window.end.AddHours(-debugDeltaHours);
  return window;
}

// Limits how long the bots have already been playing when the player joins. With a maximum of 12
// hours, joining 30 hours into the window starts the contest 12 hours ago, while joining 5 hours
// in keeps the window's own start. The end stays, so a late joiner has a shorter contest.
TrophyTournamentUtils::Window TrophyTournamentUtils::JoinDates(const Window& window, engine::DateTime now,
                                                               double maximumAdvantageHours) {
  const engine::DateTime earliest = now.AddHours(-maximumAdvantageHours);
  return {std::max(window.start, earliest), window.end, window.index};
}

void TrophyTournamentUtils::SetAccumulatedProgress(int n) { engine::Prefs::SetInt(kAccumulatedProgress, n); }
int TrophyTournamentUtils::GetAccumulatedProgress() { return engine::Prefs::GetInt(kAccumulatedProgress, 0); }
void TrophyTournamentUtils::SetPlayerProgress(int progress) {
  engine::Prefs::SetInt(Key(kContestantProgress, 0), progress);
}
int TrophyTournamentUtils::GetPlayerProgress() { return engine::Prefs::GetInt(Key(kContestantProgress, 0), 0); }
void TrophyTournamentUtils::SetContestantName(int index, const std::string& name) {
  engine::Prefs::SetString(Key(kContestantName, index), name);
}
std::string TrophyTournamentUtils::GetContestantName(int index) {
  return engine::Prefs::GetString(Key(kContestantName, index));
}
void TrophyTournamentUtils::SetContestantProgressPerHour(int index, float rate) {
  engine::Prefs::SetFloat(Key(kContestantProgressPerHour, index), rate);
}
float TrophyTournamentUtils::GetContestantProgressPerHour(int index) {
  return engine::Prefs::GetFloat(Key(kContestantProgressPerHour, index), 0.f);
}

// Starts a contest by overwriting the names, rates and pause maps of the last one, and sets the
// player to 0 trophies. The player's rate is 0, as that progress is counted and not computed.
void TrophyTournamentUtils::GenerateContestants(const PseudoPool* pool) {
  const TrophyTournamentConfig& config = ABTestManager::TrophyTournamentConfig;
  SetContestantName(0, PLAYER_HANDLER);
  SetPlayerProgress(0);
  SetContestantProgressPerHour(0, 0);
  const std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(pool, CONTESTANTS_COUNT - 1, false, 1, -1);
  if (names.size() < static_cast<size_t>(CONTESTANTS_COUNT - 1)) {
    engine::Log::Warning("[TrophyTournament] the name pool gave " + std::to_string(names.size()) +
                         " names for 49 opponents; the others stay unnamed");
  }
  for (int i = 1; i < CONTESTANTS_COUNT; ++i) {
    // One draw picks the bot's strength: below 0.4 easy, from 0.4 up to 0.8 medium, otherwise the
    // hard bounds set beforehand. With even draws from 0 to 1 that is about 40, 40 and 20 percent.
    const float u = engine::Random::Value();
    float low = config.HardMinimumProgressPerHour, high = config.HardMaximumProgressPerHour;
    if (u < 0.4f) {
      low = config.EasyMinimumProgressPerHour;
      high = config.EasyMaximumProgressPerHour;
    } else if (u < 0.8f) {
      low = config.MediumMinimumProgressPerHour;
      high = config.MediumMaximumProgressPerHour;
    }
    GenerateIdlingMap(i);
    // Just the opponents' names were drawn, so bot 1 takes the first one at position 0.
    const size_t name = static_cast<size_t>(i - 1);
    SetContestantName(i, name < names.size() ? names[name] : std::string());
    SetContestantProgressPerHour(i, engine::Random::Range(low, high));
  }
}

// Writes the bot's pauses as pairs of start and length, each number followed by a dash. Starts
// count from the beginning of the contest, lengths do not: playing 3, idling 2, playing 4 and
// idling 1.5 hours gives the pairs 3, 2 and 9, 1.5. The numbers must not be negative, since a
// minus sign would read as a separator.
void TrophyTournamentUtils::GenerateIdlingMap(int index) {
  const TrophyTournamentConfig& config = ABTestManager::TrophyTournamentConfig;
  double t = 0;
  std::string map;
  do {
    t += engine::Random::Range(config.MinimumPlayingHours, config.MaximumPlayingHours);
    map += FormatHours(t) + "-";
    const double idle = engine::Random::Range(config.MinimumIdlingHours, config.MaximumIdlingHours);
    map += FormatHours(idle) + "-";
    t += idle;
  } while (t < kIdleMapHours);
  engine::Prefs::SetString(Key(kIdlingMap, index), map);
}

// Adds up the pauses that fall within elapsedHours. For the pairs 3, 2 and 9, 1.5 at 10 hours, the
// first counts in full and the second for the 1 hour passed, giving 3.
float TrophyTournamentUtils::GetIdlingHours(int index, float elapsedHours) {
  const std::string map = engine::Prefs::GetString(Key(kIdlingMap, index));
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t dash = map.find('-'); dash != std::string::npos; dash = map.find('-', from)) {
    parts.push_back(map.substr(from, dash - from));
    from = dash + 1;
  }
  // Keeps a last number that has no dash after it; a map written by GenerateIdlingMap ends in a
  // dash and leaves nothing here.
  if (from < map.size()) parts.push_back(map.substr(from));
  double idle = 0;
  // Steps over whole pairs, so a start without a length is ignored and an empty map gives 0.
  for (size_t pair = 0; pair + 1 < parts.size(); pair += 2) {
    const double start = ParseHours(parts[pair]);
    const double length = ParseHours(parts[pair + 1]);
    // A begun span counts only what has passed of it: bots never lose trophies.
    if (start < elapsedHours) idle += std::clamp(elapsedHours - start, 0.0, std::max(length, 0.0));
  }
  return static_cast<float>(idle);
}

int TrophyTournamentUtils::GetContestantProgress(int index) {
  if (index == 0) return GetPlayerProgress();
  const engine::DateTime start = TrophyTournamentStartDate;
  const engine::DateTime end = TrophyTournamentEndDate;
  // A negative length becomes 0, because std::clamp needs its lower bound not to exceed the upper
  // one. Clamping the elapsed time gives bots nothing before the start and freezes them after the
  // end.
  const double length = std::max((end - start).TotalHours(), 0.0);
  const double elapsed = std::clamp((engine::DeviceClock::Now() - start).TotalHours(), 0.0, length);
  const double idle = GetIdlingHours(index, static_cast<float>(elapsed));
  // Only playing time earns trophies, in whole numbers: 10 hours elapsed, 3 of them idle, at a
  // rate of 2.5 make 17.5, so 17.
  const double progress = std::floor((elapsed - idle) * GetContestantProgressPerHour(index));
  return progress > 0 ? static_cast<int>(progress) : 0;
}

std::vector<TrophyTournamentUtils::TrophyTournamentContestant> TrophyTournamentUtils::GetContestants(
    bool sortContestants) {
  std::vector<TrophyTournamentContestant> all;
  all.reserve(CONTESTANTS_COUNT);
  // The player's name comes from the constant and not from the store, so the entry is complete
  // even before any contest was generated. Unsorted, each contestant stands at the position of its
  // Index.
  all.push_back({0, PLAYER_HANDLER, GetPlayerProgress()});
  for (int i = 1; i < CONTESTANTS_COUNT; ++i) all.push_back({i, GetContestantName(i), GetContestantProgress(i)});
  return sortContestants ? LiveEventRanking::Sorted(std::move(all)) : all;
}

int TrophyTournamentUtils::GetPlayerRank() { return LiveEventRanking::PlayerRank(GetContestants(true)); }

// The pause maps are written with this and read back with ParseHours, so the two must agree on the
// number format, including the device culture's decimal sign.
std::string TrophyTournamentUtils::FormatHours(double hours) { return engine::DeviceCulture::FormatNumber(hours, 2); }

// Text that is no number counts as 0 hours: a bad length adds no pause, and a bad start puts the
// pause at the beginning.
double TrophyTournamentUtils::ParseHours(const std::string& text) {
  return engine::DeviceCulture::ParseNumber(text).value_or(0);
}
