/*
 * Runs a three-phase race between the player and generated contestants, with the entries kept in
 * Prefs. GenerateContestants writes the names, scripts and hours per level once for a phase; after
 * that a streak is worked out from the time passed whenever it is asked for, and no timer or
 * update step is involved. CurrentPhase and LastPhaseSessionCount must be set before generating,
 * and the phase start date before streaks are read. UpdatePreviousProgresses saves a snapshot that
 * HasProgressChanged compares against and that the contestant list falls back on once a contestant
 * has arrived.
 */
#include "events/collection/SpaceMissionUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "data/ABTestManager.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/Random.h"
#include "events/competitive/RandomizePseudo.h"

using engine::Prefs;
using Item = CollectionRewardData::Item;
using T = CollectionRewardType;

namespace {

// Enough for the largest phase, whose 5 players include the player; a larger entry in
// PlayersPerPhase needs a larger number here, because names are indexed by contestant - 1.
constexpr int kNamesDrawn = 4;
constexpr float kIdleOdds = 0.5f;
constexpr float kRunBreakOdds = 0.25f;
// Fails of a third-phase script: none below 0.80, one below 0.95, else two.
constexpr float kNoFailOdds = 0.80f;
constexpr float kOneFailOdds = 0.95f;
// Valid only for the duration bounds, which have four entries; the other phase tables have three.
constexpr int kReplayDurationIndex = 3;

// The key patterns end in "{0}", the contestant index; the list reads a dozen a second.
std::string Key(std::string_view pattern, int index) {
  // The last three characters are cut without a look at them: a pattern ending in "NAME_{0}" with
  // index 2 gives a key ending in "NAME_2".
  constexpr std::string_view kPlaceholder = "{0}";
  std::string key(pattern.substr(0, pattern.size() - kPlaceholder.size()));
  key += std::to_string(index);
  return key;
}
// Key() relies on this ending, so a pattern with the placeholder elsewhere must fail to compile
// rather than lose part of its name.
static_assert(std::string_view(SpaceMissionUtils::SPACE_MISSION_CONTESTANT_NAME).ends_with("{0}") &&
              std::string_view(SpaceMissionUtils::SPACE_MISSION_CONTESTANT_PROGRESS).ends_with("{0}") &&
              std::string_view(SpaceMissionUtils::SPACE_MISSION_CONTESTANT_REVIOUS_PROGRESS).ends_with("{0}") &&
              std::string_view(SpaceMissionUtils::SPACE_MISSION_CONTESTANT_DURATION_PER_LEVEL).ends_with("{0}"));

struct FinishSource {
  engine::Ref<engine::Component> owner;
  std::function<std::optional<engine::DateTime>()> finish;
};
engine::ProcessStatic<FinishSource> g_finishSource{};
// One flag for all askers: after the first warning, the others stay silent too.
engine::ProcessStatic<bool> g_loggedNoPhase{false};

// When the contestants are measured: the finish of the player's phase, or now.
engine::DateTime ReferenceTime() {
  // Both the owner and the callback must be set before the callback is run; an answer of nullopt
  // falls through to the current time.
  const FinishSource& source = g_finishSource.Get();
  if (source.owner && source.finish) {
    if (std::optional<engine::DateTime> finished = source.finish()) return *finished;
  }
  return engine::DeviceClock::Now();
}

// Token k of a script ("0-1-2-3-"), or its last token when it has fewer; 0 for an empty script.
int ScriptToken(std::string_view script, int k) {
  // Walks the tokens while k counts down. With "0-1-0-1-2-3-", k = 3 stops at the second 1, and k
  // = 9 runs out of script with the final 3 still held in token.
  std::string_view token;
  while (!script.empty()) {
    size_t dash = script.find('-');
    token = script.substr(0, dash);
    // Scripts end in a dash, so the rest becomes empty after the last token and the loop ends
    // before an empty token could replace it.
    script = dash == std::string_view::npos ? std::string_view{} : script.substr(dash + 1);
    if (k-- == 0) break;
  }
  // from_chars leaves value untouched when there is nothing to parse, which is how an empty script
  // gives 0.
  int value = 0;
  std::from_chars(token.data(), token.data() + token.size(), value);
  return value;
}

// Which script token the hours reach: floor(h / d) in single precision; 0 for a negative h and
// for a division that gives no number (an idle contestant's d of 0).
int TokenIndex(double hours, float duration) {
  // For example, 0.25 hours at 0.1 hours a token is 2.5, so token 2. The negated comparison also
  // catches NaN from 0 / 0, which a plain "quotient < 0" would let through.
  float quotient = static_cast<float>(hours) / duration;
  if (!(quotient >= 0.f) || !std::isfinite(quotient)) return 0;
  constexpr float kFar = 1e6f;  // beyond any script
  // Capped before the cast, because converting a float too large for int is undefined behaviour.
  return static_cast<int>(std::floor(std::min(quotient, kFar)));
}

void AppendToken(std::string& script, int token) {
  script += std::to_string(token);
  script += '-';
}

// A broken run ends at a draw below the odds, and never reaches the target.
void AppendBrokenRun(std::string& script, int target) {
  // With a target of 3 the run is "0-", "0-1-" or "0-1-2-". The token is written before the draw,
  // so a run has at least its 0, and the stop at target - 1 comes first, so no draw is spent
  // there.
  for (int token = 0;; ++token) {
    AppendToken(script, token);
    if (token == target - 1 || engine::Random::Value() < kRunBreakOdds) return;
  }
}

std::vector<CollectionRewardData> Chests(std::initializer_list<std::initializer_list<Item>> phases) {
  // The skin is picked by the number of chests built so far, so there can be no more phases than
  // skins.
  constexpr std::array<int, SpaceMissionUtils::PHASES_COUNT> kSkins{0, 1, 1};
  std::vector<CollectionRewardData> chests;
  for (const auto& items : phases) {
    chests.push_back(CollectionRewardData::Bundle(CollectionBundleType::Chest, kSkins[chests.size()], items));
  }
  return chests;
}

std::vector<CollectionRewardData> WithPlainLastChest(std::vector<CollectionRewardData> chests) {
  // Fills the slot the caller left empty; it needs a list with at least one chest. Calling
  // Rewards() builds the plain table first if it does not exist yet.
  chests.back() = SpaceMissionUtils::Rewards().back();
  return chests;
}

}  // namespace

const std::vector<CollectionRewardData>& SpaceMissionUtils::Rewards() {
  static const std::vector<CollectionRewardData> rewards = Chests({
      {{T::Coins, 25}, {T::ExperiencePoints, 50}, {T::Paints, 5}, {T::UnlimitedLives, 15}, {T::UnlimitedRockets, 15}},
      {{T::Coins, 50},
       {T::ExperiencePoints, 100},
       {T::Paints, 8},
       {T::UnlimitedLives, 30},
       {T::UnlimitedBombs, 30},
       {T::UnlimitedShuffles, 30}},
      {{T::Coins, 100},
       {T::Bomb, 1},
       {T::Rocket, 1},
       {T::ExperiencePoints, 150},
       {T::UnlimitedLives, 60},
       {T::SkipIts, 1}},
  });
  return rewards;
}

const std::vector<CollectionRewardData>& SpaceMissionUtils::RewardsPreGameBoosters() {
  static const std::vector<CollectionRewardData> rewards = WithPlainLastChest(Chests({
      {{T::Coins, 25},
       {T::Paints, 5},
       {T::UnlimitedLives, 15},
       {T::UnlimitedRockets, 15},
       {T::UnlimitedPreGameBomb, 15},
       {T::UnlimitedPreGameColorClear, 15}},
      {{T::Coins, 50},
       {T::Paints, 8},
       {T::UnlimitedLives, 30},
       {T::UnlimitedBombs, 30},
       {T::UnlimitedShuffles, 30},
       {T::UnlimitedPreGameRocket, 30}},
      {},  // the third phase's chest is the plain table's
  }));
  return rewards;
}

const std::vector<CollectionRewardData>& SpaceMissionUtils::GetRewards() {
  // The flag is read on each call, so the choice can change between calls; references already
  // handed out stay valid, as both tables are function statics.
  return ABTestManager::GlobalConfig2.PreBoostersv2 ? RewardsPreGameBoosters() : Rewards();
}

void SpaceMissionUtils::SetPhaseFinishSource(engine::Component* owner,
                                             std::function<std::optional<engine::DateTime>()> finish) {
  // Replaces the earlier source as a whole, so an owner is never paired with another owner's
  // callback.
  g_finishSource = FinishSource{owner, std::move(finish)};
}

void SpaceMissionUtils::SetSpaceMissionLevelWon(bool won) { Prefs::SetInt(kLevelWon, won ? 1 : 0); }
// The player's entry is a plain int under index 0, while generated contestants keep a script
// string under the same key pattern; the two forms need different readers.
void SpaceMissionUtils::SetPlayerProgress(int progress) { OverrideContestantProgress(0, progress); }
int SpaceMissionUtils::GetPlayerProgress() { return Prefs::GetInt(Key(SPACE_MISSION_CONTESTANT_PROGRESS, 0)); }

int SpaceMissionUtils::GetCurrentPhaseStreak() {
  int phase = static_cast<int>(CurrentPhase.Get());
  // None, Ended and Lost all lie outside the table range and give 0, without the warning
  // RunningPhase would log.
  return phase >= 0 && phase < PHASES_COUNT ? StreakPerPhase[static_cast<size_t>(phase)] : 0;
}

// Callers must test for -1 before using the result as an index; asker only names the caller in the
// warning.
int SpaceMissionUtils::RunningPhase(const char* asker) {
  int phase = static_cast<int>(CurrentPhase.Get());
  if (phase >= 0 && phase < PHASES_COUNT) return phase;
  if (!g_loggedNoPhase) {
    engine::Log::Warning(std::string("Space mission: ") + asker + " asked while no phase runs (phase " +
                         std::to_string(phase) + ")");
    g_loggedNoPhase = true;
  }
  return -1;
}

void SpaceMissionUtils::GenerateContestants(const PseudoPool* pool) {
  const int phase = RunningPhase("GenerateContestants");
  if (phase < 0) return;
  const size_t p = static_cast<size_t>(phase);
  const int players = PlayersPerPhase[p];
  const int target = StreakPerPhase[p];

  // The player takes entry 0 with no streak and no hours per level, since the clock does not drive
  // this entry.
  SetContestantName(0, PLAYER_HANDLER);
  OverrideContestantProgress(0, 0);
  SetContestantDurationPerLevel(0, 0.f);

  std::vector<std::string> names = RandomizePseudo::GetRandomPseudos(pool, kNamesDrawn, false, 1, -1);
  // Names already drawn are kept: a pool that gave 2 is filled up with "Rival 3" and "Rival 4".
  if (names.size() < static_cast<size_t>(kNamesDrawn)) {
    // An empty or missing pool: the race still needs names to show.
    engine::Log::Warning("Space mission: the pseudonym pool gave " + std::to_string(names.size()) +
                         " names; the others are placeholders");
    while (names.size() < static_cast<size_t>(kNamesDrawn)) names.push_back("Rival " + std::to_string(names.size() + 1));
  }

  // This is a cap and not a quota: a contestant must also draw at or below kIdleOdds to stand
  // idle, so some of the budget may go unused.
  int idleBudget = engine::Random::Range(0, IdleContestantsPerPhase[p] + 1);
  // A session count above 1 selects the fourth bounds, 0.02 to 0.08 hours a level, so the
  // contestants move faster than in a first session.
  const size_t durations = LastPhaseSessionCount > 1 ? kReplayDurationIndex : p;
  for (int i = 1; i < players; ++i) {
    SetContestantName(i, names[static_cast<size_t>(i - 1)]);
    // A duration left at 0 marks an idle contestant: TokenIndex then gives 0, and as each script
    // begins with 0, the streak shown never moves.
    float duration = 0.f;
    if (engine::Random::Value() <= kIdleOdds && idleBudget >= 1) {
      --idleBudget;
    } else {
      duration = engine::Random::Range(MinimumLevelDurationPerPhase[durations], MaximumLevelDurationPerPhase[durations]);
    }
    int fails = 0;
    if (phase == static_cast<int>(SpaceMissionPhase::ThirdPhase)) {
      float v = engine::Random::Value();
      fails = v < kNoFailOdds ? 0 : v < kOneFailOdds ? 1 : 2;
    } else {
      fails = engine::Random::Range(MinimumFailsPerPhase[p], MaximumFailsPerPhase[p] + 1);
    }
    std::string script;
    // With a target of 3 and one broken run that stops at 1, the script is "0-1-0-1-2-3-". The
    // full run comes last because ScriptToken holds the last token once the script is used up, so
    // a contestant who arrives stays at the target.
    for (int f = 0; f < fails; ++f) AppendBrokenRun(script, target);
    for (int token = 0; token <= target; ++token) AppendToken(script, token);
    Prefs::SetString(Key(SPACE_MISSION_CONTESTANT_PROGRESS, i), script);
    SetContestantDurationPerLevel(i, duration);
  }
}

int SpaceMissionUtils::GetContestantProgress(int index) {
  // Hours before the start date count as token 0. Index 0 does not belong here, because the
  // player's entry is no script.
  double hours = (ReferenceTime() - SpaceMissionPhaseStartDate.Get()).TotalHours();
  int k = TokenIndex(hours, GetContestantDurationPerLevel(index));
  return ScriptToken(Prefs::GetString(Key(SPACE_MISSION_CONTESTANT_PROGRESS, index)), k);
}

std::vector<SpaceMissionUtils::SpaceMissionContestant> SpaceMissionUtils::GetContestantsProgress() {
  // The player goes in before the phase check, so the list is never empty.
  std::vector<SpaceMissionContestant> list{{0, GetContestantName(0), GetPlayerProgress()}};
  const int phase = RunningPhase("the contestant list");
  if (phase < 0) return list;
  const int players = PlayersPerPhase[static_cast<size_t>(phase)];
  const int target = StreakPerPhase[static_cast<size_t>(phase)];
  constexpr size_t kMostPlayers = *std::max_element(PlayersPerPhase.begin(), PlayersPerPhase.end());
  // Each streak is read once and used by both loops; reading the clock again in the second loop
  // could give a value that disagrees with arrived.
  std::array<int, kMostPlayers> streaks{};
  int arrived = 0;
  for (int i = 1; i < players; ++i) {
    streaks[static_cast<size_t>(i)] = GetContestantProgress(i);
    // 0 can mean "nobody" because the loop starts at 1; if several have reached the target, the
    // highest index is kept.
    if (streaks[static_cast<size_t>(i)] >= target) arrived = i;
  }
  for (int i = 1; i < players; ++i) {
    // Once someone has arrived, the other generated contestants show their saved streaks, so the
    // order does not go on shifting behind the winner.
    bool live = arrived == 0 || arrived == i;
    list.push_back({i, GetContestantName(i), live ? streaks[static_cast<size_t>(i)] : GetContestantPreviousProgress(i)});
  }
  // Stability matters: the player was put in first and so stays ahead of contestants with an equal
  // streak.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Progress > b.Progress; });
  return list;
}

bool SpaceMissionUtils::HasAContestantArrived() {
  const int target = GetCurrentPhaseStreak();
  // Answers early while no phase runs, which avoids building the list and logging the warning.
  if (target == 0) return false;
  for (const SpaceMissionContestant& c : GetContestantsProgress()) {
    if (c.Index != 0 && c.Progress >= target) return true;
  }
  return false;
}

int SpaceMissionUtils::GetPlayerRank() {
  std::vector<SpaceMissionContestant> list = GetContestantsProgress();
  // The player is always in the list, so the search succeeds. Ties favour the player: a streak of
  // 2 against 3, 2 and 0 gives rank 1.
  auto player = std::find_if(list.begin(), list.end(), [](const auto& c) { return c.Index == 0; });
  return static_cast<int>(player - list.begin());
}

bool SpaceMissionUtils::HasProgressChanged() {
  const int phase = RunningPhase("HasProgressChanged");
  if (phase < 0) return false;
  if (GetContestantPreviousProgress(0) != GetPlayerProgress()) return true;
  for (int i = 1; i < PlayersPerPhase[static_cast<size_t>(phase)]; ++i) {
    // Compares with the streak from the script, not with the one the list shows, so contestants
    // held back in the list still count as changed.
    if (GetContestantPreviousProgress(i) != GetContestantProgress(i)) return true;
  }
  return false;
}

void SpaceMissionUtils::UpdatePreviousProgresses() {
  const int phase = RunningPhase("UpdatePreviousProgresses");
  if (phase < 0) return;
  // Ask HasProgressChanged before this call, since afterwards the snapshot matches until a streak
  // moves. It also changes what the list shows for contestants held at their saved streaks.
  SetContestantPreviousProgress(0, GetPlayerProgress());
  for (int i = 1; i < PlayersPerPhase[static_cast<size_t>(phase)]; ++i) {
    SetContestantPreviousProgress(i, GetContestantProgress(i));
  }
}

int SpaceMissionUtils::GetStreakPerPhase(int index) {
  return index >= 0 && index < PHASES_COUNT ? StreakPerPhase[static_cast<size_t>(index)] : 0;
}
int SpaceMissionUtils::GetPlayersPerPhase(int index) {
  return index >= 0 && index < PHASES_COUNT ? PlayersPerPhase[static_cast<size_t>(index)] : 0;
}
std::string SpaceMissionUtils::GetContestantName(int index) {
  return Prefs::GetString(Key(SPACE_MISSION_CONTESTANT_NAME, index));
}
void SpaceMissionUtils::SetContestantName(int index, const std::string& name) {
  Prefs::SetString(Key(SPACE_MISSION_CONTESTANT_NAME, index), name);
}
void SpaceMissionUtils::OverrideContestantProgress(int index, int value) {
  Prefs::SetInt(Key(SPACE_MISSION_CONTESTANT_PROGRESS, index), value);
}
int SpaceMissionUtils::GetContestantPreviousProgress(int index) {
  // The spelling in the key is part of the stored data; correcting it would leave values already
  // saved unread.
  return Prefs::GetInt(Key(SPACE_MISSION_CONTESTANT_REVIOUS_PROGRESS, index));
}
void SpaceMissionUtils::SetContestantPreviousProgress(int index, int value) {
  Prefs::SetInt(Key(SPACE_MISSION_CONTESTANT_REVIOUS_PROGRESS, index), value);
}
float SpaceMissionUtils::GetContestantDurationPerLevel(int index) {
  return Prefs::GetFloat(Key(SPACE_MISSION_CONTESTANT_DURATION_PER_LEVEL, index));
}
void SpaceMissionUtils::SetContestantDurationPerLevel(int index, float hours) {
  Prefs::SetFloat(Key(SPACE_MISSION_CONTESTANT_DURATION_PER_LEVEL, index), hours);
}
bool SpaceMissionUtils::GetSpaceMissionLevelWon() { return Prefs::GetInt(kLevelWon) == 1; }
