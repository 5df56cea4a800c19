/*
 * Simulates a leaderboard without real opponents: a win moves the player's rank by drawn climbs
 * and push-backs, and the other rows' scores are derived from the player's own. Period end, score
 * and previous values live in preferences, while rank and league live in the game and player
 * records. When a period is over, ProcessLeagueEnd saves the outcome to preferences first and
 * FinishSettling then carries it into the records, so a settlement cut short can be completed
 * later.
 */
#include "events/competitive/LeagueLeaderboardUtils.h"

#include <algorithm>
#include <cmath>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "events/competitive/LeaguesManager.h"
#include "events/competitive/LeaguesRandom.h"

using engine::Prefs;
using Game::Scripts::Data::GameData;
using Game::Scripts::Data::PlayerData;

namespace {

constexpr int kTopLeague = LeagueLeaderboardUtils::kLeagues - 1;
// Seven days, the period's length while LeaguesV2 is off.
constexpr int kWeekHours = 168;

// Holds a league number outside the range to the nearest valid one, so a stored value cannot index
// past the tables.
size_t Index(int league) { return static_cast<size_t>(std::clamp(league, 0, kTopLeague)); }
bool V2() { return ABTestManager::LeaguesConfig.LeaguesV2; }

// Without the records the rank is dropped with a warning and the caller is not told, which is why
// FinishSettling checks for them itself.
void SaveRank(int rank) {
  GameData* game = DataManager::Get<GameData>();
  DataManager* data = DataManager::Instance();
  if (!game || !data) {
    engine::Log::Warning("[Leagues] no game record; the rank " + std::to_string(rank) + " is not kept");
    return;
  }
  game->RankLeaderboard = rank;
  data->Save(*game);
}

int SavedRank(int fallback) {
  const GameData* game = DataManager::Get<GameData>();
  // A rank of 0 or less counts as never set.
  return game && game->RankLeaderboard > 0 ? game->RankLeaderboard : fallback;
}

// Cuts toward zero: 1.1 times 45 is 49.5 and gives 49.
int Scaled(float u, int value) { return static_cast<int>(std::trunc(u * static_cast<float>(value))); }

}  // namespace

int LeagueLeaderboardUtils::RankInitialValue(int league) {
  return V2() ? LeaguesManager::LeaguesPlayersCount[Index(league)] : 1000;
}

std::string LeagueLeaderboardUtils::GiftKey(int league) { return "LEAGUE_GIFT_CLAIMED_" + std::to_string(league); }

bool LeagueLeaderboardUtils::GiftClaimed(int league) { return Prefs::GetInt(GiftKey(league), 0) == 1; }

// Opens a period: puts the player back at the league's starting rank and stores an end counted
// from now.
void LeagueLeaderboardUtils::SaveLBTime(int league) {
  SaveRank(RankInitialValue(league));
  const int hours = V2() ? LeaguesManager::LeaguesDurationsHours[Index(league)] : kWeekHours;
  Prefs::SetString(kWeeklyLBTime, engine::PrefDate::ToText(engine::DeviceClock::Now().AddHours(hours)));
}

std::optional<engine::TimeSpan> LeagueLeaderboardUtils::TimeLeft() {
  // No entry means no period was ever opened, which differs from one that has run out:
  // IsPeriodOver is false here but true for a zero span.
  if (!Prefs::HasKey(kWeeklyLBTime)) return std::nullopt;
  const auto end = engine::PrefDate::FromText(Prefs::GetString(kWeeklyLBTime));
  if (!end) {
    // A damaged end reads as over: the next win settles it and writes a sound one.
    engine::Log::Warning("[Leagues] the period's end cannot be read; the period counts as over");
    return engine::TimeSpan{};
  }
  return *end - engine::DeviceClock::Now();
}

bool LeagueLeaderboardUtils::IsPeriodOver() {
  const auto left = TimeLeft();
  return left && left->TotalSeconds() <= 0;
}

// Books one won level: adds the stars, lets the others push the player back, then applies the
// climb. It changes stored state on every call, so it must run once per win; the returned move is
// what the display needs.
LeagueLeaderboardUtils::RankData LeagueLeaderboardUtils::GetRankData(int stars, int league) {
  const LeaguesRandom draws;
  RankData move;
  const int start = RankInitialValue(league);
  const int s0 = Prefs::GetInt(kScore, 0);
  // Keeps the score from before this win; it has to be written before the new sum replaces it.
  Prefs::SetInt(kPreviousStars, s0);
  move.pastScore = static_cast<float>(s0);
  move.newScore = move.pastScore + static_cast<float>(stars);
  Prefs::SetInt(kScore, s0 + stars);
  bool newDay = false;
  // A one-time flag: cleared as it is read, so only the first win after it was set gets the larger
  // push-back.
  if (Prefs::GetInt(kNewDayLeaderboard, 0) == 1) {
    Prefs::SetInt(kNewDayLeaderboard, 0);
    newDay = true;
  }
  // The first win opens the period. This must precede SavedRank, which reads the rank written
  // here, and IsPeriodOver, which reads the new end.
  if (!Prefs::HasKey(kPastRankLeaderboard)) {
    SaveLBTime(league);
    Prefs::SetInt(kPastRankLeaderboard, start);
  }
  int p = SavedRank(start);
  const size_t l = Index(league);
  int climb = 0, push = 0, pushNextDay = 0;
  // With a starting rank of 1000, ranks below 100 are in the first band and 100 to 199 in the
  // second. The nearer the top, the smaller the moves without LeaguesV2.
  const bool top10 = p < start / 10, top20 = p < start / 5;
  if (V2()) {
    const Table& c = top10 ? ClimbingValues10Percent : top20 ? ClimbingValues20Percent : ClimbingValues;
    const Table& b = top10 ? PushBackValues10Percent : top20 ? PushBackValues20Percent : PushBackValues;
    const Table& d = top10 ? PushBackNextDayValues10Percent : top20 ? PushBackNextDayValues20Percent
                                                                    : PushBackNextDayValues;
    // Each of the three values gets its own factor between 0.8 and 1.2, so climb and push-back
    // vary independently.
    climb = Scaled(engine::Random::Range(0.8f, 1.2f), c[l]);
    push = Scaled(engine::Random::Range(0.8f, 1.2f), b[l]);
    pushNextDay = Scaled(engine::Random::Range(0.8f, 1.2f), d[l]);
  } else if (top10) {
    // Upper bounds are excluded, so the climb is 8 to 10 places, the push 4 to 6 and the next-day
    // push 22 to 25.
    climb = engine::Random::Range(8, 11);
    push = engine::Random::Range(4, 7);
    pushNextDay = engine::Random::Range(22, 26);
  } else if (top20) {
    climb = 50, push = 30, pushNextDay = 100;
  } else {
    climb = engine::Random::Range(95, 101);
    push = engine::Random::Range(55, 65);
    pushNextDay = 250;
  }
  move.periodOver = IsPeriodOver();
  // Once the period is over nobody overtakes the player any more; the climb of this win still
  // counts.
  if (move.periodOver) push = pushNextDay = 0;
  // Others overtake the player since the last level, never past the starting rank.
  p = std::min(p + (newDay ? pushNextDay : push), start);
  // From rank 500, a push of 60 and a climb of 98 lead through 560 to 462.
  int n = p - climb;
  // A climb to the top or past it lands on a drawn place instead: first in one case of five,
  // second or third in two of five each.
  if (n <= 1) {
    static constexpr int kTop[] = {1, 2, 2, 3, 3};
    n = kTop[engine::Random::Range(0, 5)];
  }
  // The move starts from the pushed-back rank, not the one saved after the previous win.
  move.pastRank = p;
  move.newRank = n;
  Prefs::SetInt(kPreviousRank, p);
  SaveRank(n);
  Prefs::Save();
  return move;
}

// Adds further stars with a fixed climb and no push-back, and leaves the previous-stars entry as
// it was.
LeagueLeaderboardUtils::RankData LeagueLeaderboardUtils::InitLeaderDataX2(int stars, int rank, bool settled) {
  RankData move;
  const int s0 = Prefs::GetInt(kScore, 0);
  move.pastScore = static_cast<float>(s0);
  move.newScore = move.pastScore + static_cast<float>(stars);
  Prefs::SetInt(kScore, s0 + stars);
  // After a settlement the passed rank belongs to the ended period, so the climb starts from the
  // saved one.
  const int from = settled ? SavedRank(rank) : rank;
  move.pastRank = from;
  // Rank 100 goes to 55 but 99 only to 94, and the result never passes rank 1.
  move.newRank = std::max(from < 100 ? from - 5 : from - 45, 1);
  SaveRank(move.newRank);
  Prefs::Save();
  return move;
}

// Gives a row a score that fits its place around the player's: each place is worth about one
// percent of the new score. With scores 140 before and 250 now and a move from rank 80 to 50, rank
// 40 gets 250 + 4 + 22 = 276 and rank 59 gets 250 - 22 = 228.
int LeagueLeaderboardUtils::BotScore(int rank, int newRank, int pastRank, float pastScore, float newScore) {
  const int s1 = static_cast<int>(std::trunc(newScore));
  if (rank > pastRank || rank < newRank) {
    const int lead = s1 + 4 + static_cast<int>(std::trunc(newScore * static_cast<float>(newRank - rank - 1) * 0.01f));
    int score = std::max(0, lead);
    // Rows behind the old rank may not exceed the old score, as the player had already passed
    // them: in that example rank 90 comes to 152 and is held at 140.
    if (rank > pastRank) score = std::min(score, static_cast<int>(std::trunc(pastScore)));
    return score;
  }
  return std::max(0, s1 - static_cast<int>(std::trunc(newScore * static_cast<float>(rank - newRank) * 0.01f)));
}

int LeagueLeaderboardUtils::TabBotScore(int rank, int newRank, int pastRank, int stars, int previousStars) {
  // That many percent of the stars, cut toward zero: 9 places at 250 stars is 22.5 and gives 22.
  // Negative places give a negative amount.
  const auto percent = [&](int places) {
    return static_cast<int>(std::trunc(static_cast<float>(places) * 0.01f * static_cast<float>(stars)));
  };
  const int lead = std::max(0, stars + 4 + percent(newRank - rank - 1));
  if (rank < newRank) return lead;
  // Behind the old rank one more star is taken off per place below the new rank. With 250 stars,
  // 240 before and a move from 80 to 50, rank 90 has a lead of 152 and ends at 112.
  if (rank > pastRank) return std::max(0, std::min(previousStars, lead) + newRank - rank);
  return std::max(0, stars - percent(rank - newRank));
}

// Judges by the caps alone: 0 within the promotion cap, 1 within the remain cap, 2 beyond it.
// Decide adds the exceptions for the lowest and the top league.
int LeagueLeaderboardUtils::PromotionState(int league, int rank) {
  const size_t l = Index(league);
  if (rank > LeaguesManager::RemainCap[l]) return 2;
  if (rank > LeaguesManager::PromoteCap[l]) return 1;
  return 0;
}

// Pairs the text key with the cap it refers to, or -1 for the first three places. The order of the
// tests matters, since a top-three rank also lies within the promotion cap.
std::pair<std::string, int> LeagueLeaderboardUtils::EndedBubble(int league, int rank) {
  const size_t l = Index(league);
  const int promote = LeaguesManager::PromoteCap[l], remain = LeaguesManager::RemainCap[l];
  const bool top = league >= kTopLeague;
  if (rank <= 3) return {top ? "Leagues_V3_Bubble_1" : "Leagues_V3_Bubble_0", -1};
  if (rank <= promote) return {top ? "Leagues_V3_Bubble_3" : "Leagues_V3_Bubble_2", promote};
  // The lowest league has nowhere to fall, so any rank past the promotion cap gets the staying
  // text.
  if (league == 0 || rank <= remain) return {"Leagues_V3_Bubble_4", promote};
  return {"Leagues_V3_Bubble_5", remain};
}

// Works out the outcome without storing anything; ProcessLeagueEnd does the writing.
LeagueLeaderboardUtils::Settlement LeagueLeaderboardUtils::Decide(int league, int rank, float score) {
  Settlement s;
  const size_t l = Index(league);
  s.league = league;
  s.rank = rank;
  s.stars = static_cast<int>(std::trunc(score));
  s.promoted = league < kTopLeague && rank <= LeaguesManager::PromoteCap[l];
  const bool kept = league == 0 || rank <= LeaguesManager::RemainCap[l];
  // True only while the next league's gift is unclaimed. A player promoted again into a league
  // whose gift was taken gets coins and a bubble instead.
  s.leagueUp = s.promoted && !GiftClaimed(league + 1);
  s.demoted = !s.promoted && !kept;
  s.newLeague = s.promoted ? std::min(league + 1, kTopLeague) : s.demoted ? std::max(league - 1, 0) : league;
  if (!s.leagueUp) {
    s.coins = LeaguesManager::GetCoinsLeagueReward(rank);
    std::tie(s.bubbleKey, s.bubbleValue) = EndedBubble(league, rank);
  }
  return s;
}

// Settles the ended period once. The coins are added to those still owed, so an unpaid earlier
// reward is kept.
LeagueLeaderboardUtils::Settlement LeagueLeaderboardUtils::ProcessLeagueEnd(int league, int rank, float score) {
  const Settlement s = Decide(league, rank, score);
  // What the player is owed and the next period first, in one save; then the records.
  Prefs::SetInt(kCoinsOwed, CoinsOwed() + s.coins);
  Prefs::SetInt(kEndedRank, s.rank);
  // Marks the settlement as unfinished. If the run ends after the save below, FinishSettling picks
  // the league up from here, without adding the coins again.
  Prefs::SetInt(kSettlingLeague, s.newLeague);
  // Duration and starting rank are the new league's, not those of the one just ended.
  const int hours = V2() ? LeaguesManager::LeaguesDurationsHours[Index(s.newLeague)] : kWeekHours;
  Prefs::SetString(kWeeklyLBTime, engine::PrefDate::ToText(engine::DeviceClock::Now().AddHours(hours)));
  Prefs::SetInt(kPreviousRank, RankInitialValue(s.newLeague));
  Prefs::SetInt(kScore, 0);
  Prefs::SetInt(kPreviousStars, 0);
  Prefs::Save();
  FinishSettling();
  if (s.newLeague > s.league) {
    const std::string name = Localization::GetTranslation(LeaguesManager::LeaguesNames[Index(s.newLeague)]);
    Nimbrel::TrackCustomEvent("leagues_rank_up", {{"current_league", name}}, "",
                              {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
  }
  return s;
}

void LeagueLeaderboardUtils::WriteLeague(int league) {
  PlayerData* player = DataManager::Get<PlayerData>();
  DataManager* data = DataManager::Instance();
  if (!player || !data) {
    engine::Log::Warning("[Leagues] no player record; the league move waits for the next start");
    return;
  }
  // Saves the record only when the league differs, so repeating a settlement does no needless
  // write.
  if (player->CurrentLeagueIndex != league) {
    player->CurrentLeagueIndex = league;
    data->Save(*player);
  }
}

// Completes a settlement whose marker is still stored and does nothing otherwise. Repeating it is
// harmless up to the point where the marker goes, as it writes the same league and starting rank.
void LeagueLeaderboardUtils::FinishSettling() {
  if (!Prefs::HasKey(kSettlingLeague)) return;
  const int league = std::clamp(Prefs::GetInt(kSettlingLeague, 0), 0, kTopLeague);
  // Both records must be there before either is written: the two writers below only warn when one
  // is absent, and the marker would then be deleted with the move lost.
  if (!DataManager::Get<PlayerData>() || !DataManager::Get<GameData>()) {
    engine::Log::Warning("[Leagues] no records yet; the settling is finished at the next start");
    return;
  }
  WriteLeague(league);
  SaveRank(RankInitialValue(league));
  // Deleted last, after both records are written, so an interruption before this leaves the work
  // to be repeated.
  Prefs::DeleteKey(kSettlingLeague);
  Prefs::Save();
}

// A negative stored amount reads as nothing owed.
int LeagueLeaderboardUtils::CoinsOwed() { return std::max(Prefs::GetInt(kCoinsOwed, 0), 0); }
