#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/time/TimeSpan.h"

// The league period the level-won screen moves: the player's simulated rank (GameData's
// RankLeaderboard, 1 best) and stars ("Score"), the period's end ("WeeklyLBTime") and its
// settling. No screen here: the level-won leaderboard and the menu's league tab draw what these
// entries hold.
//
// A settling is written so that a kill at any point neither loses nor doubles it: the owed coins,
// the next period and a note of the new league go to the preferences in one save, then the two
// records; the next start finishes a note it finds (FinishSettling).
class LeagueLeaderboardUtils {
 public:
  static constexpr const char* kScore = "Score";
  static constexpr const char* kPreviousStars = "PreviousStars";
  static constexpr const char* kPreviousRank = "PreviousRank";
  static constexpr const char* kWeeklyLBTime = "WeeklyLBTime";
  static constexpr const char* kPastRankLeaderboard = "PastRankLeaderboard";
  static constexpr const char* kNewDayLeaderboard = "NewDayLeaderboard";
  // Coins by rank of the last settled period not collected yet, with the rank they are for.
  static constexpr const char* kCoinsOwed = "LeagueEndedCoinsOwed";
  static constexpr const char* kEndedRank = "LeagueEndedRank";
  // The league a settling moved to, while its records are not both written.
  static constexpr const char* kSettlingLeague = "LeagueSettlingTo";

  static constexpr int kLeagues = 6;
  using Table = std::array<int, kLeagues>;
  static constexpr Table ClimbingValues{100, 100, 80, 100, 100, 80};
  static constexpr Table ClimbingValues20Percent{50, 50, 40, 50, 50, 50};
  static constexpr Table ClimbingValues10Percent{10, 10, 12, 13, 15, 20};
  static constexpr Table PushBackValues{50, 75, 60, 84, 75, 53};
  static constexpr Table PushBackValues20Percent{25, 38, 30, 34, 25, 30};
  static constexpr Table PushBackValues10Percent{5, 6, 8, 10, 10, 10};
  static constexpr Table PushBackNextDayValues{400, 400, 400, 400, 400, 400};
  static constexpr Table PushBackNextDayValues20Percent{300, 300, 300, 300, 300, 300};
  static constexpr Table PushBackNextDayValues10Percent{200, 200, 200, 200, 200, 200};

  // One won level's move: from rank P (after the push-back) to N, stars S0 to S1.
  struct RankData {
    int pastRank = 0, newRank = 0;
    float pastScore = 0, newScore = 0;
    bool periodOver = false;
  };

  // The rank a period starts at for the league (the V2 table, else 1000).
  static int RankInitialValue(int league);
  // Adds the level's stars and moves the rank; starts the first period; saves.
  static RankData GetRankData(int stars, int league);
  // The doubling video: the stars again and the rank 5 (below 100) or 45 places better. `rank`
  // is the rank the screen moved the player to; once the period was settled on this screen the
  // new period's rank is improved instead, so the ended rank never reaches the new period.
  static RankData InitLeaderDataX2(int stars, int rank, bool settled);
  // A new period from now for the league: the starting rank, and the end.
  static void SaveLBTime(int league);
  // Time left in the running period; none without an end time.
  static std::optional<engine::TimeSpan> TimeLeft();
  static bool IsPeriodOver();

  // The score a generated row shows around the player's move from P to N (stars S0 to S1); `rank`
  // is the row's; `onInit` before the climb, else after it (passed rows then stand one lower).
  static int BotScore(int rank, int newRank, int pastRank, float pastScore, float newScore);
  static int PassedRank(int rank, bool onInit) { return onInit ? rank : rank + 1; }
  // The menu tab's rows around a climb from P to R with stars PS to S (the passed rows at the
  // rank they show): rows above lead, rows below fall one star per place under the player.
  static int TabBotScore(int rank, int newRank, int pastRank, int stars, int previousStars);

  // The end of a period for league L at final rank N with score S.
  struct Settlement {
    int league = 0, newLeague = 0;
    int rank = 0, stars = 0;
    bool promoted = false, demoted = false;
    bool leagueUp = false;  // the league-up panel with the new league's gift, no ended panel
    int coins = 0;          // coins by rank, owed until collected (0 with the league-up panel)
    std::string bubbleKey;
    int bubbleValue = -1;  // what the bubble text is formatted with; -1 nothing
  };
  static Settlement Decide(int league, int rank, float score);
  // Decides and writes the settling and the next period.
  static Settlement ProcessLeagueEnd(int league, int rank, float score);
  // Finishes a settling a kill cut short (called when a leagues manager starts).
  static void FinishSettling();
  static int CoinsOwed();

  // The ended panel's bubble for league L at rank R.
  static std::pair<std::string, int> EndedBubble(int league, int rank);
  // The promotion bubble's state at rank N in league L: 0 promote, 1 remain, 2 demote.
  static int PromotionState(int league, int rank);

  static bool GiftClaimed(int league);
  static std::string GiftKey(int league);

 private:
  static void WriteLeague(int league);
};
