// The Ranks page's world leaderboard drawn off screen, in English and French: the list at rest
// around the player and the player's row half way through its rise.
#include <gtest/gtest.h>

#include <string>

#include "MenuWindowTest.h"
#include "ScreenCheck.h"
#include "WindowTest.h"
#include "core/Localization.h"
#include "data/PlayerData.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/LeaguesManager.h"
#include "events/panels/competitive/LeaderboardBanner.h"
#include "events/panels/competitive/PlayerLeaderboard.h"
#include "menu/BotBanner.h"
#include "menu/MenuFixture.h"
#include "menu/TabUI.h"

using namespace engine;

namespace {

// Each test runs once per language; GetParam() is the language code, which also ends up in the
// names of the screenshots.
class WorldLeaderboardWindowTest : public MenuFixture, public testing::WithParamInterface<const char*> {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    MenuFixture::SetUp();
    GameObject* texts = GameObject::Create("Localization");
    texts->AddComponent<Localization>();
    // The language object has to outlive the scene change when the menu opens, or its texts would
    // have no Localization to ask.
    Objects::DontDestroyOnLoad(texts);
    Localization::SetLanguage(GetParam(), false);
    ASSERT_TRUE(window.Open("world leaderboard test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    StoreLives(5);
    // The league flag, the player's level and points and the score are all stored before ShowWorld
    // opens the menu, so the page is built from them.
    Prefs::SetInt(LeaguesManager::kLeaguesV2Initialized, 1);
    auto& player = *DataManager::Get<Game::Scripts::Data::PlayerData>();
    player.ExperienceLevel = 23;
    player.ExperiencePoints = 40;
    data->Save(player);
    Prefs::SetInt(LeagueLeaderboardUtils::kScore, 18);
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  // Opens the menu, turns to the leaderboard page and picks its tab, with time to settle after
  // each. SetPage takes a number one above the enum's value.
  PlayerLeaderboard& ShowWorld() {
    OpenMenu();
    StepSeconds(1);
    BotBanner::Instance()->SetPage(BotBanner::Leaderboard + 1);
    StepSeconds(0.8);
    BotBanner::Instance()->page3Items->GetComponent<TabUI>()->ActiveTab(2);
    StepSeconds(0.2);
    return *PlayerLeaderboard::Instance();
  }
  std::string Shot(const std::string& name) const { return MenuShotPath(name + "_" + GetParam()); }
  // Every shown row lies inside the list's view and reads against its banner.
  void ExpectRowsReadable(PlayerLeaderboard& page, const PixelImage& image) {
    GameObject* view = page.ScrollRect->gameObject();
    const Rect box = RectTransform::Of(view)->ScreenRect();
    int inView = 0;
    for (LeaderboardBanner* row : page.Rows()) {
      const Rect r = RectTransform::Of(row->gameObject())->ScreenRect();
      // Rows cut by an edge are skipped as well as hidden ones: in a view from 200 to 800, a row
      // at 780 that is 60 high ends at 840 and is left out.
      if (r.y < box.y || r.y + r.height > box.y + box.height) continue;  // scrolled out, under the mask
      ++inView;
      EXPECT_EQ(screen_check::Lines(screen_check::LowContrast(row->gameObject(), image, 3)), "") << row->rank();
    }
    // Without this the loop could pass with no row checked at all.
    EXPECT_GE(inView, 5) << "most of the list is in view";
  }

  WindowBackend window;
};

TEST_P(WorldLeaderboardWindowTest, TheListAtRestAndThePlayersRise) {
  PlayerLeaderboard& page = ShowWorld();
  ASSERT_FALSE(page.risePending());
  StepSeconds(0.5);
  PixelImage image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(Shot("world_leaderboard")));
  ExpectRowsReadable(page, image);
  const LeaguesManager& leagues = *LeaguesManager::Instance();
  EXPECT_EQ(page.LeagueText->text(), leagues.GetLeagueName(leagues.GetCurrentLeague(), false));

  LeaguesManager::Instance()->AddExperiencePoints(30, true);  // the rise of a small gain: 2 s
  // One second into a rise of two catches the row half way; the two seconds stepped later make
  // three, past its end.
  StepSeconds(1);
  ASSERT_TRUE(page.rising());
  ASSERT_TRUE(window.Screenshot(Shot("world_leaderboard_rising")));
  const Rect rising = RectTransform::Of(page.playerEntry()->gameObject())->ScreenRect();
  const Rect view = RectTransform::Of(page.ScrollRect->gameObject())->ScreenRect();
  EXPECT_GE(rising.y, view.y);
  // One pixel of tolerance at the top edge; the bottom edge has none.
  EXPECT_LE(rising.y + rising.height, view.y + view.height + 1) << "the rising row stays in the view";
  StepSeconds(2);
  EXPECT_FALSE(page.rising());
  // Read again because the rows have moved: their new places must be checked against a new
  // picture.
  image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(Shot("world_leaderboard_after_rise")));
  ExpectRowsReadable(page, image);
}

// The language code becomes the test's suffix, so a failure shows which language it came from.
INSTANTIATE_TEST_SUITE_P(Languages, WorldLeaderboardWindowTest, testing::Values("EN", "FR"),
                         [](const testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

}  // namespace
