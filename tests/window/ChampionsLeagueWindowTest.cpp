// The champions league drawn off screen: its leaderboard while it runs and once it has ended.
#include <gtest/gtest.h>

#include <string>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "core/Localization.h"
#include "data/RRenData.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "events/panels/competitive/EndLeague.h"
#include "events/panels/competitive/RankBar.h"
#include "menu/MenuFixture.h"
#include "menu/MenuStyle.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomProgress.h"

using namespace engine;

namespace {

// Fixture for a menu whose player owns lives and has all rooms but the last completed, with the
// window off screen and the clock fixed. The test moves that clock itself, so how far the league
// has run depends on the dates set here and in the test.
class ChampionsLeagueWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;
  static constexpr Color kPlayerRow{0.98f, 0.67f, 0.15f, 1};

  void SetUp() override {
    MenuFixture::SetUp();
    GameObject* texts = GameObject::Create("Localization");
    texts->AddComponent<Localization>();
    // The texts object is made before the menu opens, so it is marked to outlive a scene load.
    Objects::DontDestroyOnLoad(texts);
    ASSERT_TRUE(window.Open("champions league test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    StoreLives(5);
    DeviceClock::SetLocalNow(DateTime{2026, 1, 14, 12, 0, 0, 0, DateTimeKind::Local});
    auto& rooms = *DataManager::Get<Game::Scripts::Data::RRenData>();
    const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
    RoomProgress::SyncSavedLists(rooms, catalogue.rooms, catalogue.themedRoom);
    // CurrentRoom becomes the number of rooms, while the loop completes every room but the last.
    // With four rooms CurrentRoom is 4 and indexes 0 to 2 are completed. Writing r + 1 < size also
    // keeps an empty list from wrapping the unsigned count.
    rooms.CurrentRoom = static_cast<int>(rooms.Rooms.size());
    for (size_t r = 0; r + 1 < rooms.Rooms.size(); ++r) rooms.Rooms[r].Completed = true;
    rooms.Save();
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  // The box's screen rectangle lies inside the window.
  static void ExpectOnScreen(GameObject* go) {
    const Rect r = RectTransform::Of(go)->ScreenRect();
    // One pixel of slack on each side absorbs rounding in the layout.
    EXPECT_GE(r.x, -1);
    EXPECT_GE(r.y, -1);
    EXPECT_LE(r.x + r.width, kWidth + 1);
    EXPECT_LE(r.y + r.height, kHeight + 1);
  }
  static Vector2 CentreOf(GameObject* go) {
    const Rect r = RectTransform::Of(go)->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  WindowBackend window;
};

TEST_F(ChampionsLeagueWindowTest, TheLeaderboardShowsThePlayersRowAndTheClaimOnceEnded) {
  OpenMenu();
  StepSeconds(1);
  EndLeague* league = EndLeague::Instance();
  ASSERT_NE(league, nullptr);
  league->EnterLeague();
  StepSeconds(0.5);
  ASSERT_TRUE(window.Screenshot(MenuShotPath("champions_league_entrance")));
  league->OnClickCloseEntranceWindow();
  DataManager::Get<Game::Scripts::Data::RRenData>()->leagueCrowns = 3;
  // One day after the noon set in SetUp, so the league is still running when the leaderboard
  // opens.
  DeviceClock::SetLocalNow(DateTime{2026, 1, 15, 12, 0, 0, 0, DateTimeKind::Local});
  league->OnClickOpenLeagueLeaderboard();
  StepSeconds(2.5);  // it opens and the rows slide in
  PixelImage image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("champions_league_running")));
  ExpectOnScreen(league->leaderBoardParent.Get());
  const Vector2 player = CentreOf(league->playerRankBar->gameObject());
  // Counting matching pixels over an area, instead of sampling one, keeps text drawn on the row
  // from deciding the result.
  EXPECT_GT(CountNear(image, player, 60, 10, kPlayerRow, 0.05f), 400) << "the list rests on the player's row";
  EXPECT_NE(league->leaderboardTimer->text(), "Finished");

  // The leaderboard stays open while the clock jumps to 54.5 hours after the start. The steps that
  // follow let the panel notice the end and swap in its claim section.
  DeviceClock::SetLocalNow(DateTime{2026, 1, 16, 18, 30, 0, 0, DateTimeKind::Local});
  StepSeconds(1.5);
  image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("champions_league_ended")));
  ASSERT_TRUE(league->leagueEndBottom->activeSelf());
  const Vector2 claim = CentreOf(league->leagueEndBottom->transform().Find("Claim")->gameObject());
  EXPECT_GT(CountNear(image, claim, 40, 10, MenuStyle::palette.play, 0.05f), 300) << "the claim button is drawn";
  ExpectOnScreen(league->leagueEndBottom.Get());
}

}  // namespace
