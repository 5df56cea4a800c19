/*
 * Generates leaderboard rows around the player from experience or stars, with the ranks and scores
 * that go with them. CreateWorld fixes the player's own rank and total first, then walks down the
 * page letting a running experience value fall by random steps. RiseFor picks the row count for a
 * pending rise, which the caller passes back in as riseScope. The functions keep no state of their
 * own, so two builds with leagues on can differ.
 */
#include "events/competitive/WorldLeaderboardUtils.h"

#include <algorithm>

#include "engine/util/Random.h"
#include "events/competitive/LeaguesManager.h"
#include "events/competitive/LeaguesRandom.h"

namespace {

constexpr int kTopLevel = 50, kBand = 10, kScoreLead = 15;
constexpr int kWorldTeamTop = 8305, kWorldTeamStep = 44, kCountryTeamTop = 3305, kCountryTeamStep = 22;

}  // namespace

// Either a thinly populated level or a small gain makes the rise short. With more than 10 players
// on the level, a gain of 50 gives {16, 8, 2 s} and a gain of 51 gives {48, 40, 4 s}.
WorldLeaderboardUtils::Rise WorldLeaderboardUtils::RiseFor(int level, int gained) {
  if (gained <= 0) return {};
  const bool small = LeaguesManager::GetTotalPlayersPerLevel(level) <= kSmallBand || gained <= kSmallRiseGain;
  const int scope = small ? kSmallScope : kLargeScope;
  return {scope, scope - kRiseTail, small ? kSmallRiseSeconds : kLargeRiseSeconds};
}

// The gap grows with the square of the distance from the top: world ranks 1, 2 and 3 score 8305,
// 8261 and 8129.
int WorldLeaderboardUtils::TeamScore(int rank, bool world) {
  const int k = rank - 1;
  return world ? kWorldTeamTop - kWorldTeamStep * k * k : kCountryTeamTop - kCountryTeamStep * k * k;
}

int WorldLeaderboardUtils::TotalExperience(int level, int points) {
  return level < 2 ? points : LeaguesManager::GetTotalExperienceByLevel(level - 1) + points;
}

int WorldLeaderboardUtils::WorldRank(int level) {
  const LeaguesRandom draws;
  const int a = LeaguesManager::GetTotalPlayersPerLevel(level);
  int b = LeaguesManager::GetTotalPlayersPerLevel(std::min(level + 1, kTopLevel));
  // The draw needs a range that shrinks from a to b, so a next level that is no smaller is
  // replaced by 1.
  if (b >= a) b = 1;
  // At the top level a is 0: the draw gives 0 and the player stands first.
  const int rank = a <= b ? 0 : engine::Random::RangeFromLarger(a, b);
  return std::max(rank, 1);
}

std::vector<WorldLeaderboardUtils::Row> WorldLeaderboardUtils::CreateWorld(bool leagues, int stars, int leagueRank,
                                                                           int level, int points, int riseScope) {
  const LeaguesRandom draws;
  const int total = TotalExperience(level, points);
  const int need = LeaguesManager::GetExperienceByLevel(level);
  const int q = std::max(need / 5, 1);
  const int rank = leagues ? WorldRank(level) : (leagueRank <= 0 ? kRankWithoutLeague : leagueRank);
  const int p = leagues ? kPlayerRowLeaguesOn : kPlayerRowLeaguesOff;
  const bool rising = leagues && riseScope > 0;
  const int count = !leagues ? kRowsLeaguesOff : rising ? riseScope : kRowsLeaguesOn;
  // Generated rows' points stop at the end of the player's band.
  const int cap = LeaguesManager::GetTotalExperienceByLevel(std::min(kBand * (level / kBand) + kBand, kTopLevel));
  int x = leagues ? engine::Random::Range(total + need - q, total + need) : 0;
  std::vector<Row> rows;
  for (int i = 0; i < count; ++i) {
    Row row{i, rank - p + i, stars, leagues ? level : 0, leagues ? total : 0, i == p};
    if (!row.player) {
      row.score = i < p ? stars + kScoreLead - i : std::max(0, stars - i - 1);
      row.level = leagues ? LeaguesManager::GetLevelByTotalExperience(x) : 0;
      row.points = leagues && x > 0 ? std::min(x, cap) : 0;
    }
    // A rank of 1 with leagues on gives the four rows above the player ranks -3 to 0. They are
    // dropped here, but still take their index and their random step.
    if (row.rank > 0) rows.push_back(row);
    if (!leagues) continue;
    const int step = engine::Random::Range(0, q);
    if (i < p) {
      x = std::max(total, x - step);
    } else if (i == p) {
      x = std::max(0, total - step);
    } else {
      x = std::max(0, x - step);
    }
  }
  // With leagues on the page keeps its first nine rows (four above the player, four below); the
  // rise keeps them all until it has run.
  if (leagues && !rising && rows.size() > static_cast<size_t>(LEAGUES_LEADERBOARD_SCOPE)) {
    rows.resize(static_cast<size_t>(LEAGUES_LEADERBOARD_SCOPE));
  }
  return rows;
}
