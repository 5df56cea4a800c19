/*
 * Runs the first scene's controller and checks what its start leaves in Prefs, in the chosen
 * language, in the log and among the scene's objects. Most tests go through StartFirstScene, which
 * creates the components and steps once so that their start code runs; the screenshot test calls
 * SplashScene::Build instead. Prefs outlive Restart, and the repeated-start checks rest on that.
 */
#include <gtest/gtest.h>

#include "data/DebugHack.h"
#include "core/HiResScreenShots.h"
#include "core/Localization.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "menu/BlackoutFader.h"
#include "menu/SplashScene.h"
#include "menu/SplashSceneMaster.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Prefs;

namespace {

class SplashSceneMasterTest : public EngineTest {
 protected:
  // The first scene's controller with a translation component, started.
  void StartFirstScene() {
    // The translation component is created before the controller, so it already exists when the
    // controller starts during Step.
    localization = GameObject::Create("Localization")->AddComponent<Localization>();
    GameObject::Create("SplashSceneMaster")->AddComponent<SplashSceneMaster>();
    Step();
  }
  Localization* localization = nullptr;
};

TEST_F(SplashSceneMasterTest, TheFirstStartRecordsTheFirstRunOnceAndEveryStartResetsTheWheel) {
  StartFirstScene();
  EXPECT_EQ(Prefs::GetInt("SplashScene"), 1);
  // The default of -1 tells a stored 0 from a missing entry, which a default of 0 would hide.
  EXPECT_EQ(Prefs::GetInt("FirstSpinningWheel", -1), 0);
  EXPECT_EQ(Prefs::GetInt("firstRun"), 1);
  EXPECT_EQ(Prefs::GetInt("PastRank"), 17823);

  // Both entries get values the start code doesn't write, so after the second start 120 shows that
  // PastRank was left alone and 0 that the wheel entry was written again.
  Prefs::SetInt("PastRank", 120);
  Prefs::SetInt("FirstSpinningWheel", 1);
  Restart();
  StartFirstScene();
  EXPECT_EQ(Prefs::GetInt("PastRank"), 120);  // only the first start writes it
  EXPECT_EQ(Prefs::GetInt("FirstSpinningWheel", -1), 0);
}

TEST_F(SplashSceneMasterTest, AFirstRunEntryOfZeroCountsAsAFirstStart) {
  // The entry exists but holds 0, so a check for the key's mere presence would wrongly skip the
  // first-start writes.
  Prefs::SetInt("firstRun", 0);
  StartFirstScene();
  EXPECT_EQ(Prefs::GetInt("firstRun"), 1);
  EXPECT_EQ(Prefs::GetInt("PastRank"), 17823);
}

TEST_F(SplashSceneMasterTest, TheStoredForcedLanguageWinsAndAnEmptyOneLeavesTheDeviceLanguage) {
  struct Row {
    const char* name;
    const char* stored;  // null: missing
    const char* expected;
  } rows[] = {
      {"forced French", "FR", "FR"},
      {"empty entry", "", "EN"},
      {"missing entry", nullptr, "EN"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Restart();
    engine::Application::SetSystemLanguage("EN");
    if (row.stored) Prefs::SetString("", row.stored);
    StartFirstScene();
    Localization::GetTranslation("Play", false);  // resolves the language on first use
    EXPECT_EQ(localization->language, row.expected);
    EXPECT_EQ(Localization::ForcedLanguage(), row.stored ? row.stored : "");
  }
}

TEST_F(SplashSceneMasterTest, LeavingWithoutAFaderIsLoggedNotFatal) {
  StartFirstScene();
  auto* splash = engine::Objects::FindObjectOfType<SplashSceneMaster>();
  splash->ReplaceGameScene();
  EXPECT_TRUE(engine::Log::Contains("the first scene has no fader"));
}

TEST_F(SplashSceneMasterTest, TheScreenshotKeysAreInTheFirstSceneOnlyInDeveloperMode) {
  engine::Application::SetDebugBuild(true);
  SplashScene::Build();
  EXPECT_EQ(engine::Objects::FindObjectOfType<HiResScreenShots>(), nullptr) << "space would pause a player's game";
  Restart();
  // The debug build is on in both halves, so the stored DebugHack entry alone makes the
  // difference.
  engine::Application::SetDebugBuild(true);
  Prefs::SetInt(DebugHack::kDebugHackKey, 1);
  SplashScene::Build();
  EXPECT_NE(engine::Objects::FindObjectOfType<HiResScreenShots>(), nullptr);
}

}  // namespace
