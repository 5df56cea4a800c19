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

  struct Row {
    int index = 0;  // the row's place in the built list (its name)
    int rank = 0;
    int score = 0;
    int level = 0;   // experience level, 0 with leagues off
    int points = 0;  // total experience, 0 with leagues off
    bool player = false;
  };

  // The player's world rank at that experience level: above the players of the higher levels of
  // the ten-level band, at most those from the player's level on; 1 at the top level.
  static int WorldRank(int level);
  // The kept rows from the top: leagues off, ten rows with the player sixth around `leagueRank`
  // (1000 when it is 0 or less); leagues on, the first nine (four rows, the player, four rows away from the top). Rows whose rank
  // would be 0 or less are dropped. `stars` is the period's score.
  static std::vector<Row> CreateWorld(bool leagues, int stars, int leagueRank, int level, int points);
};
