/*
 * Drives the league through the real menu, from entry to claim, by setting the device clock,
 * pressing the league's own handlers and reading back panels, saved keys and coins. The fixture
 * saves a record in which the last room is still open. A test then opens the menu, enters a league
 * with fixed rival rates and jumps the clock, so crowns and ranks can be worked out by hand.
 * Reopen starts a new run on the same or a snapshot disk, which shows what survives a restart.
 * Saved state must be written before the menu opens or the run restarts.
 */
#include "events/panels/competitive/EndLeague.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/RRenData.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/competitive/EndLeagueUtils.h"
#include "events/panels/competitive/RankBar.h"
#include "menu/MenuEvents.h"
#include "menu/MenuFixture.h"
#include "meta/panels/NewRRScreen.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/panels/RoomMapItem.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomProgress.h"

namespace {

using engine::DateTime;
using engine::DeviceClock;
using engine::Prefs;
using Game::Scripts::Data::RRenData;
using Utils = EndLeagueUtils;

// Wednesday 12:00 to Friday 18:00 is 54 hours, the span from which the tests' crown counts and
// timer texts follow.
const DateTime kWednesdayNoon{2026, 1, 14, 12, 0, 0, 0, engine::DateTimeKind::Local};
const DateTime kFridayEnd{2026, 1, 16, 18, 0, 0, 0, engine::DateTimeKind::Local};

// The menu with the renovation page and the champions league, every room but the last done.
class EndLeagueTest : public MenuFixture {
 protected:
  // Both rows are needed: the first test enters the league by way of the renovation page's button.
  static inline const std::vector<MenuEvents::Row> kRows = {
      {"NewRRScreen", &NewRRScreen::BuildInMenu, &NewRRScreen::DismissForBot},
      {"EndLeague", &EndLeague::Build, &EndLeague::Dismiss}};

  void SetUp() override {
    MenuFixture::SetUp();
    DeviceClock::SetLocalNow(kWednesdayNoon);
    MenuEvents::SetTable(kRows);
    auto& rooms = Record();
    const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
    // The room list has to be filled from the catalogue first, because the lines below take the
    // current room and the completed flags from its size.
    RoomProgress::SyncSavedLists(rooms, catalogue.rooms, catalogue.themedRoom);
    // CurrentRoom counts from one, so the list's size means the last room.
    rooms.CurrentRoom = static_cast<int>(rooms.Rooms.size());
    rooms.CurrentGroup = rooms.CurrentViewedGroup = 1;
    // Writing r + 1 < size instead of r < size - 1 keeps the unsigned arithmetic from wrapping on
    // an empty list.
    for (size_t r = 0; r + 1 < rooms.Rooms.size(); ++r) rooms.Rooms[r].Completed = true;
    rooms.Save();
  }
  void Open() {
    MenuEvents::SetTable(kRows);
    OpenMenu();
    Step(2);
    ASSERT_NE(League(), nullptr);
  }
  // A new run on the disk as a kill left it (or as this run left it), up to its menu, the
  // device clock where it stood.
  void Reopen(const TempDir* disk = nullptr) {
    // Read before the restart so that the new run can be put back on the same moment.
    const DateTime now = DeviceClock::Now();
    Prefs::Save();
    RestartWith([disk](const std::string& folder) {
      if (!disk) return;
      // The folder is emptied first, so a file written after the snapshot can't survive into the
      // restored run.
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk->path(), folder, std::filesystem::copy_options::recursive);
    });
    DeviceClock::SetLocalNow(now);
    StartServices();
    Open();
  }
  static EndLeague* League() { return EndLeague::Instance(); }
  static RRenData& Record() { return *DataManager::Get<RRenData>(); }
  // A null reference counts as not shown, so an expectation of false also passes for an object
  // that was not built.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  // A league begun now whose rivals all gain `rate` crowns a second from no head start.
  void EnterWithRivals(double rate) {
    // Entering comes first because it writes the rivals' own values; the loop then replaces them
    // with known ones.
    League()->EnterLeague();
    for (int i = 0; i < Utils::kRivals; ++i) {
      Prefs::SetFloat(Utils::ConstantPlayerGainRate + std::to_string(i), static_cast<float>(rate));
      Prefs::SetInt(Utils::ConstantPlayerInitalCrown + std::to_string(i), 0);
    }
    Prefs::Save();
    League()->OnClickCloseEntranceWindow();
  }
};

TEST_F(EndLeagueTest, TheLastRoomEntersTheLeagueAndItsButtonShowsTheRankAndTheTime) {
  Record().Rooms[Record().Rooms.size() - 2].Completed = true;
  // One room back from the fixture's setting: with CurrentRoom counted from one, this is the last
  // room but one, already completed, and the button moves on from it.
  Record().CurrentRoom = static_cast<int>(Record().Rooms.size()) - 1;
  Record().nextRoomReady = true;
  Record().Save();
  Open();
  StepSeconds(1.5);
  NewRRScreen::Instance()->OnClickRoomsButton();
  StepSeconds(0.1);
  EXPECT_FALSE(Record().inLeague) << "the league waits 0.2 s";
  // 0.1 s and 0.2 s make 0.3 s since the press, past the 0.2 s wait.
  StepSeconds(0.2);
  ASSERT_TRUE(Record().inLeague);
  EXPECT_EQ(Record().leagueEndDate, kFridayEnd);
  EXPECT_EQ(Record().leagueCrowns, 0);
  EXPECT_TRUE(Shown(League()->entrancWindow));
  EXPECT_TRUE(Shown(League()->leagueButton));
  EXPECT_FALSE(Shown(League()->roomsButton));
  EXPECT_TRUE(Shown(League()->treasureRoom));
  for (int i = 0; i < Utils::kRivals; ++i) {
    EXPECT_FALSE(Prefs::GetString(Utils::ConstantPlayerName + std::to_string(i)).empty()) << "rival " << i;
    // The default of -1 makes a missing key fail the lower bound instead of passing as a head
    // start of 0.
    const int head = Prefs::GetInt(Utils::ConstantPlayerInitalCrown + std::to_string(i), -1);
    EXPECT_GE(head, 0);
    EXPECT_LE(head, 5);
  }
  League()->OnClickCloseEntranceWindow();
  StepSeconds(1);
  EXPECT_FALSE(Shown(League()->entrancWindow));
  EXPECT_EQ(League()->leagueButtonRank->text(), "Rank " + std::to_string(League()->playerRank()));
  // 54 hours are 2 days 6 hours; the few seconds already stepped bring that just under, so the
  // hours read 05.
  EXPECT_EQ(League()->buttonTimer->text(), "02d 05h");
  EXPECT_TRUE(EndLeague::Dismiss() == false) << "nothing of the league stands in the bot's way";
}

TEST_F(EndLeagueTest, TheLeaderboardOrdersTheRowsSlidesThemInAndTheDotFollowsTheRank) {
  Open();
  EnterWithRivals(0.001);  // 3.6 crowns an hour
  Record().leagueCrowns = 10;
  Record().Save();
  // 0.001 crowns x 7200 s = 7.2, cut to 7, so the player's 10 crowns lead.
  DeviceClock::SetLocalNow(kWednesdayNoon.AddHours(2));  // the rivals hold 7 crowns
  League()->OnClickOpenLeagueLeaderboard();
  EXPECT_EQ(League()->playerRank(), 1);
  EXPECT_TRUE(League()->sliding());
  EXPECT_TRUE(League()->playerRankBar->gold->activeSelf());
  EXPECT_TRUE(League()->playerRankBar->rewardGold->activeSelf());
  EXPECT_FALSE(League()->playerRankBar->rankText->gameObject()->activeSelf());
  EXPECT_EQ(League()->dummyRanks[0]->crowns, 7);
  StepSeconds(2);
  EXPECT_FALSE(League()->sliding());
  for (const auto& row : League()->dummyRanks) {
    EXPECT_GE(row->rank, 2);
    EXPECT_NEAR(row->transform().localPosition().x, 0, 0.01) << "every row back in place";
  }
  // The rank last seen is stored on disk, which lets the next run notice that it has changed.
  EXPECT_EQ(Prefs::GetInt(EndLeague::kPlayerOldRank), 1);
  EXPECT_TRUE(Shown(League()->leagueNormalTop));
  EXPECT_FALSE(Shown(League()->leagueEndBottom));
  League()->OnClickCloseLeagueLeaderboard();

  // Later, the rivals ahead: the next menu shows the dot.
  DeviceClock::SetLocalNow(kWednesdayNoon.AddHours(10));
  // Ten hours in, each rival holds 0.001 x 36000 = 36 crowns against the player's 10, so the
  // stored rank 1 no longer holds.
  Reopen();
  StepSeconds(0.2);
  EXPECT_GT(League()->playerRank(), 1);
  EXPECT_TRUE(Shown(League()->leagueButtonNotification));
  League()->OnClickOpenLeagueLeaderboard();
  EXPECT_FALSE(Shown(League()->leagueButtonNotification));
}

TEST_F(EndLeagueTest, FridayAt18TheTimersFinishTheCrownsFreezeAndMovingTheClockBackReopensIt) {
  Open();
  EnterWithRivals(0.0001);
  DeviceClock::SetLocalNow(kFridayEnd.AddMinutes(-1));
  StepSeconds(1.1);
  // About 59 seconds are left; only the tens digit is compared, so a frame more or less doesn't
  // matter.
  EXPECT_EQ(League()->buttonTimer->text().substr(0, 5), "00m 5");
  EXPECT_TRUE(League()->running());
  League()->OnClickOpenLeagueLeaderboard();
  League()->OnCLickClaimLeagueReward();
  EXPECT_TRUE(Record().inLeague) << "no claim before the end";
  EXPECT_FALSE(Shown(League()->leagueEndBottom));
  // With the 1.1 s before, this passes the one minute that was left. The leaderboard stays open
  // throughout, so its panels must change without being reopened.
  StepSeconds(60);
  EXPECT_EQ(League()->buttonTimer->text(), "Finished");
  EXPECT_EQ(League()->leaderboardTimer->text(), "Finished");
  EXPECT_TRUE(Shown(League()->leagueEndBottom)) << "the claim is drawn at once";
  EXPECT_TRUE(Shown(League()->leagueEndTop));
  const int frozen = League()->dummyRanks[0]->crowns;
  // Three more days at 0.0001 a second would add about 26 crowns to each rival if the count ran
  // past the end.
  DeviceClock::SetLocalNow(kFridayEnd.AddDays(3));
  League()->UpdateLeaderBoard();
  EXPECT_EQ(League()->dummyRanks[0]->crowns, frozen) << "the rivals stop at the end";
  EXPECT_EQ(League()->endRewardText->text(), "+" + std::to_string(Utils::RankReward(League()->playerRank())));

  // The clock set back into the league: it runs again and the claim is refused.
  DeviceClock::SetLocalNow(kFridayEnd.AddHours(-5));
  Reopen();
  StepSeconds(1.2);
  EXPECT_TRUE(League()->running());
  EXPECT_EQ(League()->buttonTimer->text(), "04h 59m");
  const int coins = economy->GetCoins();
  League()->OnCLickClaimLeagueReward();
  EXPECT_EQ(economy->GetCoins(), coins);
}

// 30 crowns beat the rivals' 19 and pay 200; 0 crowns fall behind them all and pay 5.
TEST_F(EndLeagueTest, TheClaimPaysTheRankOnceAcrossAKillAndANewLeagueBegins) {
  struct Case {
    int weeks;  // each case a week after the last
    int playerCrowns;
    int coins;
  };
  // Rivals end on 0.0001 x 54 h = 19 crowns.
  for (const Case& c : {Case{0, 30, 200}, Case{1, 0, 5}}) {
    SCOPED_TRACE(c.playerCrowns);
    const DateTime end = kFridayEnd.AddDays(7 * c.weeks);
    DeviceClock::SetLocalNow(kWednesdayNoon.AddDays(7 * c.weeks));
    Open();
    EnterWithRivals(0.0001);
    Record().leagueCrowns = c.playerCrowns;
    Record().Save();
    DeviceClock::SetLocalNow(end.AddHours(1));
    League()->OnClickOpenLeagueLeaderboard();
    ASSERT_TRUE(Shown(League()->leagueEndBottom));
    const int before = economy->GetCoins();
    // The claim runs to its end here, and the disks keep the states a kill could leave along the
    // way.
    auto disks = KillPoints([&] { League()->OnCLickClaimLeagueReward(); });
    EXPECT_EQ(economy->GetCoins(), before + c.coins);
    EXPECT_TRUE(Record().inLeague);
    EXPECT_EQ(Record().leagueEndDate, end.AddDays(7)) << "a new league to next Friday";
    EXPECT_EQ(Record().leagueCrowns, 0);
    EXPECT_TRUE(Shown(League()->entrancWindow));
    ASSERT_FALSE(disks.empty());
    // The clock stays one hour past the old end, so a snapshot that still offered the old claim
    // would show it. The next case goes on from the last disk, which is why its coins are read
    // anew.
    for (const auto& disk : disks) {
      Reopen(disk.get());
      StepSeconds(0.5);
      EXPECT_EQ(economy->GetCoins(), before + c.coins) << "paid once";
      EXPECT_TRUE(Record().inLeague);
      EXPECT_EQ(Record().leagueEndDate, end.AddDays(7)) << "the next league follows the kill";
      EXPECT_TRUE(League()->running());
      League()->OnClickOpenLeagueLeaderboard();
      EXPECT_FALSE(Shown(League()->leagueEndBottom)) << "nothing on offer again";
    }
  }
}

TEST_F(EndLeagueTest, AfterNewRoomsTheClaimShowsTheNewRoomWindowAndLeavesTheLeague) {
  // The league began when the game had one room less; the last room came since.
  Record().CurrentRoom = static_cast<int>(Record().Rooms.size()) - 1;
  Record().Save();
  Open();
  EnterWithRivals(0.0001);
  // Exactly the end, not a moment later: the claim is already open at that instant.
  DeviceClock::SetLocalNow(kFridayEnd);
  League()->OnClickOpenLeagueLeaderboard();
  const int before = economy->GetCoins();
  League()->OnCLickClaimLeagueReward();
  EXPECT_EQ(economy->GetCoins(), before + Utils::RankReward(League()->playerRank()));
  ASSERT_TRUE(Shown(League()->newRoomWindow));
  RomesCollectionScreen* map = League()->roomCollection.Get();
  ASSERT_NE(map, nullptr);
  // The claim has moved CurrentRoom on to the new room; minus one turns it into an index.
  const RoomMapItem& room = *map->rooms[static_cast<size_t>(Record().CurrentRoom - 1)];
  EXPECT_EQ(League()->newRoomImage->sprite(), room.sos.uiSprite);
  // True means there was something to dismiss, and the checks below show that dismissing also
  // leaves the league.
  EXPECT_TRUE(EndLeague::Dismiss()) << "the bot enters the room";
  EXPECT_FALSE(Record().inLeague);
  EXPECT_FALSE(Shown(League()->newRoomWindow));
  EXPECT_TRUE(Shown(League()->roomsButton));
  EXPECT_FALSE(Shown(League()->leagueButton));
  EXPECT_FALSE(Shown(League()->treasureRoom));
  for (const auto& card : map->rooms) EXPECT_TRUE(card->gameObject()->activeSelf());
}

}  // namespace
