/*
 * Checks the fader that covers the screen while one scene replaces another, and the rule that
 * swaps a requested level for a mini-game. ResolveScene turns a requested scene name into the one
 * to open, using the cleared level, the configuration and a stored forced value, and it also
 * writes the draw-levels preference. GoToScene covers the screen, waits, loads, uncovers and then
 * destroys its own overlay. The marker object in each test scene shows which scene is really
 * loaded, and weak references show when the overlay is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/present/ui/Image.h"
#include "engine/storage/Prefs.h"
#include "level/CustomLevelLoader.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "menu/MenuManager.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Objects;
using engine::Prefs;
using engine::Scenes;

namespace {

// Records loaded from the local files, and scenes that hold nothing but a fader and a marker.
class BlackoutFaderTest : public EngineTest {
 protected:
  // The configuration is reset on both sides of each test, because these tests change static
  // settings that would otherwise reach the next one.
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
    data = GameObject::Create("DataManager")->AddComponent<DataManager>();
    Step();
    data->Init();
    ASSERT_TRUE(app().StepUntil([] { return DataManager::IsInitComplete(); }, 5));
    // Scene names stay registered for the whole test program: the switch tests use names of
    // their own, and only the mini-game scenes the substitution may pick are added here.
    for (const char* name : {"DrawGame", "MiniGame2", "FaderStart", "FaderNext"}) RegisterMarkerScene(name);
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }

  static void RegisterMarkerScene(const std::string& name) {
    // The name is captured by value because the scene builder is kept and runs later, after the
    // caller's string may be gone.
    Scenes::Register(name, [name] {
      GameObject::Create("Marker_" + name);
      GameScenes::MakeFader(false);
    });
  }
  void Open(const std::string& name) {
    // Loading is asynchronous, so two frames are stepped before the active scene is checked.
    Scenes::LoadAsync(name);
    Step(2);
    ASSERT_EQ(Scenes::ActiveName(), name);
  }
  // During a switch two faders can exist, the one still covering the screen and the idle one of
  // the new scene. An enabled image marks the covering one, so it is skipped; null means no idle
  // fader exists.
  BlackoutFader* SceneFader() {
    for (BlackoutFader* f : Objects::FindObjectsOfType<BlackoutFader>()) {
      if (f->image && !f->image->enabled()) return f;  // the idle one of the scene
    }
    return nullptr;
  }
  Game::Scripts::Data::GameData& game() { return *DataManager::Get<Game::Scripts::Data::GameData>(); }

  DataManager* data = nullptr;
};

TEST_F(BlackoutFaderTest, TheRequestedSceneAndDrawLevels) {
  // The level to be played is the cleared level plus one: 0 plays level 1, the start level; 9
  // plays level 10, and 10 % 5 = 0 gives the drawing game; 10 plays level 11, and 11 % 5 = 1 stays
  // a saga level.
  struct Row {
    const char* name;
    const char* request;
    int level;  // the last cleared level
    bool miniGame = true;
    int forced = 0;  // "ForcedMiniGame"; 0 leaves it missing
    bool customLevel = false;
    int spacing = 5;
    const char* expected = "";
    int drawLevels = 0;
  } rows[] = {
      {"the first saga level is the drawing game", "Game", 0, true, 0, false, 5, "DrawGame", 1},
      {"level 10 is a multiple of the spacing", "Game", 9, true, 0, false, 5, "DrawGame", 1},
      {"level 11 is a saga level", "Game", 10, true, 0, false, 5, "Game", 0},
      {"the menu is never substituted", "Menu", 0, true, 2, false, 5, "Menu", 0},
      {"mini-games off", "Game", 0, false, 0, false, 5, "Game", 0},
      {"mini-games off, a forced drawing game still applies", "Game", 10, false, 1, false, 5, "DrawGame", 1},
      {"forced 2 turns the level scene into MiniGame2", "Game", 10, true, 2, false, 5, "MiniGame2", 1},
      {"forced 2 also turns a substituted drawing game", "Game", 0, true, 2, false, 5, "MiniGame2", 1},
      {"forced 1 on a saga level", "Game", 10, true, 1, false, 5, "DrawGame", 1},
      {"a developer custom level is not substituted", "Game", 0, true, 0, true, 5, "Game", 0},
      {"a spacing of zero leaves only the start level", "Game", 9, true, 0, false, 0, "Game", 0},
      {"a spacing of zero, the start level", "Game", 0, true, 0, false, 0, "DrawGame", 1},
      {"a mini-game scene this build lacks falls back to the level scene", "Game", 10, true, 7, false, 5, "Game", 0},
  };
  // Needed for the custom level row; the other rows leave its flag off, so it has no effect on
  // them.
  auto* loader = GameObject::Create("CustomLevelLoader")->AddComponent<CustomLevelLoader>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    game().Level = row.level;
    ABTestManager::GlobalConfig.MiniGame = row.miniGame;
    ABTestManager::GlobalConfig.MiniGameSpacing = row.spacing;
    loader->useCustomLevel = row.customLevel;
    // A value of 0 is tested as an absent key. When present, the forced value wins over the
    // spacing rule and over the mini-game switch, but it does not touch a request for the menu.
    if (row.forced) Prefs::SetInt(BlackoutFader::kForcedMiniGame, row.forced);
    else Prefs::DeleteKey(BlackoutFader::kForcedMiniGame);
    // Preset to 5, a value no row expects, so the check proves that the call writes the preference
    // itself: 1 when a mini-game opens and 0 otherwise, rather than adding to the old number.
    Prefs::SetInt(BlackoutFader::kDrawLevels, 5);
    EXPECT_EQ(BlackoutFader::ResolveScene(row.request), row.expected);
    EXPECT_EQ(Prefs::GetInt(BlackoutFader::kDrawLevels), row.drawLevels);
  }
  // The row forcing 7 asks for a scene that was not registered, so it falls back to the level
  // scene and counts as no mini-game.
  EXPECT_TRUE(engine::Log::Contains("scene 'MiniGame7' is not in this build; opening 'Game' instead"));
  EXPECT_TRUE(engine::Log::Contains("MiniGameSpacing 0 is not positive"));
}

TEST_F(BlackoutFaderTest, TheSwitchCoversAtOnceLoadsAfterATenthUncoversAndRemovesItself) {
  Open("FaderStart");
  BlackoutFader* fader = SceneFader();
  ASSERT_NE(fader, nullptr);
  // The overlay is the fader's parent. These references turn false once their objects are
  // destroyed, so they can be tested after the switch, when a plain pointer could not.
  engine::Ref<GameObject> overlay = fader->transform().parent()->gameObject();
  engine::Ref<engine::Image> cover = fader->image;
  ASSERT_FALSE(cover->enabled());
  ASSERT_FALSE(fader->textLoading->activeSelf());

  engine::Time::SetTimeScale(0);  // the load waits on real time, not on the game's
  double calledAt = engine::Time::unscaledTime();
  // The cover is checked with no frame stepped in between, so it must be in place before the call
  // returns.
  fader->GoToScene("FaderNext");
  EXPECT_TRUE(cover->enabled());
  EXPECT_FLOAT_EQ(cover->alpha(), 1);
  EXPECT_TRUE(fader->textLoading->activeSelf());

  double loadedAt = -1, shownAt = -1;
  ASSERT_TRUE(app().StepUntil(
      [&] {
        // Each moment is recorded once, on the first frame where it holds. The cover is tested
        // before its alpha is read because it may already be destroyed, and the wait ends when the
        // overlay is.
        if (loadedAt < 0 && Scenes::ActiveName() == "FaderNext") loadedAt = engine::Time::unscaledTime();
        if (loadedAt >= 0 && shownAt < 0 && cover && cover->alpha() < 1) shownAt = engine::Time::unscaledTime();
        return !overlay;
      },
      2));
  EXPECT_GE(loadedAt - calledAt, BlackoutFader::kLoadDelay - 1e-6);
  // Allows three frames at 60 per second on top of the delay, since the load can only be noticed
  // on a frame boundary. The small 1e-6 margin absorbs rounding.
  EXPECT_LE(loadedAt - calledAt, BlackoutFader::kLoadDelay + 3.0 / 60);
  // Had the cover not started to fade, the time shown would still be -1 and this difference
  // negative, so the check would fail as well.
  EXPECT_GE(shownAt - loadedAt, BlackoutFader::kUncoverDelay - 1e-6);
  EXPECT_TRUE(Objects::Find("Marker_FaderNext"));
  EXPECT_FALSE(Objects::Find("Marker_FaderStart"));
  // The new scene brings its own idle fader for its own later switch.
  EXPECT_NE(SceneFader(), nullptr);
  // Time is running again for whatever follows, because the scale was set to 0 above.
  engine::Time::SetTimeScale(1);
}

TEST_F(BlackoutFaderTest, TheOverlayCoversTheNewSceneUntilItsFadeHasRun) {
  Open("FaderStart");
  BlackoutFader* fader = SceneFader();
  engine::Ref<engine::Image> cover = fader->image;
  fader->GoToScene("FaderNext");
  // Stops on the first frame where the new scene is active, which is before the uncover delay has
  // passed, so the cover must still be opaque.
  ASSERT_TRUE(app().StepUntil([] { return Scenes::ActiveName() == "FaderNext"; }, 1));
  ASSERT_TRUE(cover);  // survived the load
  EXPECT_FLOAT_EQ(cover->alpha(), 1);
}

TEST_F(BlackoutFaderTest, ASceneThatDoesNotExistKeepsTheCurrentOneAndUncovers) {
  Open("FaderStart");
  BlackoutFader* fader = SceneFader();
  engine::Ref<GameObject> overlay = fader->transform().parent()->gameObject();
  fader->GoToScene("Nowhere");
  // The overlay removes itself even when the load is refused; otherwise the screen would stay
  // covered over a scene that goes on running.
  ASSERT_TRUE(app().StepUntil([&] { return !overlay; }, 1));
  EXPECT_EQ(Scenes::ActiveName(), "FaderStart");
  EXPECT_TRUE(Objects::Find("Marker_FaderStart"));
  EXPECT_TRUE(engine::Log::Contains("there is no scene 'Nowhere'; staying in 'FaderStart'"));
}

TEST_F(BlackoutFaderTest, ALoadingScreenFaderStartsVisibleAndTheMenuGetsTheSceneFader) {
  Scenes::Register("FaderLoadingScreen", [] {
    // The menu manager is there before the fader is made, and must end up holding that fader as
    // the one it uses for later switches.
    GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    GameScenes::MakeFader(true);
  });
  Open("FaderLoadingScreen");
  auto* loading = Objects::FindObjectOfType<BlackoutFader>();
  EXPECT_TRUE(loading->image->enabled());
  EXPECT_TRUE(loading->textLoading->activeSelf());
  EXPECT_EQ(MenuManager::Instance()->fader.Get(), loading);
}

}  // namespace
