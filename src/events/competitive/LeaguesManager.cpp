/*
 * Turns gained experience into levels, and levels into a league, coins owed and panels to show. A
 * grant updates the player record, writes any level-up debt to the preferences, tells the
 * registered view, then saves the record and notifies listeners. Views may register after the
 * manager is enabled, so a points flight waits in memory and owed level-ups wait in the
 * preferences until SetView delivers them. Points gained in the level scene travel through a
 * preference entry that the next OnEnable reads and clears. The rest are look-ups by league, level
 * or rank that clamp most of their out-of-range input.
 */
#include "events/competitive/LeaguesManager.h"

#include <algorithm>

#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "engine/util/Random.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/pass/QuestsUtils.h"

namespace {

using Game::Scripts::Data::GameData;
using Game::Scripts::Data::PlayerData;

constexpr int kQuestExperience = 26;  // the daily quest counting experience points

std::string GiftKey(int league) { return "LEAGUE_GIFT_CLAIMED_" + std::to_string(league); }

// The upper bound is kLeagues itself, not kLeagues - 1, because the art lists hold a seventh entry
// for one past the top league. Tables with six entries need a tighter clamp.
size_t Clamped(int league) { return static_cast<size_t>(std::clamp(league, 0, LeaguesManager::kLeagues)); }

// A list shorter than expected gives a logged warning and a default value instead of an
// out-of-range read; the banner, material and title colour lists start empty until the scene fills
// them.
template <class T>
T At(const std::vector<T>& list, size_t index, const char* what) {
  if (index < list.size()) return list[index];
  engine::Log::Warning(std::string("[Leagues] no ") + what + " for league " + std::to_string(index));
  return T{};
}

}  // namespace

const std::array<const char*, LeaguesManager::kLeagues> LeaguesManager::LeaguesNames = {
    "Bronze", "Silver", "Gold", "Emerald", "Ruby", "Diamond"};

// Entry level - 1 holds the points needed to leave that level: level 9 needs 100, level 10 needs
// 200, level 49 needs 700. Level 50 is set apart because 50 / 10 would index past perTen.
const std::array<int, LeaguesManager::kMaxLevel> LeaguesManager::LevelsCompletionXP = [] {
  std::array<int, kMaxLevel> xp{};
  const int perTen[] = {100, 200, 300, 500, 700};
  for (int level = 1; level < kMaxLevel; ++level) xp[static_cast<size_t>(level - 1)] = perTen[level / 10];
  xp[kMaxLevel - 1] = 1000;
  return xp;
}();

const std::array<int, LeaguesManager::kMaxLevel> LeaguesManager::PlayersPerLevel = {
    200000, 100000, 50000,  10000, 5000,  1000,  500,  100,  10,                                  // 1-9
    400000, 200000, 100000, 50000, 10000, 5000,  1000, 500,  100, 10,                             // 10-19
    200000, 100000, 50000,  10000, 5000,  2500,  1000, 500,  100, 10,                             // 20-29
    150000, 100000, 50000,  10000, 5000,  2500,  1000, 500,  100, 10,                             // 30-39
    50000,  25000,  10000,  5000,  2500,  1250,  600,  300,  100, 10,                             // 40-49
    100};                                                                                         // 50

// The pending points must be read and shown before their entry is zeroed. The V2 set-up runs once,
// and its flag is written last, so the early return for a missing record leaves it at 0 and the
// next enable tries again.
void LeaguesManager::OnEnable() {
  if (!ABTestManager::LeaguesConfig.Leagues) {
    gameObject()->SetActive(false);
    return;
  }
  const int inGame = engine::Prefs::GetInt(kInGameExperiencePoints, 0);
  if (inGame > 0) ShowXPNotification(inGame);
  for (int league = 0; league < kLeagues; ++league) {
    if (!engine::Prefs::HasKey(GiftKey(league))) engine::Prefs::SetInt(GiftKey(league), 0);
  }
  engine::Prefs::SetInt(kInGameExperiencePoints, 0);
  LeagueLeaderboardUtils::FinishSettling();
  if (!engine::Prefs::HasKey(kLeaguesV2Initialized)) engine::Prefs::SetInt(kLeaguesV2Initialized, 0);
  if (!ABTestManager::LeaguesConfig.LeaguesV2 || engine::Prefs::GetInt(kLeaguesV2Initialized) == 1) return;
  auto* player = DataManager::Get<PlayerData>();
  DataManager* data = DataManager::Instance();
  if (!player || !data) {
    engine::Log::Warning("[Leagues] no player record; the league set-up waits for the next menu");
    return;
  }
  // League 0 has an amount and coins of 0 in the reward lists, so its gift counts as claimed from
  // the start.
  engine::Prefs::SetInt(GiftKey(0), 1);
  const int reached = std::min(player->ExperienceLevel / 10, kLeagues);
  // The stored league is only ever raised here: a level 34 player at index 1 moves to 3, while one
  // already at 4 stays there.
  if (player->CurrentLeagueIndex < reached) {
    player->CurrentLeagueIndex = reached;
    data->Save(*player);
    // Leagues reached through levels pay no gift afterwards.
    for (int league = 1; league <= reached && league < kLeagues; ++league) engine::Prefs::SetInt(GiftKey(league), 1);
  }
  InitializeLeaguesV2(player->CurrentLeagueIndex);
  engine::Prefs::SetInt(kLeaguesV2Initialized, 1);
}

void LeaguesManager::InitializeLeaguesV2(int league) {
  // The tables read below have six entries, so this clamp stops at 5, unlike Clamped.
  const size_t index = static_cast<size_t>(std::clamp(league, 0, kLeagues - 1));
  if (auto* game = DataManager::Get<GameData>()) {
    game->RankLeaderboard = LeaguesPlayersCount[index];
    if (DataManager* data = DataManager::Instance()) data->Save(*game);
  }
  engine::Prefs::SetString(kWeeklyLBTime, engine::PrefDate::ToText(engine::DeviceClock::Now().AddHours(
                                              LeaguesDurationsHours[index])));
}

// At level 9 with 80 points, a grant of 50 makes 130 against a need of 100, leaving level 10 with
// 30 points. At level 1, a grant of 250 gives level 2 with 150 points, and the next level waits
// for another grant.
void LeaguesManager::AddExperiencePoints(int points, bool noEffect) {
  DataManager* data = DataManager::Instance();
  auto* player = DataManager::Get<PlayerData>();
  if (!data || !player) {
    engine::Log::Warning("[Leagues] no player record; " + std::to_string(points) + " experience points dropped");
    return;
  }
  const int level = player->ExperienceLevel;
  const int need = GetExperienceByLevel(level);
  const int total = player->ExperiencePoints + points;
  const bool levelUp = total >= need && level < kMaxLevel;
  if (!levelUp) {
    // At the top level the points keep adding up here, since levelUp stays false.
    player->ExperiencePoints = total;
  } else {
    // One level per grant; the rest is carried, even past the next level's points.
    player->ExperiencePoints = total - need;
    player->ExperienceLevel = std::min(level + 1, kMaxLevel);
    // The coins are owed before anything is shown: a quit keeps them for the next menu.
    engine::Prefs::SetInt(kLevelUpRewardsOwed, LevelUpRewardsOwed() + 1);
    // An explicit save, so that the debt does not depend on a later write of the preferences.
    engine::Prefs::Save();
    const bool leagueUp = !ABTestManager::LeaguesConfig.LeaguesV2 && player->ExperienceLevel % 10 == 0;
    if (View* panels = view()) {
      if (leagueUp) {
        panels->ToggleLeagueUpPanel(true);
      } else {
        panels->ToggleLevelUpPanel(true);
      }
    }
    if (leagueUp) {
      Nimbrel::TrackCustomEvent("leagues_rank_up", {{"league", GetCurrentLeague()}}, "",
                                {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
    }
    engine::Prefs::SetInt(kLeaguesNotificationBudOn, 1);
    Nimbrel::TrackCustomEvent("leagues_level_up", {{"experience_level", player->ExperienceLevel}}, "",
                              {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
  }
  engine::Prefs::SetInt(kLeaderboardAnimationThreshold, engine::Prefs::GetInt(kLeaderboardAnimationThreshold) + points);
  // In the level scene the points are summed for the menu to show later, whatever noEffect says;
  // the flag matters only outside it.
  if (IsGameScene) {
    engine::Prefs::SetInt(kInGameExperiencePoints, engine::Prefs::GetInt(kInGameExperiencePoints) + points);
  } else if (!noEffect) {
    ShowXPNotification(points);
  }
  data->Save(*player);
  // A grant can be negative: ForceExperienceLevelUp passes the need minus the points held, which
  // falls below zero when carried points exceed the need. The quest counts gains only.
  if (points > 0 && ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(kQuestExperience, points);
  experienceGained.Invoke(levelUp);
}

void LeaguesManager::ForceExperienceLevelUp() {
  const auto* player = DataManager::Get<PlayerData>();
  if (!player || player->ExperienceLevel >= kMaxLevel) return;
  AddExperiencePoints(GetExperienceByLevel(player->ExperienceLevel) - player->ExperiencePoints, false);
}

// Under V2 the league is stored and moves independently of the level; otherwise it follows from
// the level, so 29 gives 2 and 30 gives 3.
int LeaguesManager::GetCurrentLeague() const {
  const auto* player = DataManager::Get<PlayerData>();
  if (!player) return 0;
  if (ABTestManager::LeaguesConfig.LeaguesV2) return player->CurrentLeagueIndex;
  return std::min(player->ExperienceLevel / 10, kLeagues);
}

std::string LeaguesManager::GetLeagueName(int league, bool withSuffix) const {
  // One past the top league has no name of its own: it reads as the top league.
  const size_t index = std::min(Clamped(league), static_cast<size_t>(kLeagues - 1));
  return Localization::GetTranslation(std::string(LeaguesNames[index]) + (withSuffix ? "_League" : ""));
}

std::string LeaguesManager::GetLeagueIcon(int league) const { return At(LeaguesIcons, Clamped(league), "icon"); }

std::string LeaguesManager::GetLeagueBanner(int league) const {
  return At(LeaguesBanners, Clamped(league), "banner");
}

engine::Color LeaguesManager::GetLeagueColor(int league) const { return At(LeaguesColors, Clamped(league), "colour"); }

LeaguesManager::TextStyle LeaguesManager::GetLeagueTextStyle(int league) const {
  // Colours lie in pairs, so league 2 reads entries 4 and 5; a negative league reads as league 0.
  const size_t top = static_cast<size_t>(std::max(league, 0)) * 2;
  return {At(LeaguesTextColors, top, "title colour"), At(LeaguesTextColors, top + 1, "title colour"),
          At(LeaguesTextMaterials, Clamped(league), "title material")};
}

void LeaguesManager::ApplyLeagueTitle(engine::Text& label, int league) const {
  const TextStyle colours = GetLeagueTextStyle(league);
  engine::Text::Style style;
  style.fontMaterial = colours.material;
  style.enableVertexGradient = true;
  style.colorGradient = engine::Text::Style::Gradient::Vertical(colours.top, colours.bottom);
  label.SetStyle(style);
  label.SetText(GetLeagueName(league, true));
}

int LeaguesManager::GetCoinsLeagueReward(int rank) {
  struct Step {
    int upTo;
    int coins;
  };
  // The first step that fits wins, so the limits must stay in ascending order: rank 10 pays 50,
  // rank 11 pays 25, and ranks past 400 pay nothing.
  static constexpr Step kSteps[] = {{1, 100}, {2, 75}, {10, 50}, {50, 25}, {100, 20}, {200, 15}, {300, 10}, {400, 5}};
  for (const Step& step : kSteps) {
    if (rank <= step.upTo) return step.coins;
  }
  return 0;
}

int LeaguesManager::GetExperienceByLevel(int level) {
  return LevelsCompletionXP[static_cast<size_t>(std::clamp(level, 1, kMaxLevel) - 1)];
}

// Includes the given level's own points: level 10 gives 9 * 100 + 200 = 1100, the total at which
// GetLevelByTotalExperience returns 11.
int LeaguesManager::GetTotalExperienceByLevel(int level) {
  int total = 0;
  for (int k = 1; k <= level; ++k) total += GetExperienceByLevel(k);
  return total;
}

int LeaguesManager::GetLevelByTotalExperience(int total) {
  int level = 1;
  while (level < kMaxLevel && total >= GetExperienceByLevel(level)) {
    total -= GetExperienceByLevel(level);
    ++level;
  }
  return level;
}

int LeaguesManager::GetPlayersPerLevel(int level) {
  return PlayersPerLevel[static_cast<size_t>(std::clamp(level, 1, kMaxLevel) - 1)];
}

// Sums from the given level to the end of its group of ten: level 47 gives 300 + 100 + 10 = 410.
// Level 50 gives 0, as the end is exclusive and capped at 50.
int LeaguesManager::GetTotalPlayersPerLevel(int level) {
  const int end = std::min(10 * (level / 10) + 10, kMaxLevel);
  int total = 0;
  for (int n = level; n < end; ++n) total += GetPlayersPerLevel(n);
  return total;
}

// The result can exceed 1 while carried points are waiting: 150 points at level 2 give 1.5. At the
// top level each call draws a new random value.
float LeaguesManager::GetLevelProgress() const {
  const auto* player = DataManager::Get<PlayerData>();
  if (!player) return 0;
  if (player->ExperienceLevel >= kMaxLevel) return engine::Random::Value();
  return static_cast<float>(player->ExperiencePoints) / static_cast<float>(GetExperienceByLevel(player->ExperienceLevel));
}

void LeaguesManager::SetView(View* view, engine::Object* owner) {
  view_ = view;
  viewOwner_ = owner;
  if (!this->view()) return;
  // The exchange empties the waiting count, so a view registered later does not replay the same
  // flight.
  if (flightWaiting_ > 0) view_->ShowXPNotification(std::exchange(flightWaiting_, 0));
  if (LevelUpRewardsOwed() > 0) view_->ToggleLevelUpPanel(true);
}

int LeaguesManager::LevelUpRewardsOwed() { return std::max(engine::Prefs::GetInt(kLevelUpRewardsOwed, 0), 0); }

void LeaguesManager::ShowXPNotification(int points) {
  if (View* panels = view()) {
    // Without a view, the level scene keeps nothing here, because AddExperiencePoints has already
    // stored its points in the preferences.
    panels->ShowXPNotification(points);
  } else if (!IsGameScene) {
    flightWaiting_ += points;  // the panels are built after the manager
  }
}
