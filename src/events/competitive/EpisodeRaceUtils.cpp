/*
 * Derives the race's standings from the opponents' stored finish times and the elapsed seconds the
 * caller passes in. While the player is still racing, an opponent's progress follows the clock;
 * RecordArrival then stores it, and calls with arrived set read the stored value. RecordArrival
 * therefore has to run before anything asks with arrived set, or the opponents read as 0.
 */
#include "events/competitive/EpisodeRaceUtils.h"

#include <algorithm>
#include <cmath>

#include "core/CollectionRewardType.h"
#include "engine/storage/Prefs.h"

namespace {

using Kind = CollectionRewardType;

}  // namespace

// Entries stand in finishing order, the winner's chest first, and the table is built once for the
// whole run.
const LiveEventRewards::Table& EpisodeRaceUtils::Rewards() {
  static const LiveEventRewards::Table table = {
      CollectionRewardData::Chest(0, {{Kind::Coins, 100}, {Kind::UnlimitedLives, 60}, {Kind::UnlimitedRockets, 15},
                                      {Kind::ExperiencePoints, 25}, {Kind::Paints, 5}}),
      CollectionRewardData::Chest(1, {{Kind::Coins, 75}, {Kind::UnlimitedLives, 45}, {Kind::UnlimitedBombs, 15},
                                      {Kind::ExperiencePoints, 10}}),
      CollectionRewardData::Chest(2, {{Kind::Coins, 50}, {Kind::UnlimitedLives, 30}, {Kind::UnlimitedShuffles, 15}}),
  };
  return table;
}

const LiveEventRewards::Table& EpisodeRaceUtils::RewardsPreGameBoosters() {
  static const LiveEventRewards::Table table = {
      CollectionRewardData::Chest(0, {{Kind::Coins, 100}, {Kind::Bomb, 1}, {Kind::Shuffle, 1}, {Kind::UnlimitedLives, 60},
                                      {Kind::UnlimitedRockets, 15}, {Kind::PreGameRocket, 1}, {Kind::PreGameColorClear, 1},
                                      {Kind::UnlimitedPreGameBomb, 15}}),
      CollectionRewardData::Chest(1, {{Kind::Coins, 75}, {Kind::Shuffle, 1}, {Kind::UnlimitedLives, 45},
                                      {Kind::UnlimitedBombs, 15}, {Kind::PreGameColorClear, 1},
                                      {Kind::UnlimitedPreGameRocket, 15}}),
      CollectionRewardData::Chest(2, {{Kind::Coins, 50}, {Kind::UnlimitedLives, 30}, {Kind::UnlimitedShuffles, 15},
                                      {Kind::UnlimitedPreGameColorClear, 15}}),
  };
  return table;
}

const LiveEventRewards::Table& EpisodeRaceUtils::GetRewards() {
  // Both tables are passed in, so the first call builds both, whichever is chosen.
  return LiveEventRewards::Choose(Rewards(), RewardsPreGameBoosters());
}

int EpisodeRaceUtils::MinutesToSeconds(float minutes) {
  const float seconds = minutes * 60.f;
  // 0.125 minutes is 7.5 seconds and becomes 8, while 0.375 minutes is 22.5 and becomes 22.
  return static_cast<int>(std::nearbyint(static_cast<double>(seconds)));  // the default mode: halves to even
}

float EpisodeRaceUtils::GetContestantProgress(int index, double elapsedSeconds, bool arrived) {
  if (arrived) return engine::Prefs::GetFloat(Key(kCappedProgress, index), 0.f);
  const int finish = GetFinishTime(index);
  // Guards the division below: an opponent with no finish time stored stays at the start.
  if (finish <= 0) return 0;
  // With a finish time of 600 seconds, 150 elapsed gives 0.25 and 900 is held at 1; a negative
  // elapsed time, as after a clock change, is held at 0.
  return std::clamp(static_cast<float>(elapsedSeconds) / static_cast<float>(finish), 0.f, 1.f);
}

int EpisodeRaceUtils::GetContestantsArrived(double elapsedSeconds) {
  int arrived = 0;
  // Opponents are numbered from 1. One whose finish time equals the elapsed seconds has already
  // arrived.
  for (int i = 1; i <= OPPONENTS_COUNT; ++i) arrived += GetFinishTime(i) <= elapsedSeconds ? 1 : 0;
  return arrived;
}

int EpisodeRaceUtils::GetPlayerRank(float playerProgress, double elapsedSeconds, bool arrived) {
  int rank = 1;
  for (int i = 1; i <= OPPONENTS_COUNT; ++i) {
    // A tie goes to the opponent: with the player at 0.5 and opponents at 0.7, 0.5, 0.4 and 0.2,
    // two count and the player is third.
    rank += GetContestantProgress(i, elapsedSeconds, arrived) >= playerProgress ? 1 : 0;
  }
  return rank;
}

void EpisodeRaceUtils::RecordArrival(double elapsedSeconds) {
  for (int i = 1; i <= OPPONENTS_COUNT; ++i) {
    // Passing false forces the clock formula; with true, the call would read back the very entry
    // being written. A second call with a later time would move the frozen values forward.
    engine::Prefs::SetFloat(Key(kCappedProgress, i), GetContestantProgress(i, elapsedSeconds, false));
  }
}

int EpisodeRaceUtils::GetFinishTime(int index) { return engine::Prefs::GetInt(Key(kFinishTime, index), 0); }
void EpisodeRaceUtils::SetFinishTime(int index, int seconds) { engine::Prefs::SetInt(Key(kFinishTime, index), seconds); }
std::string EpisodeRaceUtils::GetName(int index) { return engine::Prefs::GetString(Key(kName, index)); }
void EpisodeRaceUtils::SetName(int index, const std::string& name) { engine::Prefs::SetString(Key(kName, index), name); }
