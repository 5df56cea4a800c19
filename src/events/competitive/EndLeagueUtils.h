#pragma once

#include <string>
#include <vector>

#include "engine/time/DateTime.h"

class PseudoPool;

// The champions league's rules, after the last room: a crown contest against 19 generated rivals
// that ends on a Friday at 18:00 device time. The rivals' crowns grow with the clock from a head
// start at a rate drawn when the league begins; the player's are RRenData's leagueCrowns.
class EndLeagueUtils {
 public:
  static constexpr int kRivals = 19;
  static constexpr const char* ConstantPlayerName = "EndLeaguePlayerName";
  static constexpr const char* ConstantPlayerGainRate = "EndLeaguePlayerCrownGainRate";
  static constexpr const char* ConstantPlayerInitalCrown = "EndLeaguePlayerCrownInitialCrown";

  struct Row {
    int rival = -1;  // 0 to 18; -1 the player
    std::string name;
    int crowns = 0;
    int rank = 0;  // 1 best
  };

  // The Friday 18:00 the league entered at `now` ends on (seven days on at Friday 18:00 sharp).
  static engine::DateTime GetLeagueEndTime(engine::DateTime now);
  // Draws and stores the 19 rivals: name, crowns per second in [minRate, maxRate], head start.
  static void CreateCompetetors(const PseudoPool* pool, float minRate, float maxRate);
  // A rival's crowns at `now`: head start + whole (seconds since the start, up to the end) x rate.
  static int RivalCrowns(int rival, engine::DateTime start, engine::DateTime end, engine::DateTime now);
  // The 20 rows by crowns, most first, ranks 1 to 20.
  static std::vector<Row> Ranking(int playerCrowns, engine::DateTime start, engine::DateTime end, engine::DateTime now);
  static int PlayerRank(const std::vector<Row>& rows);
  // The coins for a final rank: 200, 100, 50, then 5.
  static int RankReward(int rank);
  // "{0}d {1}h", "{0}h {1}m" or "{0}m {1}s" with two-digit numbers; "Finished" once over.
  static std::string TimerText(engine::TimeSpan left);
};
