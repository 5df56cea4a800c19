#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ProcessContext.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "core/CollectionRewardData.h"
#include "events/collection/SpaceMissionPhase.h"

namespace engine {
class Component;
}
class PseudoPool;

// The space mission race's store: the phase tables and chests, the contestants' entries, their
// generation and their streaks read from the clock, the ordered list, and the entry points the
// level scene reports wins and losses through. A generated contestant is never simulated: it
// gets a streak script ("0-1-0-1-2-3-") and hours per level, and shows the token that the hours
// since the phase start reach.
class SpaceMissionUtils {
 public:
  struct SpaceMissionContestant {
    int Index = 0;  // 0 is the player
    std::string Name;
    int Progress = 0;  // the streak shown
    bool operator==(const SpaceMissionContestant&) const = default;
  };

  static constexpr const char* PLAYER_HANDLER = "*";
  static constexpr int PHASES_COUNT = 3;
  static constexpr float FEATURE_PADDING_DAYS_BEFORE = 0.5f;
  static constexpr float FEATURE_PADDING_DAYS_AFTER = 0.5f;
  // {0} is the contestant index.
  static constexpr const char* SPACE_MISSION_CONTESTANT_NAME = "SPACE_MISSION_CONTESTANT_NAME_{0}";
  static constexpr const char* SPACE_MISSION_CONTESTANT_PROGRESS = "SPACE_MISSION_CONTESTANT_PROGRESS_{0}";
  static constexpr const char* SPACE_MISSION_CONTESTANT_REVIOUS_PROGRESS =
      "SPACE_MISSION_CONTESTANT_REVIOUS_PROGRESS_{0}";
  static constexpr const char* SPACE_MISSION_CONTESTANT_DURATION_PER_LEVEL =
      "SPACE_MISSION_CONTESTANT_DURATION_PER_LEVEL_{0}";
  static constexpr const char* kLevelWon = "SpaceMissionLevelWon";

  // By phase; the fourth duration bounds stand in while the third phase is played again.
  static constexpr std::array<int, PHASES_COUNT> PlayersPerPhase{5, 4, 3};
  static constexpr std::array<int, PHASES_COUNT> StreakPerPhase{3, 5, 7};
  static constexpr std::array<float, PHASES_COUNT + 1> MinimumLevelDurationPerPhase{0.05f, 0.05f, 0.05f, 0.02f};
  static constexpr std::array<float, PHASES_COUNT + 1> MaximumLevelDurationPerPhase{0.10f, 0.12f, 0.14f, 0.08f};
  static constexpr std::array<int, PHASES_COUNT> IdleContestantsPerPhase{2, 1, 0};
  static constexpr std::array<int, PHASES_COUNT> MinimumFailsPerPhase{2, 1, 0};
  static constexpr std::array<int, PHASES_COUNT> MaximumFailsPerPhase{4, 3, 2};  // the third: fixed odds instead

  // The phase chests, one per phase.
  static const std::vector<CollectionRewardData>& Rewards();
  static const std::vector<CollectionRewardData>& RewardsPreGameBoosters();
  // The table GlobalConfig2.PreBoostersv2 selects now.
  static const std::vector<CollectionRewardData>& GetRewards();

  // Copied in by the race's menu component; fresh in each run.
  static inline engine::ProcessStatic<SpaceMissionPhase> CurrentPhase{SpaceMissionPhase::None};
  static inline engine::ProcessStatic<engine::DateTime> SpaceMissionPhaseStartDate{};  // local
  static inline engine::ProcessStatic<int> LastPhaseSessionCount{0};

  // The race's menu component tells when the player finished the running phase (nullopt while
  // not finished); the contestants stand still from then on. The answer is asked only while
  // owner lives; without one the contestants are measured at now.
  static void SetPhaseFinishSource(engine::Component* owner, std::function<std::optional<engine::DateTime>()> finish);

  // Entry points of the level scene and the mini-games.
  static void SetSpaceMissionLevelWon(bool won);
  static void SetPlayerProgress(int progress);
  static int GetPlayerProgress();
  // The running phase's target streak; 0 while no phase runs.
  static int GetCurrentPhaseStreak();

  // Writes the entries of a new phase (CurrentPhase already set to it).
  static void GenerateContestants(const PseudoPool* pool);
  // A generated contestant's streak now.
  static int GetContestantProgress(int index);
  // The player first, then the others; sorted by streak, highest first, ties keeping this order.
  static std::vector<SpaceMissionContestant> GetContestantsProgress();
  static bool HasAContestantArrived();
  static int GetPlayerRank();  // 0 = first
  static bool HasProgressChanged();
  static void UpdatePreviousProgresses();

  static int GetStreakPerPhase(int index);
  static int GetPlayersPerPhase(int index);
  static std::string GetContestantName(int index);
  static void SetContestantName(int index, const std::string& name);
  static void OverrideContestantProgress(int index, int value);
  static int GetContestantPreviousProgress(int index);
  static void SetContestantPreviousProgress(int index, int value);
  static float GetContestantDurationPerLevel(int index);
  static void SetContestantDurationPerLevel(int index, float hours);
  static bool GetSpaceMissionLevelWon();

 private:
  // The running phase as a table index, or -1 (logged once per run) when none runs.
  static int RunningPhase(const char* asker);
};
