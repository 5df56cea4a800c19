/*
 * Checks the developer tools: the hidden switch that turns them on, level skipping, the status
 * line, the sliding panel, the on-screen log and the custom level override. Access depends on two
 * things, a stored preference and whether the build is a debug build or has the tools explicitly
 * allowed. Each test begins as a debug build with that allowance off and sets the preference
 * itself where it needs the tools on. Most components read their state when they start, so fields
 * and preferences are set before the frame that starts them.
 */
#include <gtest/gtest.h>

#include "core/CoreServicesFixture.h"
#include "data/DebugHack.h"
#include "data/ScreenDebuger.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "level/CustomLevelLoader.h"

namespace {

using engine::Prefs;

class DeveloperToolsTest : public CoreServicesFixture {
 protected:
  void SetUp() override {
    CoreServicesFixture::SetUp();
    engine::Application::SetDebugBuild(true);
    // A static flag, put back in TearDown as well so that a test which allows the tools does not
    // open them for the next one.
    DebugHack::AllowInReleaseBuilds = false;
  }
  void TearDown() override {
    DebugHack::AllowInReleaseBuilds = false;
    CoreServicesFixture::TearDown();
  }
  // The settings screen's debug component with a panel of two children.
  DebugHack* MakeHack() {
    engine::GameObject* go = engine::GameObject::Create("DebugHack");
    // The children are made before the component starts, so that there is something for it to show
    // or hide in its first frame.
    engine::GameObject::Create("Panel", go);
    engine::GameObject::Create("Log", go);
    auto* hack = go->AddComponent<DebugHack>();
    Step();
    return hack;
  }
  static bool ChildrenShown(DebugHack* hack) {
    engine::Transform& t = hack->gameObject()->transform();
    bool all = true;
    for (int i = 0; i < t.childCount(); ++i) all = all && t.GetChild(i)->gameObject()->activeSelf();
    // An object without children counts as not shown; otherwise the loop would report true for it.
    return all && t.childCount() > 0;
  }
};

TEST_F(DeveloperToolsTest, TenTapsThenThePrivacyButtonToggle) {
  struct Row {
    const char* name;
    bool debugBuild;
    bool allowInRelease;
    int xTaps;
    int yTaps;
    int expected;  // "DebugHack" afterwards (-1: absent)
  } rows[] = {
      {"ten and one turn it on", true, false, 10, 1, 1},
      {"a second Y turns it off", true, false, 10, 2, 0},
      {"nine taps change nothing", true, false, 9, 5, -1},
      {"a release build never switches it on", false, false, 10, 1, -1},
      {"a release build with the tools allowed", false, true, 12, 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows start with the key absent, so -1 below means that the taps wrote nothing, which differs
    // from a stored 0.
    Prefs::DeleteKey(DebugHack::kDebugHackKey);
    engine::Application::SetDebugBuild(row.debugBuild);
    DebugHack::AllowInReleaseBuilds = row.allowInRelease;
    DebugHack* hack = MakeHack();
    EXPECT_FALSE(ChildrenShown(hack));
    // Ten X taps unlock the switch and each Y tap then flips it: 10 and 1 store 1, 10 and 2 store
    // 0, while 9 and 5 store nothing. Going past ten does no harm, as the row with 12 shows.
    for (int i = 0; i < row.xTaps; ++i) hack->AddX();
    for (int i = 0; i < row.yTaps; ++i) hack->AddY();
    EXPECT_EQ(Prefs::HasKey(DebugHack::kDebugHackKey) ? Prefs::GetInt(DebugHack::kDebugHackKey) : -1, row.expected);
    EXPECT_EQ(ChildrenShown(hack), row.expected == 1);
    // Destroyed at once rather than at the end of a frame, so that two of these components do not
    // exist together in the next row.
    engine::Objects::DestroyImmediate(hack->gameObject());
  }
}

TEST_F(DeveloperToolsTest, AStoredSwitchDoesNothingInAReleaseBuild) {
  Prefs::SetInt(DebugHack::kDebugHackKey, 1);
  engine::Application::SetDebugBuild(false);
  DebugHack* hack = MakeHack();
  EXPECT_FALSE(ChildrenShown(hack));
  EXPECT_FALSE(DebugHack::IsDeveloperMode());
  hack->levelToSkip = "250";
  hack->SkipLevel();
  // The level keeps its initial 0: a skip is refused when the tools are closed, even with the
  // switch stored as on.
  EXPECT_EQ(game().Level, 0);
}

TEST_F(DeveloperToolsTest, SkipLevel) {
  Prefs::SetInt(DebugHack::kDebugHackKey, 1);
  DebugHack* hack = MakeHack();
  // A valid number n sets Level to n + 100 and DotsLevels to n - 1, so 250 gives 350 and 249. The
  // records are not reset between rows: text that is not a whole number must leave the 350 and 249
  // of the first row. The number too large for an int is expected to show the same values as the 0
  // before it.
  struct Row {
    const char* text;
    int level;
    int dotsLevels;
  } rows[] = {{"250", 350, 249}, {"abc", 350, 249}, {"12x", 350, 249}, {"", 350, 249}, {"0", 100, -1},
              {"99999999999", 100, -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    hack->levelToSkip = row.text;
    hack->SkipLevel();
    EXPECT_EQ(game().Level, row.level);
    EXPECT_EQ(game().DotsLevels, row.dotsLevels);
  }
}

TEST_F(DeveloperToolsTest, WinStreakSwitchAndStatusLine) {
  Prefs::SetInt(DebugHack::kDebugHackKey, 1);
  Prefs::SetInt("WinStreak", 2);
  Prefs::SetInt("SavedDotLevel", 7);
  game().Level = 4;
  game().DotsLevels = 9;
  engine::GameObject* go = engine::GameObject::Create("DebugHack");
  auto* status = engine::GameObject::Create("Status")->AddComponent<engine::Text>();
  auto* hack = go->AddComponent<DebugHack>();
  hack->winSteak = status;
  Step();
  // The parts are the win streak 2, Level 4 plus one, DotsLevels 9 plus one, and the saved dot
  // level 7 unchanged.
  EXPECT_EQ(status->text(), "S=2_5_10_7");
  EXPECT_EQ(hack->local, "us");
  // Each call flips the stored value, so the second one restores 0.
  hack->ActiveWinStreak();
  EXPECT_EQ(Prefs::GetInt("ForceStreak"), 1);
  hack->ActiveWinStreak();
  EXPECT_EQ(Prefs::GetInt("ForceStreak"), 0);
}

TEST_F(DeveloperToolsTest, ThePanelSlidesOutAndBack) {
  Prefs::SetInt(DebugHack::kDebugHackKey, 1);
  DebugHack* hack = MakeHack();
  engine::GameObject* button = engine::GameObject::Create("Button");
  engine::GameObject* panel = engine::GameObject::Create("Child");
  hack->button = button;
  hack->child = panel;
  hack->ShowDebug();
  StepSeconds(0.3);
  EXPECT_TRUE(hack->shown);
  EXPECT_FLOAT_EQ(button->transform().localPosition().x, -600.f);
  EXPECT_FLOAT_EQ(panel->transform().localPosition().x, -600.f);
  // The same call opens and closes. The 0.3 s wait lets the first slide end before the second
  // begins.
  hack->ShowDebug();
  StepSeconds(0.3);
  EXPECT_FALSE(hack->shown);
  EXPECT_FLOAT_EQ(button->transform().localPosition().x, 0.f);
}

TEST_F(DeveloperToolsTest, ScreenLogOnlyInDeveloperMode) {
  engine::GameObject* go = engine::GameObject::Create("ScreenDebuger");
  auto* log = go->AddComponent<ScreenDebuger>();
  engine::GameObject* container = engine::GameObject::Create("Lines", go);
  engine::GameObject* prefab = engine::GameObject::Create("Line");
  prefab->AddComponent<engine::Text>();
  log->container = container;
  log->textPrefab = prefab;
  Step();
  // Without developer mode the component switches its own object off when it starts, and a line
  // added afterwards must not create anything.
  EXPECT_FALSE(go->activeSelf());
  log->AddText("Cloud Data Load On");
  EXPECT_EQ(container->transform().childCount(), 0);

  // The preference is looked at again when a line is added, so turning it on works without making
  // a new component.
  Prefs::SetInt(DebugHack::kDebugHackKey, 1);
  log->AddText("Cloud Data Load On");
  ASSERT_EQ(container->transform().childCount(), 1);
  auto* line = container->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>();
  // Only the beginning is compared, because a time follows it.
  EXPECT_EQ(line->text().rfind("Cloud Data Load On  Time:", 0), 0u);
  // Just over five seconds, by which time the line must have removed itself.
  StepSeconds(5.1);
  EXPECT_EQ(container->transform().childCount(), 0);

  // A second one removes itself; the first stays the instance.
  engine::GameObject* other = engine::GameObject::Create("ScreenDebuger2");
  other->AddComponent<ScreenDebuger>();
  Step();
  EXPECT_EQ(ScreenDebuger::Instance(), log);
}

TEST_F(DeveloperToolsTest, CustomLevelOverrideOnlyWhereToolsAreAllowed) {
  auto* loader = engine::GameObject::Create("Custom")->AddComponent<CustomLevelLoader>();
  EXPECT_EQ(CustomLevelLoader::Active(), nullptr);
  // A loader that merely exists is not active; the flag has to be on as well. The flag stays on
  // below, where the release build alone hides the loader.
  loader->useCustomLevel = true;
  EXPECT_EQ(CustomLevelLoader::Active(), loader);
  engine::Application::SetDebugBuild(false);
  EXPECT_EQ(CustomLevelLoader::Active(), nullptr);
}

}  // namespace
