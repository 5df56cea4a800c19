/*
 * Keeps the battle's state in the preference store and works out the standings from it on each
 * read. A bot's points are not stored but computed from its stored rate and BlitzBattleStartTime,
 * while the player's points are a stored number, so the two change in different ways.
 * GenerateContestants prepares a battle and ends with a snapshot of everyone's points.
 * ProgressChanged later compares live points with that snapshot, and UpdatePreviousProgresses
 * takes a new one.
 */
#include "events/competitive/BlitzBattleUtils.h"

#include <algorithm>
#include <cmath>

#include "core/CollectionRewardType.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/Random.h"
#include "events/competitive/LiveEventRanking.h"
#include "events/competitive/RandomizePseudo.h"

namespace {

using Kind = CollectionRewardType;

// Appends the contestant index to an entry prefix; index 0 is the player and 1 to 4 are the bots.
std::string Key(const char* prefix, int index) { return prefix + std::to_string(index); }

}  // namespace

const CollectionRewardData& BlitzBattleUtils::Rewards() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid for callers that hold on to it.
  static const CollectionRewardData bundle = CollectionRewardData::Chest(
      0, {{Kind::Coins, 100}, {Kind::Rocket, 1}, {Kind::Bomb, 1}, {Kind::ExperiencePoints, 50},
          {Kind::UnlimitedLives, 60}, {Kind::UnlimitedShuffles, 60}});
  return bundle;
}

const CollectionRewardData& BlitzBattleUtils::RewardsPreGameBoosters() {
  static const CollectionRewardData bundle = CollectionRewardData::Chest(
      0, {{Kind::Coins, 100}, {Kind::Rocket, 1}, {Kind::Bomb, 1}, {Kind::UnlimitedLives, 60},
          {Kind::UnlimitedShuffles, 60}, {Kind::PreGameRocket, 1}, {Kind::PreGameBomb, 1},
          {Kind::UnlimitedPreGameColorClear, 60}});
  return bundle;
}

const CollectionRewardData& BlitzBattleUtils::GetRewards() {
  // The flag is read on each call, so the bundle offered follows the current configuration and not
  // the one in force when the battle began.
  return ABTestManager::GlobalConfig2.PreBoostersv2 ? RewardsPreGameBoosters() : Rewards();
}

std::pair<bool, engine::TimeSpan> BlitzBattleUtils::GetEventStatus() { return GetEventStatus(BlitzBattleStartTime); }

std::pair<bool, engine::TimeSpan> BlitzBattleUtils::GetEventStatus(engine::DateTime startTime) {
  // MinValue stands for no battle. Without this exit the time left would come out as an enormous
  // negative span instead of an empty one.
  if (startTime == engine::DateTime::MinValue) return {false, engine::TimeSpan{}};
  // A battle started at 10:00 has 15 minutes left at 10:45 and is running; at 11:00 the time left
  // is zero and it no longer is.
  const engine::TimeSpan left = startTime.AddMinutes(kBattleMinutes) - engine::DeviceClock::Now();
  return {left.TotalSeconds() > 0, left};
}

bool BlitzBattleUtils::IsOver(engine::DateTime startTime) {
  // Takes the start as given, with no check for MinValue: an unset start lies far more than an
  // hour back and so reads as over.
  return (engine::DeviceClock::Now() - startTime).TotalHours() > 1;
}

// The player's points come from the store. A bot's are computed from the clock, so two calls a
// moment apart may differ without any write between them.
int BlitzBattleUtils::GetContestantProgress(int index) {
  if (index == 0) return GetPlayerProgress();
  const engine::DateTime start = BlitzBattleStartTime;
  // With no start time the bots stand at 0 points.
  float minutes = start == engine::DateTime::MinValue
                      ? 0.f
                      : static_cast<float>((engine::DeviceClock::Now() - start).TotalMinutes());
  // The lower bound covers a device clock set back to before the start; the upper one freezes the
  // bots when the hour is up, however late the standings are read.
  minutes = std::clamp(minutes, 0.f, static_cast<float>(kBattleMinutes));
  // Only whole points count: a rate of 0.35 gives 10.5 after 30 minutes, which shows as 10.
  return static_cast<int>(std::floor(minutes * GetContestantProgressPerMinute(index)));
}

// Unsorted, a contestant's position in the list equals its index; sorted, only the Index field
// still tells who it is.
std::vector<BlitzBattleUtils::BlitzBattleContestant> BlitzBattleUtils::GetContestants(bool sort) {
  std::vector<BlitzBattleContestant> all;
  // The player's name is the constant here, not the stored entry, so this row is right even before
  // GenerateContestants has written one.
  all.push_back({0, PLAYER_HANDLER, GetPlayerProgress()});
  for (int i = 1; i < CONTESTANTS_COUNT; ++i) all.push_back({i, GetContestantName(i), GetContestantProgress(i)});
  return sort ? LiveEventRanking::Sorted(std::move(all)) : all;
}

// The same list as GetContestants but built from the last snapshot, so both can be put side by
// side to show who moved. Names, the player's included, come from the store.
std::vector<BlitzBattleUtils::BlitzBattleContestant> BlitzBattleUtils::GetContestantsPreviousProgresses(bool sort) {
  std::vector<BlitzBattleContestant> all;
  for (int i = 0; i < CONTESTANTS_COUNT; ++i) {
    all.push_back({i, GetContestantName(i), GetContestantPreviousProgress(i)});
  }
  return sort ? LiveEventRanking::Sorted(std::move(all)) : all;
}

// Stores the points of this moment as the snapshot. Right afterwards ProgressChanged is false
// until a bot gains a whole point or the player's entry changes.
void BlitzBattleUtils::UpdatePreviousProgresses() {
  for (int i = 0; i < CONTESTANTS_COUNT; ++i) SetContestantPreviousProgress(i, GetContestantProgress(i));
}

bool BlitzBattleUtils::ProgressChanged() {
  for (int i = 0; i < CONTESTANTS_COUNT; ++i) {
    if (GetContestantProgress(i) != GetContestantPreviousProgress(i)) return true;
  }
  return false;
}

int BlitzBattleUtils::GetContestantRank(int index) {
  // Each call reads and sorts all contestants again, so ranks asked for at different moments may
  // come from different standings.
  const std::vector<BlitzBattleContestant> sorted = GetContestants(true);
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i].Index == index) return static_cast<int>(i);
  }
  return -1;
}

int BlitzBattleUtils::GetPlayerRank() { return LiveEventRanking::PlayerRank(GetContestants(true)); }

// Overwrites the entries of the previous battle, player first, then the bots. The caller's start
// time matters, because the closing snapshot computes the bots' points from it.
void BlitzBattleUtils::GenerateContestants(const PseudoPool* pool) {
  const BlitzBattleConfig& config = ABTestManager::BlitzBattleConfig;
  SetContestantName(0, PLAYER_HANDLER);
  SetPlayerProgress(0);
  SetContestantProgressPerMinute(0, 0);
  const std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(pool, CONTESTANTS_COUNT - 1, false, 1, -1);
  // A short pool is logged but does not stop the battle: every bot still gets a rate.
  if (names.size() < static_cast<size_t>(CONTESTANTS_COUNT - 1)) {
    engine::Log::Warning("[BlitzBattle] the name pool gave " + std::to_string(names.size()) +
                         " names for 4 opponents; the others stay unnamed");
  }
  for (int i = 1; i < CONTESTANTS_COUNT; ++i) {
    const float v = engine::Random::Value();
    // The bounds begin as the hard ones and are replaced for the other two classes. A draw of 0.3
    // makes an easy bot, 0.55 a medium one, and 0.8 or more leaves it hard.
    float low = config.HardMinimumProgressPerMinute, high = config.HardMaximumProgressPerMinute;
    if (v < 0.4f) {
      low = config.EasyMinimumProgressPerMinute;
      high = config.EasyMaximumProgressPerMinute;
    } else if (v < 0.8f) {
      low = config.MediumMinimumProgressPerMinute;
      high = config.MediumMaximumProgressPerMinute;
    }
    // Names count from 0 and bots from 1, so bot 1 takes names[0]. A bot without a name gets an
    // empty one, which also wipes the name left from an earlier battle.
    const size_t name = static_cast<size_t>(i - 1);
    SetContestantName(i, name < names.size() ? names[name] : std::string());
    SetContestantProgressPerMinute(i, engine::Random::Range(low, high));
  }
  // Must come after the rates and the player's reset, since it reads both; taken earlier, the
  // snapshot would mix in the last battle's values.
  UpdatePreviousProgresses();
}

void BlitzBattleUtils::SetAccumulatedProgress(int n) { engine::Prefs::SetInt(kAccumulatedProgress, n); }
int BlitzBattleUtils::GetAccumulatedProgress() { return engine::Prefs::GetInt(kAccumulatedProgress, 0); }
// The player's points share the contestant prefix under index 0; for the bots this class writes no
// such entry.
int BlitzBattleUtils::GetPlayerProgress() { return engine::Prefs::GetInt(Key(kContestantProgress, 0), 0); }
void BlitzBattleUtils::SetPlayerProgress(int progress) { engine::Prefs::SetInt(Key(kContestantProgress, 0), progress); }
std::string BlitzBattleUtils::GetContestantName(int index) {
  return engine::Prefs::GetString(Key(kContestantName, index));
}
void BlitzBattleUtils::SetContestantName(int index, const std::string& name) {
  engine::Prefs::SetString(Key(kContestantName, index), name);
}
float BlitzBattleUtils::GetContestantProgressPerMinute(int index) {
  return engine::Prefs::GetFloat(Key(kContestantProgressPerMinute, index), 0.f);
}
void BlitzBattleUtils::SetContestantProgressPerMinute(int index, float rate) {
  engine::Prefs::SetFloat(Key(kContestantProgressPerMinute, index), rate);
}
int BlitzBattleUtils::GetContestantPreviousProgress(int index) {
  return engine::Prefs::GetInt(Key(kContestantPreviousProgress, index), 0);
}
void BlitzBattleUtils::SetContestantPreviousProgress(int index, int progress) {
  engine::Prefs::SetInt(Key(kContestantPreviousProgress, index), progress);
}
