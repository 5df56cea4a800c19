/*
 * Turns game events into analytics and attribution reports. Level, item and custom events are
 * filled from the saved records, the preferences and the level session, and sent at once.
 * Milestone wins use tokens that LoadTokens must have read before. Separately, counters of ads,
 * games, coins and revenue build up in memory and in the preferences; PlayerQuality restores them
 * at a start, and once more than a day has passed TrackPlayerQuality turns them into one score.
 * PlayerQualityTracked then closes the scoring and stops the Add_ counters.
 */
#include "data/TrackingManager.h"

#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "core/ItemTransactionParameters.h"
#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/RRenData.h"
#include "data/RecordJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/Assets.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"

namespace {
constexpr engine::LogTag kLogTag{"Tracking"};
}  // namespace

using Game::Scripts::Data::EconomyData;
using Game::Scripts::Data::GameData;
using Game::Scripts::Data::RecordJson;
using Game::Scripts::Data::RRenData;
using Provider = Nimbrel::AnalyticsProvider;
using Props = Nimbrel::Properties;

namespace {

// The attribution tokens asset: a token per milestone level (named by the level) and one for a
// high player quality.
struct TokensFile {
  struct Milestones {
    std::array<std::string, std::size(TrackingManager::kMilestoneLevels)> tokens;
    template <class V>
    void Fields(V& v) {
      // Built once from kMilestoneLevels, so the JSON keys follow that table. Being static, the
      // strings outlive the call that receives their c_str pointers.
      static const auto names = [] {
        std::array<std::string, std::size(TrackingManager::kMilestoneLevels)> out;
        for (size_t i = 0; i < out.size(); ++i) out[i] = std::to_string(TrackingManager::kMilestoneLevels[i]);
        return out;
      }();
      for (size_t i = 0; i < tokens.size(); ++i) v(names[i].c_str(), tokens[i]);
    }
  };
  Milestones milestones;
  std::string player_quality;
  template <class V>
  void Fields(V& v) {
    v("milestones", milestones);
    v("player_quality", player_quality);
  }
};

const char* kProductPrefix = "com.pemberlin.orbilune.";

int CurrentLevel() {
  GameData* game = DataManager::Get<GameData>();
  // The record holds the levels already passed, so the one being played is one higher; without a
  // record it is level 1.
  return (game ? game->Level : 0) + 1;
}

int DotsLevel() {
  GameData* game = DataManager::Get<GameData>();
  return (game ? game->DotsLevels : 0) + 1;
}

// Past the last main-track definition the level session replays a saved one.
std::string LevelContainer() {
  // With MaxLevels at 500, 499 stored levels give "500"; 500 stored levels give 501, which is past
  // the end, so the saved level is reported.
  if (DotsLevel() > ABTestManager::DotsConfig.MaxLevels) {
    return std::to_string(engine::Prefs::GetInt("SavedDotLevel", 0));
  }
  return std::to_string(DotsLevel());
}

// The balances and lives that the level-end reports carry, in their order.
void PutBalances(Props& props, bool won) {
  // Either record may be absent; its balances are then reported as 0 and the report still goes
  // out.
  EconomyData* economy = DataManager::Get<EconomyData>();
  RRenData* rooms = DataManager::Get<RRenData>();
  props["nb_lives"] = engine::Prefs::GetInt("Lives", 0);
  props["nb_coins"] = economy ? economy->Coins : 0;
  props["nb_bombs"] = economy ? economy->Boom : 0;
  props["nb_rockets"] = economy ? economy->Rocket : 0;
  props["nb_shuffles"] = economy ? economy->Shuffle : 0;
  props["nb_paints"] = rooms ? rooms->Paint : 0;
  props["is_game_won"] = won ? 1 : 0;
}

// Sends to the analytics provider alone; attribution events go through TrackAdjustEvent.
void Custom(const std::string& name, const Props& properties) {
  Nimbrel::TrackCustomEvent(name, properties, "", {Provider::QuorlanAnalytics});
}

}  // namespace

void TrackingManager::Start() { engine::Objects::DontDestroyOnLoad(gameObject()); }

void TrackingManager::LoadTokens() {
  const std::optional<std::string> text = engine::Assets::ReadText(kTokensAsset);
  // The view points into the local text, which lives until the call returns.
  LoadTokensFrom(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

void TrackingManager::LoadTokensFrom(std::optional<std::string_view> text) {
  // Cleared before reading, so a failed load leaves no tokens from an earlier one.
  milestoneTokens.clear();
  playerQualityToken.clear();
  std::vector<std::string> problems;
  std::string error;
  // Recover keeps the readable fields of a damaged file and lists the others in problems. An empty
  // result means the asset is missing or its text is not a JSON object.
  std::optional<TokensFile> tokens = text ? RecordJson::Recover<TokensFile>(*text, &problems, &error) : std::nullopt;
  if (!tokens) {
    engine::Log::Warning(kLogTag, std::string("no attribution tokens in ") + kTokensAsset + " (" +
                                      (text ? error : "missing") + "); attribution events are not sent");
    return;
  }
  for (const std::string& problem : problems) {
    engine::Log::Warning(kLogTag, std::string(kTokensAsset) + ": " + problem + "; those events are not sent");
  }
  for (size_t i = 0; i < tokens->milestones.tokens.size(); ++i) {
    // Token i belongs to kMilestoneLevels[i]. Blank tokens are left out, so TrackLevelAdjustEvent
    // finds no entry and logs it.
    if (!tokens->milestones.tokens[i].empty()) milestoneTokens[kMilestoneLevels[i]] = tokens->milestones.tokens[i];
  }
  playerQualityToken = tokens->player_quality;
}

// Gives the current level and, from level 100 on, the number of the main-track level being played.
// Mini-game levels and levels below 100 have an empty second part. With a spacing of 50, level 120
// carries an id and level 150 does not.
std::pair<std::string, std::string> TrackingManager::GetLevel() const {
  int current = CurrentLevel();
  int spacing = ABTestManager::GlobalConfig.MiniGameSpacing;
  // A spacing of 0 or less from the remote configuration means no spaced mini-game levels.
  bool miniGame = current == ABTestManager::GlobalConfig.MiniGameStart || (spacing > 0 && current % spacing == 0);
  std::string id = current >= 100 && !miniGame ? std::to_string(DotsLevel()) : std::string();
  return {std::to_string(current), id};
}

void TrackingManager::TrackLevelStart(int levelNumber, int additionalMovesGranted) {
  // One snapshot serves the whole report. Without a goal the moves and objectives go out as 0, and
  // without a mode the level counts as normal.
  LevelSessionFacts session = levelSession();
  const std::optional<LevelSessionFacts::Goal>& goal = session.goal;
  GameStartedParameters p;
  p.level = std::to_string(levelNumber);
  p.levelContainer = LevelContainer();
  p.ordinal = levelNumber;
  p.loop = 0;
  // levelNumber comes from the caller, but the definition is looked up from the saved progress, so
  // the record must not have advanced yet when this runs.
  p.levelDefinitionID = std::to_string(DotsLevel());
  p.levelMoves = goal ? goal->moves : 0;
  p.additionalMovesGranted = additionalMovesGranted;
  p.numberOfObjectives = static_cast<float>(goal ? goal->ballGoals : 0);
  p.gameMode = session.mode.value_or(LevelMode::Normal);
  p.eventProperties = {{"sfx", engine::Prefs::GetFloat("SOUNDS_VOLUME", 0.f)},
                       {"music", engine::Prefs::GetFloat("MUSIC_VOLUME", 0.f)},
                       {"color_blind", engine::Prefs::GetInt("COLORBLIND_ON", 0)},
                       {"haptics", engine::Prefs::GetInt("VIBRATIONS_ON", 0)}};
  Nimbrel::OnGameStarted(p);
}

void TrackingManager::TrackLevelFinish(int levelNumber, bool didWon, int /*nbStars*/) {
  // A report must never break the end of a level.
  try {
    LevelSessionFacts session = levelSession();
    const std::optional<LevelSessionFacts::Menu>& menu = session.menu;
    // Without the menu facts nothing is sent, not even the milestone event.
    if (!menu) return;
    const std::optional<int>& coinsUsed = session.coinsUsed;
    const std::optional<LevelSessionFacts::Goal>& goal = session.goal;
    // The finish report needs both the coins used and the goal. With coins but no goal the gap is
    // logged, and without coins it is passed over silently; in each case the milestone event below
    // is still tried.
    if (coinsUsed && goal) {
      GameFinishedParameters p;
      p.level = std::to_string(levelNumber);
      p.levelContainer = LevelContainer();
      p.status = didWon;
      p.levelDefinitionID = std::to_string(DotsLevel());
      p.gameEndReason = didWon ? GameEndReasonType::Other : GameEndReasonType::OutOfMoves;
      p.movesUsed = goal->movesUsed;
      // A move count below zero is reported as 0.
      p.movesLeft = std::max(goal->moves, 0);
      p.objectivesLeft = goal->ballGoals;
      p.hardCurrencyUsed = static_cast<float>(*coinsUsed);
      p.egpsUsed = menu->egpsUsed;
      p.egpsRvUsed = menu->egpsRvUsed;
      p.nbInGameBoostersUsed = goal->boostersUsed;
      p.eventContextProperties = {{"nb_bombs_used", goal->bombsUsed},
                                  {"nb_rockets_used", goal->rocketsUsed},
                                  {"nb_shuffles_used", goal->shufflesUsed},
                                  {"level", levelNumber}};
      // Adds the balances to the properties set above, so both travel in one report.
      PutBalances(p.eventContextProperties, didWon);
      Nimbrel::OnGameFinished(p);
    } else if (coinsUsed) {
      engine::Log::Warning(kLogTag, "level finish without a LevelGoal; record skipped");
    }
    TrackLevelAdjustEvent(levelNumber, didWon);
  } catch (const std::exception& e) {
    engine::Log::Warning(kLogTag, std::string("level finish report failed: ") + e.what());
  }
}

void TrackingManager::TrackItemTransaction(GameItemType gameItemType, ItemType itemType, int nbUnits, float unitCost,
                                           TransactionType transactionType, CurrencyUsed currencyUsed,
                                           const std::string& iapLocalCurrency, int balance,
                                           PlacementType placementType, const std::string& placementId,
                                           const std::string& subPlacement) {
  ItemTransactionParameters p;
  // Only these placements are tied to a level; for others the level fields keep their defaults.
  if (placementType == PlacementType::Booster || placementType == PlacementType::ExtraMoves ||
      placementType == PlacementType::Leaderboard) {
    auto [level, id] = GetLevel();
    p.level = level;
    p.level_definition_id = id;
  }
  p.item = {gameItemType, itemType};
  p.transactionType = transactionType;
  p.unitCost = unitCost;
  p.nbUnits = static_cast<float>(nbUnits);
  // Non stands for no currency, so the field is left unset and not sent as a value.
  if (currencyUsed != CurrencyUsed::Non) p.currencyUsed = currencyUsed;
  p.balance = static_cast<float>(balance);
  p.iapLocalCurrency = iapLocalCurrency;
  p.placement = placementType;
  p.subPlacement = subPlacement;
  p.placementId = placementId;
  Nimbrel::OnItemTransaction(p);
}

void TrackingManager::TrackLevelEndBalanceEvent(bool IsWon) {
  // PutBalances adds to these properties, so the level has to be in place or added separately; the
  // keys do not overlap.
  Props props = {{"level", CurrentLevel()}};
  PutBalances(props, IsWon);
  Custom("level_end_balance", props);
}

void TrackingManager::TrackNearWin(int GoalsLeft) {
  auto [level, id] = GetLevel();
  Custom("near_win", {{"current_level", level}, {"level_definition_id", id}, {"goals_left", GoalsLeft}});
}

void TrackingManager::TrackNearMiss(int MovesLeft) {
  auto [level, id] = GetLevel();
  Custom("near_miss", {{"current_level", level}, {"level_definition_id", id}, {"moves_left", MovesLeft}});
}

void TrackingManager::TrackAutoShuffle() {
  auto [level, id] = GetLevel();
  Custom("level_auto_reshuffle", {{"current_level", level}, {"level_definition_id", id}});
}

void TrackingManager::TrackSkins(int CurType) {
  Custom("player_skin", {{"skin", CurType}, {"current_level", CurrentLevel()}});
}

void TrackingManager::TrackSkinsBuy(int skin) {
  Custom("player_buy_skin", {{"skin", skin}, {"current_level", CurrentLevel()}});
}

void TrackingManager::TrackLevelAdjustEvent(int levelNumber, bool didWon) {
  if (!didWon) return;
  // Ordinary levels leave before the token lookup, so the warning below appears only for a
  // milestone that has no token.
  bool milestone = false;
  for (int level : kMilestoneLevels) milestone = milestone || level == levelNumber;
  if (!milestone) return;
  auto token = milestoneTokens.find(levelNumber);
  if (token == milestoneTokens.end() || token->second.empty()) {
    engine::Log::Warning(kLogTag, "no attribution token for level " + std::to_string(levelNumber));
    return;
  }
  TrackAdjustEvent(token->second);
}

void TrackingManager::TrackAdjustEvent(const std::string& eventToken) {
  Nimbrel::TrackCustomEvent(eventToken, Props::object(), "", {Provider::Adjust});
}

// Adds to the running total and saves it at once, so PlayerQuality can restore it at the next
// start. Memory holds a double but the store a float, so a restored total may differ in its last
// digits.
void TrackingManager::Bump(double& counter, const char* key, double by) {
  counter += by;
  engine::Prefs::SetFloat(key, static_cast<float>(counter));
}

void TrackingManager::Add_nb_fs() {
  // Once the score is out the counter is no longer needed and stays frozen.
  if (!PlayerQualityTracked) Bump(nb_fs, "PQ_nb_fs", 1);
}

void TrackingManager::Add_nb_rv() {
  if (!PlayerQualityTracked) Bump(nb_rv, "PQ_nb_rv", 1);
}

void TrackingManager::Add_nb_games() {
  if (PlayerQualityTracked) return;
  Bump(nb_games, "PQ_nb_games", 1);
  // Each counted game tries the report again, so it can go out during a long session and not only
  // at a start.
  TrackPlayerQuality();
}

// Counts seconds by scheduling itself again after each one. One call starts the chain, and a
// second call would start another and count double. The chain ends at the first tick after the
// score has been sent.
void TrackingManager::Add_playtime() {
  if (PlayerQualityTracked) return;
  Bump(playtime, "PQ_playtime", 1);
  engine::Scheduler::After(1.0, [this] { Add_playtime(); }, this);
}

void TrackingManager::Add_used_coins(int v) {
  if (!PlayerQualityTracked) Bump(used_coins, "PQ_used_coins", v);
}

void TrackingManager::Add_used_boosters(int v) {
  if (!PlayerQualityTracked) Bump(used_boosters, "PQ_used_boosters", v);
}

// Looks up the price by the part of the product id after the prefix: the prefix followed by
// "coin200" gives 2. An id without the prefix, or one not in the table, gives 0 and so adds no
// revenue.
float TrackingManager::StorePrice(const std::string& productId) {
  // The transparent comparator lets find take a string_view without building a string.
  static const std::map<std::string, float, std::less<>> prices = {
      {"coin50", 1},         {"coin200", 2},          {"coin500", 5},       {"coin2000", 20},
      {"coin4000", 40},      {"coin8000", 80},        {"beginnerspackage", 3}, {"yummy", 2},
      {"sweet", 4},          {"master", 5},           {"tasty", 6},         {"mega", 7},
      {"super", 10},         {"legendary", 25},       {"deluxe", 20},       {"divine", 40},
      {"giant", 50},         {"champion", 100},       {"piggybank", 5},     {"skipit_1", 3},
      {"skipit_2", 7},       {"skipit_3", 10},        {"skipit_4", 30},     {"lockedoffer1", 2},
      {"lockedoffer3", 4},   {"lockedofferendless", 4}, {"starterwheel", 1}, {"masterwheel", 2},
      {"spinningwheel", 3},  {"megawheel", 4},        {"piggywheel", 4},    {"superwheel", 6},
      {"legendarywheel", 15}};
  std::string_view id = productId;
  if (!id.starts_with(kProductPrefix)) return 0.f;
  auto found = prices.find(id.substr(std::string_view(kProductPrefix).size()));
  return found == prices.end() ? 0.f : found->second;
}

void TrackingManager::AddIAPShare(const std::string& b) {
  // 70% of the price is counted: "coin500" at 5 adds 3.5.
  float revenue = StorePrice(b) * 0.7f;
  Bump(iap_share, "PQ_iap_share", revenue);
  // iap_share is later divided by ltv, so both must grow by the same amount.
  Bump(ltv, "PQ_ltv", revenue);
}

// True when more than 1440 minutes, that is 24 hours, have passed since the date PlayerQuality
// stored. A missing or unreadable date counts as not yet.
bool TrackingManager::TimeDone() const {
  if (!engine::Prefs::HasKey("player_quality_time")) return false;
  std::string text = engine::Prefs::GetString("player_quality_time");
  std::optional<engine::DateTime> since = engine::PrefDate::FromText(text);
  if (!since) {
    engine::Log::Warning(kLogTag, "player_quality_time holds \"" + text + "\", not a date; treated as absent");
    return false;
  }
  return (engine::DeviceClock::Now() - *since).TotalMinutes() > 1440;
}

void TrackingManager::TrackPlayerQuality() {
  if (PlayerQualityTracked || !TimeDone()) return;
  // Set and saved before anything is sent, so a later call cannot send the report twice.
  PlayerQualityTracked = true;
  engine::Prefs::SetInt("Player_Quality_tracked", 1);
  // Shares of the total revenue. With no revenue the division is avoided and fixed values stand
  // in: 1 for this share and 0 for the other two.
  double fsShare = ltv != 0 ? fs_banner_share / ltv : 1.0;
  double rvShare = ltv != 0 ? rv_share / ltv : 0.0;
  double iapShare = ltv != 0 ? iap_share / ltv : 0.0;
  GameData* game = DataManager::Get<GameData>();
  double level = game ? game->Level : 0;
  // A weighted sum that the logistic curve below turns into a score. A player with no ads,
  // revenue, levels or consent gets -3.2458 for the share of 1 and -0.4774 for the missing
  // revenue, so x is about -3.723.
  double x = 0.0404194485529233 * nb_fs + 0.0140957685933317 * nb_rv + 0.015689350270606 * level +
             (nb_rv > 0 ? 0.983724704952345 : 0.0) - 3.24583943839541 * fsShare - 3.53651684024104 * rvShare -
             1.63216771835813 * iapShare + 0.489419925786143 * ltv + (ltv <= 0 ? -0.477401604883066 : 0.0) +
             0.346404106636494 * tracking_status;
  float ex = std::exp(static_cast<float>(x));
  // Maps x to a value between 0 and 1: -3.723 gives about 0.024.
  float y = ex / (ex + 1.0f);
  std::vector<Provider> both = {Provider::QuorlanAnalytics, Provider::Adjust};
  // The score passes when x is above roughly -1.136, so the example player does not qualify.
  if (y > 0.243f) {
    if (playerQualityToken.empty()) {
      engine::Log::Warning(kLogTag, "no player-quality attribution token");
    } else {
      Nimbrel::TrackCustomEvent(playerQualityToken, Props::object(), "", both);
    }
  }
  // Sent whatever the score, so it marks each player who was scored and not just those who passed.
  Nimbrel::TrackCustomEvent("player_quality_test", Props::object(), "", both);
}

// Starts or resumes the measurement. The first run stores the start time that TimeDone compares
// with, and later runs only restore the counters and see whether the score is due.
void TrackingManager::PlayerQuality() {
  if (PlayerQualityTracked) return;
  GameData* game = DataManager::Get<GameData>();
  bool levelsCleared = game && game->Level > 0;
  if (engine::Prefs::GetInt("First_Player_lunch", 0) == 0) {
    // With levels already passed but no start mark, there is no start time to measure from, so the
    // player is closed out without a report.
    if (levelsCleared) {
      PlayerQualityTracked = true;
      engine::Prefs::SetInt("Player_Quality_tracked", 1);
      return;
    }
    engine::Prefs::SetInt("First_Player_lunch", 1);
    engine::Prefs::SetString("player_quality_time", engine::PrefDate::ToText(engine::DeviceClock::Now()));
  }
  // The totals must be back in memory before TrackPlayerQuality reads them. On a first run they
  // are 0 and the start time is fresh, so that call sends nothing.
  nb_fs = engine::Prefs::GetFloat("PQ_nb_fs", 0);
  nb_rv = engine::Prefs::GetFloat("PQ_nb_rv", 0);
  nb_games = engine::Prefs::GetFloat("PQ_nb_games", 0);
  playtime = engine::Prefs::GetFloat("PQ_playtime", 0);
  used_coins = engine::Prefs::GetFloat("PQ_used_coins", 0);
  used_boosters = engine::Prefs::GetFloat("PQ_used_boosters", 0);
  fs_banner_share = engine::Prefs::GetFloat("PQ_fs_banner_share", 0);
  rv_share = engine::Prefs::GetFloat("PQ_rv_share", 0);
  iap_share = engine::Prefs::GetFloat("PQ_iap_share", 0);
  ltv = engine::Prefs::GetFloat("PQ_ltv", 0);
  TrackPlayerQuality();
}

void TrackingManager::OnImpressionTracked(const ImpressionInfo& impressionInfo) {
  // Both values are optional and are dereferenced below, so a report lacking either is dropped
  // whole and leaves the totals unchanged.
  if (!impressionInfo.revenue || !impressionInfo.adFormat) {
    engine::Log::Warning(kLogTag, std::string("ad impression without its ") + (impressionInfo.revenue ? "format" : "revenue") +
                                      "; not reported");
    return;
  }
  double revenue = *impressionInfo.revenue;
  // Done before the format is looked at, so a format outside 0 to 2 still counts towards the
  // total, though towards no share.
  Bump(ltv, "PQ_ltv", revenue);
  switch (*impressionInfo.adFormat) {
    case 0:
      Bump(rv_share, "PQ_rv_share", revenue);
      Add_nb_rv();
      break;
    case 1:
      // Formats 1 and 2 share one total, because the score uses a single combined share for them.
      Bump(fs_banner_share, "PQ_fs_banner_share", revenue);
      // Only the first impression of this format is kept, scaled to a thousand: revenue of 0.012
      // is stored as 12.
      if (engine::Prefs::GetInt("PQ_FirstFS", 0) == 0) {
        engine::Prefs::SetInt("PQ_FirstFS", 1);
        engine::Prefs::SetFloat("first_cpm", static_cast<float>(revenue * 1000));
      }
      break;
    case 2:
      Bump(fs_banner_share, "PQ_fs_banner_share", revenue);
      break;
    default:
      break;
  }
}

void TrackingManager::OnInitFinishedEvent(const NimbrelInitCallbackResult& result) {
  // Kept as a number because the score multiplies it: consent adds about 0.346 to x. It affects
  // only a score worked out after this event.
  tracking_status = result.AnalyticsConsentGranted() ? 1.0 : 0.0;
}
