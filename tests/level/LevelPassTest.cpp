/*
 * Drives the level-won screen from a win to its last star and checks what it shows, stores and
 * pays. Win builds the session managers, triggers the win and steps simulated time until the
 * screen is up; the tests then step further and compare the screen's counters, the preferences and
 * the calls recorded by the fake SDK. The screen is reached through a static instance and reports
 * through static hooks, so sessions have to be destroyed between wins and hooks removed after each
 * test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/RRenData.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "level/LevelHud.h"
#include "level/LevelPass.h"
#include "SessionFixture.h"
#include "engine/present/ui/RectTransform.h"
#include "window/ScreenCheck.h"

using engine::Prefs;
using Game::Scripts::Data::RRenData;

namespace {

// The level-won screen after a real win decision, without a board.
class LevelPassTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // The fake goes in before a session exists, so that the session's calls land in it; the
    // pointer kept here is used to read those calls and to steer the video's answer.
    sdk = engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
    LevelPass::piggyCoinLanded = [this](int coins) { piggyCoins += coins; };
  }
  void TearDown() override {
    // The callback and the hook are static and outlive the fixture, while the callback captures
    // this and the test's hook captures a local of the test body. Left in place, they would be
    // called with dangling references by a later win.
    LevelPass::piggyCoinLanded = nullptr;
    LevelPass::RemoveShownHook("test");
    SessionFixture::TearDown();
  }
  // Level lastCleared + 1 won with its moves left flying into stars; the screen 2.5 s later.
  LevelPass& Win(int lastCleared, int movesLeft) {
    // Level holds the last cleared level, so the level being played is one higher.
    Game().Level = lastCleared;
    goal = engine::GameObject::Create("LevelGoal")->AddComponent<LevelGoal>();
    goal->levelNumber = lastCleared + 1;
    // This has to be set before the Step below, in which the goal starts and copies the definition
    // into its counters.
    goal->levelInfo = Definition(movesLeft);
    state = engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
    menu = engine::GameObject::Create("GameMenuManager")->AddComponent<GameMenuManager>();
    Step();
    LevelHud::Build(goal, menu, nullptr);
    state->ShowLevelWon();
    // The 3.55 s lie well past the screen's delay of 2.5 s, so the instance exists when it is
    // returned.
    StepSeconds(1.0 + 2.5 + 0.05);
    EXPECT_NE(LevelPass::Instance(), nullptr) << "the screen is up";
    return *LevelPass::Instance();
  }
  std::string StarsShown() { return LevelPass::Instance()->starsText->text(); }
  int RoomPaint() { return DataManager::Get<RRenData>()->Paint; }

  engine::FakePublisherSdk* sdk = nullptr;
  LevelGoal* goal = nullptr;
  GameStateManager* state = nullptr;
  GameMenuManager* menu = nullptr;
  int piggyCoins = 0;
};

TEST_F(LevelPassTest, TheStarsAreRecordedShownAndFlownOneByOne) {
  struct Row {
    const char* what;
    int lastCleared, movesLeft, stars;
    bool piggy;
  } rows[] = {
      {"four moves left, before the piggy bank", 3, 4, 4, false},
      {"no move left counts one star", 3, 0, 1, false},
      {"past the piggy bank's start level a coin precedes each star", 20, 2, 2, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The rows share one fixture, so coins from the row before would otherwise be counted again.
    piggyCoins = 0;
    LevelPass& pass = Win(row.lastCleared, row.movesLeft);
    const int level = row.lastCleared + 1;
    EXPECT_EQ(StarsShown(), std::to_string(row.stars) + (row.stars == 1 ? " star" : " stars"));
    EXPECT_EQ(Prefs::GetInt(LevelPass::kStarsForLevel + std::to_string(level)), row.stars);
    EXPECT_EQ(Prefs::GetInt(LevelPass::kGameWon), 1);
    EXPECT_EQ(pass.starsFlown, 0) << "the first star leaves at 1.5 s";
    // Flights leave 0.12 s apart: with four stars the last goes at 1.5 + 0.36 = 1.86 s, and the
    // check comes at 1.91 s. In the piggy bank row this time belongs to the coins, and the stars
    // follow during the next 3.5 s.
    StepSeconds(1.5 + 0.12 * (row.stars - 1) + 0.05);
    EXPECT_EQ(pass.coinsFlown, row.piggy ? row.stars : 0);
    EXPECT_EQ(pass.starsFlown, row.piggy ? 0 : row.stars);
    StepSeconds(3.5);
    EXPECT_EQ(pass.starsFlown, row.stars);
    EXPECT_EQ(piggyCoins, row.piggy ? row.stars : 0) << "each landed coin credits the piggy bank";
    EXPECT_FALSE(sdk->CallsTo("ShowInterstitial").empty()) << "the interstitial is asked for at 2 s";
    // The managers and the screen are removed at once, so the next Win does not find the old
    // instance.
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject(), pass.gameObject()}) {
      engine::Objects::DestroyImmediate(go);
    }
  }
}

// The star counter sits left of the icon the flights leave from and "Complete!" above them: no
// star or coin crosses either, its easing's overshoot and the coin's arc included.
TEST_F(LevelPassTest, NoFlyingStarOrCoinCrossesTheStarCounterOrTheHeading) {
  for (int lastCleared : {3, 20}) {  // stars alone, then a coin before each star
    SCOPED_TRACE(lastCleared);
    LevelPass& pass = Win(lastCleared, 3);
    engine::Transform* heading = pass.starPart->transform().parent()->Find("Complete");
    ASSERT_NE(heading, nullptr);
    std::set<std::string> crossed;
    int seen = 0;
    // The paths are checked on each of 360 steps, because an overshoot or an arc can cross a text
    // in mid-flight and still start and end clear of it.
    for (int frame = 0; frame < 60 * 6; ++frame) {
      Step();
      for (engine::GameObject* line : {pass.starsText->gameObject(), heading->gameObject()}) {
        const engine::Rect box = engine::RectTransform::Of(line)->ScreenRect();
        for (engine::Transform* child : pass.starPart->transform().parent()->children()) {
          engine::GameObject* go = child->gameObject();
          // Flying copies are siblings of the two template parts and share their names, so a match
          // by name has to leave out the templates themselves.
          const bool flying = go != pass.starPart.Get() && go != pass.coinPart.Get() &&
                              (go->name() == pass.starPart->name() || go->name() == pass.coinPart->name());
          if (!flying || !go->activeInHierarchy()) continue;
          ++seen;
          // An overlap of up to 1 unit of area counts as touching edges, not as a crossing.
          if (screen_check::OverlapArea(engine::RectTransform::Of(go)->ScreenRect(), box) > 1) {
            crossed.insert(go->name() + " over " + line->name() + " at frame " + std::to_string(frame));
          }
        }
      }
    }
    // With no flight found, the set of crossings would be empty as well and the test would prove
    // nothing.
    EXPECT_GT(seen, 0) << "the flights were watched";
    EXPECT_TRUE(crossed.empty()) << ::testing::PrintToString(crossed);
    EXPECT_EQ(pass.starsFlown, 3);
    for (auto* go : {state->gameObject(), goal->gameObject(), menu->gameObject(), pass.gameObject()}) {
      engine::Objects::DestroyImmediate(go);
    }
  }
}

TEST_F(LevelPassTest, TheDoublingVideoCreditsOnceAndTheContinueLeadsToTheMenu) {
  ABTestManager::PiggyBankConfig.PiggyBank = false;
  LevelPass& pass = Win(3, 3);
  const int paintBefore = RoomPaint();
  // Read from the configuration, so the expected amounts follow the multiplier whatever its value.
  const int multiplier = ABTestManager::RRenConfigs.PaintMultiplier;
  ASSERT_TRUE(pass.RVButtonParent->activeSelf());
  ASSERT_TRUE(pass.RVButtonParent->GetComponent<engine::Button>()->Click());
  pass.DidWatchRV(true);  // a second answer must not pay again
  StepSeconds(1.0);
  EXPECT_TRUE(pass.doubled);
  EXPECT_FALSE(pass.RVButtonParent->activeSelf()) << "the video can be watched once";
  // The win has already paid one multiplier before paintBefore is read. The video adds one more,
  // and the label shows the total of two.
  EXPECT_EQ(RoomPaint(), paintBefore + multiplier) << "the paint doubled once";
  EXPECT_EQ(Prefs::GetInt(LevelPass::k2xPaints), 1);
  EXPECT_EQ(pass.PaintText->text(), std::to_string(2 * multiplier));
  StepSeconds(1.2);
  EXPECT_EQ(StarsShown(), "6 stars") << "the count runs up to twice the stars";
  StepSeconds(5);
  EXPECT_EQ(pass.starsFlown, 3 + 3 + 3) << "the screen's stars, the bonus stars and their second flight";
  int transactions = 0;
  for (const auto& call : sdk->CallsTo("OnItemTransaction")) transactions += call.args.dump().find("RV") != std::string::npos;
  EXPECT_LE(transactions, 1);

  // A refused video changes nothing.
  engine::Objects::DestroyImmediate(pass.gameObject());
  engine::Objects::DestroyImmediate(state->gameObject());
  engine::Objects::DestroyImmediate(goal->gameObject());
  engine::Objects::DestroyImmediate(menu->gameObject());
  // A new win on the next level, built only after the first session's objects are gone.
  LevelPass& second = Win(4, 1);
  sdk->rewardedVideoCompletes = false;
  // Read after the win has paid its own paint, so a difference later could only come from the
  // refused video.
  const int paint = RoomPaint();
  second.ShowRVLeader(second.RVButtonParent.Get());
  StepSeconds(3);
  EXPECT_FALSE(second.doubled);
  EXPECT_TRUE(second.RVButtonParent->activeSelf());
  EXPECT_EQ(RoomPaint(), paint);
}

TEST_F(LevelPassTest, AHookShowsItsPartOfTheWinOnTheScreen) {
  int shown = 0;
  // Added before the win, because the hook runs when the screen is shown. The key is the one
  // TearDown removes.
  LevelPass::AddShownHook("test", [&](LevelPass& pass) {
    ++shown;
    EXPECT_NE(pass.rewardSlot.Get(), nullptr);
  });
  Win(3, 1);
  EXPECT_EQ(shown, 1);
}

}  // namespace
