/*
 * Runs the engine through restarts, quitting and virtual frames to check what outlives an app and
 * what does not. Preferences must carry over to the next app, while objects, the frame count and
 * the time scale must not. Restart ends one app and starts the next within a test, so pointers
 * taken before it must not be used after it.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AppTest : public EngineTest {};

TEST_F(AppTest, SavedPreferencesSurviveARestartOnTheSameFolder) {
  Prefs::SetInt("Lives", 3);
  Prefs::SetString("InfinitLives", "-8584460000000000000");
  Prefs::Save();
  Prefs::SetInt("SetBeforeQuit", 1);
  Restart();
  EXPECT_EQ(Prefs::GetInt("Lives"), 3);
  EXPECT_EQ(Prefs::GetString("InfinitLives"), "-8584460000000000000");
  EXPECT_EQ(Prefs::GetInt("SetBeforeQuit"), 1) << "quitting saves what was pending";
}

TEST_F(AppTest, QuitRunsQuitHooksAndSavesPreferences) {
  struct QuitWriter : Component {
    void OnApplicationQuit() override { Prefs::SetInt("QuitSeen", 1); }
  };
  GameObject::Create("W")->AddComponent<QuitWriter>();
  // The hook writes without calling Save, so the value is there after the restart only if quitting
  // saves after the hooks have run.
  app().Quit();
  EXPECT_TRUE(Application::isQuitting());
  Restart();
  EXPECT_EQ(Prefs::GetInt("QuitSeen"), 1);
}

TEST_F(AppTest, EachAppStartsFromACleanEngine) {
  GameObject::Create("Leftover");
  Time::SetTimeScale(0.5f);
  Restart();
  EXPECT_EQ(Objects::Find("Leftover"), nullptr);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(AppTest, DeviceClockAdvancesWithTheVirtualFrames) {
  DateTime start = DeviceClock::UtcNow();
  StepSeconds(2);
  // A tick is 100 ns, hence the division. The start is read before the test steps a frame, so the
  // difference can be compared with the whole unscaled time.
  EXPECT_EQ((DeviceClock::UtcNow() - start).Ticks(), Time::UnscaledTimeNs() / 100);
}

TEST_F(AppTest, StepUntilStopsAtItsLimit) {
  int frames = 0;
  EXPECT_FALSE(app().StepUntil([&] { return ++frames > 1000; }, 0.5));
  // The clock runs on from the call above, so 0.6 s is reached well within this limit.
  EXPECT_TRUE(app().StepUntil([] { return Time::time() >= 0.6f; }, 1.0));
}

}  // namespace
