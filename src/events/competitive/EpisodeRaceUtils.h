#pragma once

#include <functional>
#include <string>

#include "engine/core/ProcessContext.h"
#include "events/competitive/LiveEventRewards.h"

// The episode race's store: the course is the next DistanceRun saga levels; four bots run it at
// a pace drawn at the start (their finish times, in seconds), so their progress is a formula of
// the clock. The player's progress is the course levels cleared (GameData.Level, read by the
// menu). Bots at the player's progress rank ahead of the player. Positions 1 to 3 win a chest.
class EpisodeRaceUtils {
 public:
  static constexpr int OPPONENTS_COUNT = 4;
  static constexpr const char* kStarted = "IsRaceStarted";
  static constexpr const char* kEnded = "IsRaceEnded";
  static constexpr const char* kStartingLevel = "RaceStartingLevel";
  static constexpr const char* kStartingTime = "RaceStartingTime";
  static constexpr const char* kEndingTime = "RaceEndingTime";
  static constexpr const char* kLastDay = "LastEpisodeRaceDay";
  static constexpr const char* kPlayerArrived = "IsRacePlayerArrived";
  static constexpr const char* kFinishTime = "ContestantFinishTime";
  static constexpr const char* kCappedProgress = "ContestantCappedProgress";
  static constexpr const char* kName = "ContestantName";
  static constexpr const char* kHideBud = "HideEpisodeRaceNotificationBud";
  static constexpr const char* kCongratulationsShown = "EpisodeRaceCongratulationsShown";
  static constexpr const char* kTutorialBubbleShown = "EpisodeRaceTutorialBubbleShown";
  // The end panel's coins still owed (0: none) and the place they were won at.
  static constexpr const char* kEndReward = "EpisodeRaceEndReward";
  static constexpr const char* kEndPosition = "EpisodeRaceEndPosition";

  // The manager's offer level (the course's first level), for the saga strip's flags; -1 while
  // no manager runs, when no flag shows.
  static inline engine::ProcessStatic<int> OfferLevel{-1};

  // Chests by final position - 1 (three each); the pre-game boosters table while PreBoostersv2 is on.
  static const LiveEventRewards::Table& Rewards();
  static const LiveEventRewards::Table& RewardsPreGameBoosters();
  static const LiveEventRewards::Table& GetRewards();

  // Minutes x 60 in single precision, rounded to the nearest second, halves to even.
  static int MinutesToSeconds(float minutes);
  // An opponent's progress in [0, 1] after elapsed seconds: the frozen value once the player's
  // arrival is recorded, else elapsed / finish time.
  static float GetContestantProgress(int index, double elapsedSeconds, bool arrived);
  // Opponents whose finish time is at most elapsed seconds.
  static int GetContestantsArrived(double elapsedSeconds);
  // 1 + the opponents at least as far as the player.
  static int GetPlayerRank(float playerProgress, double elapsedSeconds, bool arrived);
  // Freezes every opponent where the clock has them now (the player reached the finish).
  static void RecordArrival(double elapsedSeconds);

  static int GetFinishTime(int index);
  static void SetFinishTime(int index, int seconds);
  static std::string GetName(int index);
  static void SetName(int index, const std::string& name);
  static std::string Key(const char* prefix, int index) { return prefix + std::to_string(index); }
};
