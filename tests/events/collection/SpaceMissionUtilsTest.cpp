/*
 * Checks a race between the player and scripted contestants: how a stored script and an
 * hours-per-level figure become a progress by the clock, how the runners are ranked, and how a new
 * set of contestants is generated. The earlier tests write contestants by hand, move the clock
 * with At and read back progress, order and rank. The later ones generate them, from scripted
 * random draws that pin the order of the draws and from many seeds that hold the results to each
 * phase's ranges. Phase and session count are static and start afresh after Restart, while scripts
 * and the player's progress come back from the preference store.
 */
#include "events/collection/SpaceMissionUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "events/EventStoreTest.h"
#include "events/competitive/PseudoPool.h"

using engine::Prefs;
using Contestant = SpaceMissionUtils::SpaceMissionContestant;

namespace {

// Index 0 stands for the player throughout these tests, and contestants start at 1. A loop over
// contestants therefore begins at 1 and ends below the phase's player count.
class SpaceMissionUtilsTest : public EventStoreTest {
 protected:
  void SetUp() override {
    EventStoreTest::SetUp();
    // With the phase starting at kStart, At(minutes) reads directly as minutes into the race, and
    // a negative value puts the clock before the start.
    SpaceMissionUtils::SpaceMissionPhaseStartDate = kStart;
  }
  // A contestant written as the generation would.
  static void Write(int index, const std::string& script, float hours, int snapshot = 0) {
    SpaceMissionUtils::SetContestantName(index, "C" + std::to_string(index));
    // Written through Prefs under the full key rather than through a setter, so damaged scripts
    // can be stored too. It also ties the tests to the key's spelling: if the reader used another
    // key, the progress would come back as 0.
    Prefs::SetString("SPACE_MISSION_CONTESTANT_PROGRESS_" + std::to_string(index), script);
    SpaceMissionUtils::SetContestantDurationPerLevel(index, hours);
    SpaceMissionUtils::SetContestantPreviousProgress(index, snapshot);
  }
  // Keeps only the indices of the sorted list, for tests where the order matters and the names and
  // progress values don't.
  static std::vector<int> Order() {
    std::vector<int> order;
    for (const auto& c : SpaceMissionUtils::GetContestantsProgress()) order.push_back(c.Index);
    return order;
  }
  // Ten names are more than the four contestants of the largest phase, so generation can give each
  // a different one. Their order matters to the scripted test, where a draw of 0 takes the first
  // name still left: Ann, Bob, Cid, Dee.
  PseudoPool pool{"TestPool", {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"}};
};

// Progress is worked out from the clock on each read and not accumulated: the last case goes back
// to minute 4 after two negative ones and still reads 1. A duration of 0 marks an idle contestant,
// who stays at 0 whatever the script says.
TEST_F(SpaceMissionUtilsTest, AScriptIsReadByTheHoursSinceThePhaseStartedOnBothSidesOfTheClock) {
  Write(1, "0-1-2-3-", 0.05f);
  Write(2, "0-1-2-3-", 0.f);  // idle
  // 0.05 hours is 3 minutes per token. At 5.99 minutes one whole step has passed, so token 1
  // shows; at 9 minutes it is token 3; at 60 minutes the step count of 20 is past the end and the
  // last token stays.
  struct Case {
    double minutes;
    int playing, idle;
  } cases[] = {{0, 0, 0},   {2.9, 0, 0}, {3, 1, 0},  {5.99, 1, 0}, {6, 2, 0},    {8.9, 2, 0},
               {9, 3, 0},   {60, 3, 0},  {3000, 3, 0}, {-1, 0, 0}, {-600, 0, 0}, {4, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    At(c.minutes);
    EXPECT_EQ(SpaceMissionUtils::GetContestantProgress(1), c.playing);
    EXPECT_EQ(SpaceMissionUtils::GetContestantProgress(2), c.idle);
  }
}

// A script may fall back to 0 in the middle, because a broken run is followed by a new attempt, so
// a contestant's progress isn't bound to rise with time.
TEST_F(SpaceMissionUtilsTest, BrokenRunsShowAsTheyComeAndMissingOrDamagedEntriesReadAsZero) {
  // At 0.1 hours a token lasts 6 minutes, so minute 12 is token 2 of the first script, a 0, and
  // minute 30 is token 5, a 2. An empty script, a negative duration and a token that is no number
  // give 0, while a script without its closing dash still yields its last token.
  struct Case {
    const char* script;
    float hours;
    double minutes;
    int expected;
  } cases[] = {
      {"0-1-0-0-1-2-3-", 0.1f, 6, 1},  {"0-1-0-0-1-2-3-", 0.1f, 12, 0}, {"0-1-0-0-1-2-3-", 0.1f, 30, 2},
      {"0-1-0-0-1-2-3-", 0.1f, 36, 3}, {"", 0.1f, 30, 0},               {"0-1-2-3-", -0.1f, 30, 0},
      {"0-x-2-", 0.1f, 6, 0},          {"0-1-2", 0.1f, 60, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " at " + std::to_string(c.minutes));
    Write(1, c.script, c.hours);
    At(c.minutes);
    EXPECT_EQ(SpaceMissionUtils::GetContestantProgress(1), c.expected);
  }
  At(30);
  EXPECT_EQ(SpaceMissionUtils::GetContestantProgress(7), 0) << "no entries at all";
}

// Arrival means reaching the phase's target. Until someone does, the list shows live progress;
// afterwards a single arrived contestant is live and the other contestants are shown at the
// snapshot last stored for them.
TEST_F(SpaceMissionUtilsTest, OnceAContestantArrivesTheOthersShowTheirSnapshotsAndOnlyTheHighestArrivedIsLive) {
  SpaceMissionUtils::CurrentPhase = SpaceMissionPhase::FirstPhase;  // 5 players, target 3
  SpaceMissionUtils::SetPlayerProgress(1);
  Write(1, "0-1-2-3-", 0.05f, 1);
  Write(2, "0-1-2-3-4-", 0.5f, 0);  // never arrives this soon: 1 live, snapshot 0
  Write(3, "0-1-2-3-", 0.05f, 2);
  Write(4, "0-1-2-3-", 0.f, 0);
  At(4);  // 1 and 3 at 1 each, nobody arrived: all live
  EXPECT_FALSE(SpaceMissionUtils::HasAContestantArrived());
  // The player and contestants 1 and 3 all stand at 1 here, and 2 and 4 at 0. The player comes
  // first among equals, then the lower index.
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 3, 2, 4}));
  At(10);  // 1 and 3 both arrived: 3 is live, the others at their snapshots
  std::vector<Contestant> list = SpaceMissionUtils::GetContestantsProgress();
  // Contestant 1 has also reached 3 by the clock, yet is listed with its snapshot of 1 and so
  // falls behind the player, who has 1 as well. The player's name is empty because no generation
  // has run to write the "*".
  std::vector<Contestant> expected{{3, "C3", 3}, {0, "", 1}, {1, "C1", 1}, {2, "C2", 0}, {4, "C4", 0}};
  EXPECT_EQ(list, expected);
  EXPECT_TRUE(SpaceMissionUtils::HasAContestantArrived());
  EXPECT_EQ(SpaceMissionUtils::GetPlayerRank(), 1);
}

// By minute 30 the three scripts have run out, leaving 1, 2 and 2. None reaches the target of 5,
// so the snapshots play no part and the live values are sorted.
TEST_F(SpaceMissionUtilsTest, ThePlayerRanksAheadOnATieAndEqualContestantsKeepTheirOrder) {
  SpaceMissionUtils::CurrentPhase = SpaceMissionPhase::SecondPhase;  // 4 players, target 5
  SpaceMissionUtils::SetPlayerProgress(2);
  Write(1, "0-1-", 0.05f);
  Write(2, "0-1-2-", 0.05f);
  Write(3, "0-1-2-", 0.05f);
  At(30);
  EXPECT_EQ(Order(), (std::vector<int>{0, 2, 3, 1}));
  EXPECT_EQ(SpaceMissionUtils::GetPlayerRank(), 0);
  SpaceMissionUtils::SetPlayerProgress(0);
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 1, 0}));
  // Ranks count from 0, so with four runners the last place is 3.
  EXPECT_EQ(SpaceMissionUtils::GetPlayerRank(), 3);
}

// The race's menu component as the store sees it.
struct FinishKeeper : engine::Component {
  std::optional<engine::DateTime> finishedAt;
};

// The finish is read through a callback tied to an owner component. An empty finishedAt means the
// race goes on and the clock is used; a set one stops the contestants at that moment.
TEST_F(SpaceMissionUtilsTest, TheContestantsStandStillFromThePlayersFinishWhileItsOwnerLives) {
  Write(1, "0-1-2-3-", 0.05f);
  FinishKeeper* keeper = engine::GameObject::Create("SpaceMission")->AddComponent<FinishKeeper>();
  // The lambda holds a bare pointer to the keeper, so it may only be called while the keeper
  // lives. Passing the keeper as the owner is what lets the source be dropped once the component
  // is destroyed.
  SpaceMissionUtils::SetPhaseFinishSource(keeper, [keeper] { return keeper->finishedAt; });
  At(7);
  EXPECT_EQ(SpaceMissionUtils::GetContestantProgress(1), 2) << "not finished: measured at now";
  keeper->finishedAt = kStart.AddMinutes(4);
  At(60);
  // Four minutes at three per token is one step, although the clock already stands at 60.
  EXPECT_EQ(SpaceMissionUtils::GetContestantProgress(1), 1) << "measured at the finish";
  engine::Objects::DestroyImmediate(keeper->gameObject());
  EXPECT_EQ(SpaceMissionUtils::GetContestantProgress(1), 3) << "no component: measured at now";
}

// A snapshot is a stored copy of the progress of the player and the contestants, and
// HasProgressChanged compares it with the live values. Both directions count as a change:
// contestant 1 moving from 2 to 3, and the player dropping from 4 to 0.
TEST_F(SpaceMissionUtilsTest, SnapshotsTakeTheLiveStreaksAndAnyChangeIsSeen) {
  SpaceMissionUtils::CurrentPhase = SpaceMissionPhase::ThirdPhase;  // 3 players
  SpaceMissionUtils::SetPlayerProgress(4);
  Write(1, "0-1-2-3-4-5-6-7-", 0.05f, 0);
  Write(2, "0-1-2-3-4-5-6-7-", 0.f, 0);
  At(7);
  EXPECT_TRUE(SpaceMissionUtils::HasProgressChanged());
  SpaceMissionUtils::UpdatePreviousProgresses();
  // The player's snapshot is kept under index 0, next to those of the contestants.
  EXPECT_EQ(SpaceMissionUtils::GetContestantPreviousProgress(0), 4);
  EXPECT_EQ(SpaceMissionUtils::GetContestantPreviousProgress(1), 2);
  EXPECT_FALSE(SpaceMissionUtils::HasProgressChanged());
  At(9);
  EXPECT_TRUE(SpaceMissionUtils::HasProgressChanged()) << "contestant 1 moved on";
  SpaceMissionUtils::UpdatePreviousProgresses();
  SpaceMissionUtils::SetPlayerProgress(0);
  EXPECT_TRUE(SpaceMissionUtils::HasProgressChanged()) << "the player lost";
}

// Only the three running phases have a target; None, Ended and Lost give 0.
TEST_F(SpaceMissionUtilsTest, ThePhaseTargetFollowsThePhaseAndIsFreshAfterARestart) {
  struct Case {
    SpaceMissionPhase phase;
    int streak;
  } cases[] = {{SpaceMissionPhase::None, 0},        {SpaceMissionPhase::FirstPhase, 3},
               {SpaceMissionPhase::SecondPhase, 5}, {SpaceMissionPhase::ThirdPhase, 7},
               {SpaceMissionPhase::Ended, 0},       {SpaceMissionPhase::Lost, 0}};
  for (const Case& c : cases) {
    SpaceMissionUtils::CurrentPhase = c.phase;
    EXPECT_EQ(SpaceMissionUtils::GetCurrentPhaseStreak(), c.streak) << static_cast<int>(c.phase);
  }
  SpaceMissionUtils::CurrentPhase = SpaceMissionPhase::SecondPhase;
  // Set to something other than 0, so that the 0 read after the restart proves a reset and not
  // just an untouched value.
  SpaceMissionUtils::LastPhaseSessionCount = 3;
  Restart();
  EXPECT_EQ(SpaceMissionUtils::CurrentPhase, SpaceMissionPhase::None);
  EXPECT_EQ(SpaceMissionUtils::LastPhaseSessionCount, 0);
  EXPECT_EQ(SpaceMissionUtils::GetCurrentPhaseStreak(), 0);
  // With no phase running the list holds the player alone, and says why once.
  engine::Log::Clear();
  SpaceMissionUtils::SetPlayerProgress(2);
  // The list is never empty: the player is in it even without a phase, which is why the rank is
  // still 0.
  EXPECT_EQ(SpaceMissionUtils::GetContestantsProgress().size(), 1u);
  EXPECT_EQ(SpaceMissionUtils::GetPlayerRank(), 0);
  EXPECT_FALSE(SpaceMissionUtils::HasAContestantArrived());
  EXPECT_TRUE(engine::Log::Contains("no phase runs"));
}

// Pins the sequence in which random numbers are used. Adding, removing or moving a draw in the
// generation shifts the later ones and changes the expected scripts, even if the odds stay the
// same.
TEST_F(SpaceMissionUtilsTest, GenerationDrawsInItsOrder) {
  SpaceMissionUtils::CurrentPhase = SpaceMissionPhase::FirstPhase;  // 4 generated, target 3
  // Per contestant the draws are: idle or not, the duration unless idle, the number of broken
  // runs, then one draw per step of each run. A low draw such as 0.1 or 0.2 ends the run, and 0.3
  // or more extends it. Contestant 2 has two broken runs: 0.2 gives "0-", then 0.3 and 0.1 give
  // "0-1-", and the winning "0-1-2-3-" is added without a draw.
  engine::Random::Script({
      0, 0, 0, 0,        // names: the first left each time
      1,                 // idle budget
      0.3, 2, 0.1,       // 1: idle (budget spent); two fails: "0-", then
      0.9, 0.5,          //    "0-1-2-" (ends at the target's eve without a draw)
      0.2, 0.07, 2, 0.2, 0.3, 0.1,  // 2: budget gone, so it plays; "0-", "0-1-"
      0.9, 0.1, 4, 0.1, 0.1, 0.1, 0.1,  // 3: four runs of one token
      0.5, 0.05, 3, 0.6, 0.6, 0.6, 0.6, 0.1,  // 4: "0-1-2-", "0-1-2-", "0-"
  });
  SpaceMissionUtils::GenerateContestants(&pool);
  // Nothing left over shows that generation took as many draws as planned; an unused one would
  // mean a step was skipped.
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  struct Expected {
    const char* name;
    const char* script;
    float hours;
  } expected[] = {
      {"*", "", 0.f},
      {"Ann", "0-0-1-2-0-1-2-3-", 0.f},
      {"Bob", "0-0-1-0-1-2-3-", 0.07f},
      {"Cid", "0-0-0-0-0-1-2-3-", 0.1f},
      {"Dee", "0-1-2-0-1-2-0-0-1-2-3-", 0.05f},
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SpaceMissionUtils::GetContestantName(i), expected[i].name);
    EXPECT_FLOAT_EQ(SpaceMissionUtils::GetContestantDurationPerLevel(i), expected[i].hours);
    // The player has no script: the same key with index 0 holds the player's own progress as an
    // integer, checked below.
    if (i > 0) {
      EXPECT_EQ(Prefs::GetString("SPACE_MISSION_CONTESTANT_PROGRESS_" + std::to_string(i)), expected[i].script);
    }
  }
  EXPECT_EQ(SpaceMissionUtils::GetPlayerProgress(), 0);
}

// Here the number of broken runs comes from a single draw v: below 0.80 none, below 0.95 one,
// otherwise two. From the second session on, the shortest duration drops from 0.05 to 0.02 hours.
TEST_F(SpaceMissionUtilsTest, TheThirdPhaseDrawsItsFailsFromFixedOddsAndItsReplaysPlayFaster) {
  struct Case {
    double v;
    int sessions;
    float hours;  // a duration drawn at the bottom of the range
    const char* script;
  } cases[] = {
      {0.79, 1, 0.05f, "0-1-2-3-4-5-6-7-"},
      {0.80, 1, 0.05f, "0-0-1-2-3-4-5-6-7-"},
      {0.949, 2, 0.02f, "0-0-1-2-3-4-5-6-7-"},
      {0.95, 3, 0.02f, "0-0-0-1-2-3-4-5-6-7-"},
  };
  SpaceMissionUtils::CurrentPhase = SpaceMissionPhase::ThirdPhase;  // 2 generated, none idle
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    SpaceMissionUtils::LastPhaseSessionCount = c.sessions;
    // Names; idle budget 0; per contestant u, the duration (0: clamped to the lowest bound), v, then
    // a w ending each broken run at once.
    const int fails = c.v < 0.80 ? 0 : c.v < 0.95 ? 1 : 2;
    // Four names and the idle budget are drawn first, as in the first phase, although only two
    // contestants follow.
    std::vector<double> draws{0, 0, 0, 0, 0};
    for (int i = 1; i <= 2; ++i) {
      draws.insert(draws.end(), {0.2, 0, c.v});
      // One draw of 0.1 per broken run ends it right after its 0, so two fails put "0-0-" before
      // the winning run.
      draws.insert(draws.end(), static_cast<size_t>(fails), 0.1);
    }
    engine::Random::Script(draws);
    SpaceMissionUtils::GenerateContestants(&pool);
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_FLOAT_EQ(SpaceMissionUtils::GetContestantDurationPerLevel(i), c.hours);
      EXPECT_EQ(Prefs::GetString("SPACE_MISSION_CONTESTANT_PROGRESS_" + std::to_string(i)), c.script);
    }
    engine::Random::Reset();
  }
}

// What a script must look like: broken runs 0, 1, ... short of the target, then the winning run.
void ExpectScript(const std::string& script, int target, int minFails, int maxFails) {
  ASSERT_FALSE(script.empty());
  // The closing dash is also what the loop below relies on: with it, the search from a token's
  // start always finds a dash, and the position moves on until the end.
  ASSERT_EQ(script.back(), '-');
  std::vector<int> tokens;
  size_t at = 0;
  while (at < script.size()) {
    size_t dash = script.find('-', at);
    tokens.push_back(std::stoi(script.substr(at, dash - at)));
    at = dash + 1;
  }
  // Guards the index arithmetic that follows. A failed ASSERT leaves this helper only; the calling
  // test goes on with its next contestant.
  ASSERT_GE(tokens.size(), static_cast<size_t>(target + 1));
  // The last target + 1 tokens must be the winning run. With target 3 and eight tokens, t = 0
  // looks at token 4 and t = 3 at token 7.
  for (int t = 0; t <= target; ++t) EXPECT_EQ(tokens[tokens.size() - 1 - static_cast<size_t>(target - t)], t);
  int fails = 0;
  // Walks over what comes before the winning run. A 0 starts a new broken run and is counted as a
  // fail; other tokens must be one more than their neighbour, so "0-0-1-2-" counts two fails.
  for (size_t i = 0; i + static_cast<size_t>(target) + 1 < tokens.size(); ++i) {
    if (tokens[i] == 0) ++fails;
    EXPECT_TRUE(tokens[i] == 0 || tokens[i] == tokens[i - 1] + 1) << script;
    EXPECT_LT(tokens[i], target) << script;
  }
  EXPECT_GE(fails, minFails) << script;
  EXPECT_LE(fails, maxFails) << script;
}

// Checks ranges rather than exact values, over 300 seeds per case. The third phase appears twice
// because its duration range depends on the session count.
TEST_F(SpaceMissionUtilsTest, SeededGenerationsStayInsideEveryTable) {
  struct Case {
    SpaceMissionPhase phase;
    int sessions;
    float minHours, maxHours;
    int maxIdle, minFails, maxFails;
  } cases[] = {
      {SpaceMissionPhase::FirstPhase, 0, 0.05f, 0.10f, 2, 2, 4},
      {SpaceMissionPhase::SecondPhase, 0, 0.05f, 0.12f, 1, 1, 3},
      {SpaceMissionPhase::ThirdPhase, 1, 0.05f, 0.14f, 0, 0, 2},
      {SpaceMissionPhase::ThirdPhase, 2, 0.02f, 0.08f, 0, 0, 2},
  };
  const std::set<std::string> names(pool._strings.begin(), pool._strings.end());
  for (const Case& c : cases) {
    SpaceMissionUtils::CurrentPhase = c.phase;
    SpaceMissionUtils::LastPhaseSessionCount = c.sessions;
    const int p = static_cast<int>(c.phase);
    const int players = SpaceMissionUtils::PlayersPerPhase[static_cast<size_t>(p)];
    const int target = SpaceMissionUtils::StreakPerPhase[static_cast<size_t>(p)];
    std::set<int> idleSeen;
    for (int seed = 1; seed <= 300; ++seed) {
      SCOPED_TRACE("phase " + std::to_string(p) + " seed " + std::to_string(seed));
      engine::Random::InitState(seed);
      SpaceMissionUtils::GenerateContestants(&pool);
      std::set<std::string> drawn;
      int idle = 0;
      for (int i = 1; i < players; ++i) {
        std::string name = SpaceMissionUtils::GetContestantName(i);
        EXPECT_TRUE(names.count(name)) << name;
        drawn.insert(name);
        float hours = SpaceMissionUtils::GetContestantDurationPerLevel(i);
        // Exactly 0 is the mark of an idle contestant and no rounding result, so it is counted and
        // kept out of the duration range.
        if (hours == 0.f) {
          ++idle;
        } else {
          EXPECT_GE(hours, c.minHours);
          EXPECT_LE(hours, c.maxHours);
        }
        ExpectScript(Prefs::GetString("SPACE_MISSION_CONTESTANT_PROGRESS_" + std::to_string(i)), target, c.minFails,
                     c.maxFails);
      }
      // The set drops duplicates, so it reaches the number of contestants only if no name was
      // given twice.
      EXPECT_EQ(drawn.size(), static_cast<size_t>(players - 1)) << "names repeat";
      EXPECT_LE(idle, c.maxIdle);
      idleSeen.insert(idle);
    }
    // Together with the upper limit checked per seed, this proves that each count from 0 to the
    // maximum occurred.
    EXPECT_EQ(idleSeen.size(), static_cast<size_t>(c.maxIdle + 1)) << "every idle count comes up";
  }
}

// A pool that is too small still gives names, repeated, with a log entry naming the pool. An empty
// pool and a null one are treated alike: numbered placeholders, with the scripts generated as
// usual.
TEST_F(SpaceMissionUtilsTest, ShortPoolsRepeatNamesAndAnEmptyOneGivesPlaceholders) {
  SpaceMissionUtils::CurrentPhase = SpaceMissionPhase::FirstPhase;
  PseudoPool two{"Two", {"Ann", "Bob"}};
  SpaceMissionUtils::GenerateContestants(&two);
  EXPECT_TRUE(engine::Log::Contains("Not enough element in Two to have no duplicate"));
  for (int i = 1; i < 5; ++i) {
    std::string name = SpaceMissionUtils::GetContestantName(i);
    EXPECT_TRUE(name == "Ann" || name == "Bob") << name;
  }
  const PseudoPool empty{"Empty", {}};
  for (const PseudoPool* pool : {&empty, static_cast<const PseudoPool*>(nullptr)}) {
    // Cleared on each pass, or the message from the empty pool would also satisfy the check for
    // the null one.
    engine::Log::Clear();
    SpaceMissionUtils::GenerateContestants(pool);
    EXPECT_TRUE(engine::Log::Contains("placeholders"));
    for (int i = 1; i < 5; ++i) EXPECT_EQ(SpaceMissionUtils::GetContestantName(i), "Rival " + std::to_string(i));
    EXPECT_FALSE(Prefs::GetString("SPACE_MISSION_CONTESTANT_PROGRESS_4").empty());
  }
}

// GetRewards looks at the switch on each call and returns one of two fixed tables by reference.
TEST_F(SpaceMissionUtilsTest, TheChestsFollowThePreBoostersSwitch) {
  ASSERT_EQ(SpaceMissionUtils::Rewards().size(), 3u);
  ASSERT_EQ(SpaceMissionUtils::RewardsPreGameBoosters().size(), 3u);
  const int skins[] = {0, 1, 1};
  for (size_t phase = 0; phase < 3; ++phase) {
    for (const auto* table : {&SpaceMissionUtils::Rewards(), &SpaceMissionUtils::RewardsPreGameBoosters()}) {
      EXPECT_EQ((*table)[phase].Type, CollectionBundleType::Chest);
      EXPECT_EQ((*table)[phase].BundleSkinIndex, skins[phase]);
    }
  }
  EXPECT_EQ(SpaceMissionUtils::Rewards()[2], SpaceMissionUtils::RewardsPreGameBoosters()[2]);
  EXPECT_EQ(SpaceMissionUtils::Rewards()[1].Items.size(), 6u);
  // Addresses are compared because the tables share equal entries, such as the third chest, so
  // contents alone might not tell which one was returned.
  EXPECT_EQ(&SpaceMissionUtils::GetRewards(), &SpaceMissionUtils::Rewards());
  ABTestManager::GlobalConfig2.PreBoostersv2 = true;
  EXPECT_EQ(&SpaceMissionUtils::GetRewards(), &SpaceMissionUtils::RewardsPreGameBoosters());
  EXPECT_EQ(SpaceMissionUtils::GetRewards()[0].Items.back(),
            (CollectionRewardData::Item{CollectionRewardType::UnlimitedPreGameColorClear, 15}));
}

TEST_F(SpaceMissionUtilsTest, TheLevelScenesReportsLeaveExactlyTheirKeysAcrossARestartAndAKill) {
  SpaceMissionUtils::SetPlayerProgress(2);
  SpaceMissionUtils::SetSpaceMissionLevelWon(true);
  EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"SPACE_MISSION_CONTESTANT_PROGRESS_0", "SpaceMissionLevelWon"}));
  Restart();
  EXPECT_EQ(SpaceMissionUtils::GetPlayerProgress(), 2);
  EXPECT_TRUE(SpaceMissionUtils::GetSpaceMissionLevelWon());
  // A loss, then a kill before the store reached the disk: the run comes back as it was saved.
  std::unique_ptr<TempDir> saved = SavedDisk();
  SpaceMissionUtils::SetPlayerProgress(0);
  SpaceMissionUtils::SetSpaceMissionLevelWon(false);
  KillAndRestartFrom(*saved);
  EXPECT_EQ(SpaceMissionUtils::GetPlayerProgress(), 2);
  EXPECT_TRUE(SpaceMissionUtils::GetSpaceMissionLevelWon());
  SpaceMissionUtils::SetPlayerProgress(0);
  Restart();
  // The default of -1 tells a stored 0 from a missing key: losing writes a 0 and doesn't delete
  // the entry.
  EXPECT_EQ(Prefs::GetInt("SPACE_MISSION_CONTESTANT_PROGRESS_0", -1), 0);
  EXPECT_EQ(Prefs::GetInt("SpaceMissionLevelWon"), 1);
}

}  // namespace
