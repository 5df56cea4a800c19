/*
 * Runs the league from stored draws: CreateCompetetors writes each rival's name, rate and head
 * start once, and later standings are computed from those and the times passed in. Nothing here
 * reads the clock, so the caller must hand the same start and end to each Ranking call for the
 * rivals' crowns to grow steadily. PlayerRank and RankReward then turn the rows into a place and
 * its coins.
 */
#include "events/competitive/EndLeagueUtils.h"

#include <algorithm>
#include <cmath>

#include "core/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "events/competitive/LeaguesRandom.h"
#include "events/competitive/RandomizePseudo.h"

using engine::Prefs;

namespace {

constexpr int kEndHour = 18;
// Weekdays are numbered with Friday as 5 and Saturday as 6.
constexpr int kFriday = 5;

std::string Key(const char* prefix, int rival) { return prefix + std::to_string(rival); }

std::string TwoDigits(int value) { return value <= 9 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

engine::DateTime EndLeagueUtils::GetLeagueEndTime(engine::DateTime now) {
  const int day = static_cast<int>(now.DayOfWeek());
  int days = 0;
  if (day == kFriday) {
    // Friday needs its own case because the hour decides: at 17:59 the league ends a minute later,
    // at 18:00 a week later.
    days = now.Hour() < kEndHour ? 0 : 7;
  } else {
    // 12 is Friday plus a week, which keeps the difference positive: Thursday gives 8 % 7 = 1 day,
    // Saturday 6 % 7 = 6.
    days = (12 - day) % 7;
  }
  return now.Date().AddDays(days).AddHours(kEndHour);
}

void EndLeagueUtils::CreateCompetetors(const PseudoPool* pool, float minRate, float maxRate) {
  const LeaguesRandom draws;
  for (int i = 0; i < kRivals; ++i) {
    Prefs::SetString(Key(ConstantPlayerName, i), RandomizePseudo::GetRandomPseudo(pool, 1, -1));
    Prefs::SetFloat(Key(ConstantPlayerGainRate, i), engine::Random::Range(minRate, maxRate));
    // The upper bound of the whole-number range is excluded, so one rival in three on average gets
    // a head start, of 1 to 5 crowns.
    const bool headStart = engine::Random::Range(1, 4) == 1;
    Prefs::SetInt(Key(ConstantPlayerInitalCrown, i), headStart ? engine::Random::Range(1, 6) : 0);
  }
  Prefs::Save();
}

int EndLeagueUtils::RivalCrowns(int rival, engine::DateTime start, engine::DateTime end, engine::DateTime now) {
  // Time past the end is cut off, so the final standings stay the same however late they are read.
  const double seconds = ((now < end ? now : end) - start).TotalSeconds();
  const double rate = Prefs::GetFloat(Key(ConstantPlayerGainRate, rival), 0);
  // At 0.001 crowns per second an hour gives 3.6, cut to 3; with a head start of 2 the rival has
  // 5.
  return Prefs::GetInt(Key(ConstantPlayerInitalCrown, rival), 0) + static_cast<int>(std::trunc(seconds * rate));
}

std::vector<EndLeagueUtils::Row> EndLeagueUtils::Ranking(int playerCrowns, engine::DateTime start,
                                                         engine::DateTime end, engine::DateTime now) {
  std::vector<Row> rows;
  for (int i = 0; i < kRivals; ++i) {
    rows.push_back({i, Prefs::GetString(Key(ConstantPlayerName, i)), RivalCrowns(i, start, end, now), 0});
  }
  // The player's row has rival -1 and no name; PlayerRank finds it by that negative number.
  rows.push_back({-1, "", playerCrowns, 0});
  // Equal crowns stand in no set order.
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.crowns > b.crowns; });
  for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i) + 1;
  return rows;
}

int EndLeagueUtils::PlayerRank(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    if (row.rival < 0) return row.rank;
  }
  // Reached when the list has no player row: the last place, or 0 for an empty list.
  return static_cast<int>(rows.size());
}

int EndLeagueUtils::RankReward(int rank) {
  switch (rank) {
    case 1: return 200;
    case 2: return 100;
    case 3: return 50;
    default: return 5;
  }
}

std::string EndLeagueUtils::TimerText(engine::TimeSpan left) {
  if (left.TotalSeconds() <= 0) return Localization::GetTranslation("Finished", false);
  // The two largest units are shown and the rest dropped: a day, five hours and 40 minutes reads
  // "01d 05h". Under a second left still reads "00m 00s", not finished.
  const int d = left.Days(), h = left.Hours(), m = left.Minutes(), s = left.Seconds();
  if (d > 0) return TwoDigits(d) + "d " + TwoDigits(h) + "h";
  if (h > 0) return TwoDigits(h) + "h " + TwoDigits(m) + "m";
  return TwoDigits(m) + "m " + TwoDigits(s) + "s";
}
