#pragma once

#include <vector>

// The world leaderboard page's rows, all generated around the player: with leagues on by
// experience among an imaginary world population (the player's rank drawn anew at each build),
// with leagues off by stars around the league rank. The page draws them; the names are the
// page's own draw (row i shows name i).
class WorldLeaderboardUtils {
 public:
  static constexpr int kRowsLeaguesOff = 10, kPlayerRowLeaguesOff = 6;
  static constexpr int kRowsLeaguesOn = 18, kPlayerRowLeaguesOn = 4, LEAGUES_LEADERBOARD_SCOPE = 9;
  static constexpr int kRankWithoutLeague = 1000;  // the league rank before any
  // The rise replayed after experience gains: a short one over 16 rows in 2 s, a long one over
  // 48 rows in 4 s; the player starts `scope - 8` rows lower than the rank.
  static constexpr int kSmallScope = 16, kLargeScope = 48, kRiseTail = 8, kSmallRiseGain = 50, kSmallBand = 10;
  static constexpr float kSmallRiseSeconds = 2, kLargeRiseSeconds = 4;

  struct Rise {
    int scope = 0;  // rows built while the rise is pending
    int padding = 0;
    float duration = 0;
  };
  // The rise for `gained` experience since the last one at that level (scope 0: none pending).
  static Rise RiseFor(int level, int gained);
  // A placeholder team row's score: the world page from 8305, the country page from 3305.
  static int TeamScore(int rank, bool world);

  struct Row {
    int index = 0;  // the row's place in the built list (its name)
    int rank = 0;
    int score = 0;
    int level = 0;   // experience level, 0 with leagues off
    int points = 0;  // total experience, 0 with leagues off
    bool player = false;
  };

  // All the experience gathered up to `points` into that level.
  static int TotalExperience(int level, int points);
  // The player's world rank at that experience level: above the players of the higher levels of
  // the ten-level band, at most those from the player's level on; 1 at the top level.
  static int WorldRank(int level);
  // The kept rows from the top: leagues off, ten rows with the player sixth around `leagueRank`
  // (1000 when it is 0 or less); leagues on, the first nine (four rows, the player, four rows
  // away from the top), or all `riseScope` rows while a rise is pending. Rows whose rank would
  // be 0 or less are dropped. `stars` is the period's score.
  static std::vector<Row> CreateWorld(bool leagues, int stars, int leagueRank, int level, int points,
                                      int riseScope = 0);
};
