// The rooms map: card states, where the list rests, the theme countdown.
#include <gtest/gtest.h>

#include "RoomsMenuFixture.h"
#include "data/ABTestManager.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "menu/BotBanner.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/panels/RoomMapItem.h"

using Card = RoomMapItem::CardState;
using engine::TimeSpan;

namespace {

class RomesCollectionScreenTest : public RoomsMenuFixture {
 protected:
  // The Rooms tab opened: the map starts.
  void OpenMap() {
    OpenRooms();
    BotBanner* banner = BotBanner::Instance();
    ASSERT_NE(banner, nullptr);
    banner->SetPage(BotBanner::Rooms + 1);  // pages counted from 1
    StepSeconds(1);
    ASSERT_NE(Map(), nullptr);
  }
  static RomesCollectionScreen* Map() { return RomesCollectionScreen::Instance(); }
};

TEST_F(RomesCollectionScreenTest, CardsShowDoneProgressOrLocked) {
  StoreRooms(12, 1, 0, 5);
  Record().Rooms[6].Completed = false;  // room 7 left unfinished
  Record().Save();
  OpenMap();
  struct Case {
    int room;
    Card state;
  } cases[] = {{14, Card::Locked}, {30, Card::Locked}, {12, Card::Progress}, {5, Card::Completed}, {7, Card::None}};
  Record().Rooms[6].Completed = false;
  for (const auto& card : Map()->rooms) card->LoadRoomUI(false);
  for (const Case& c : cases) {
    RoomMapItem* card = Map()->rooms[static_cast<size_t>(c.room - 1)].Get();
    EXPECT_EQ(card->state(), c.state) << "room " << c.room;
    EXPECT_EQ(card->locked->activeSelf(), c.state == Card::Locked);
    EXPECT_EQ(card->completed->activeSelf(), c.state == Card::Completed);
    EXPECT_EQ(card->progressBar->transform().parent()->gameObject()->activeSelf(), c.state == Card::Progress);
    EXPECT_EQ(card->enterButton->activeSelf(), c.state == Card::Progress);
  }
  EXPECT_EQ(Map()->rooms[11]->progressText->text(), "50%") << "5 of room 12's 10 tasks";
}

TEST_F(RomesCollectionScreenTest, TheListRestsOnTheCurrentRoomAndOnRoom29AtTheEnd) {
  struct Case {
    int current, card;
  } cases[] = {{1, 0}, {12, 11}, {29, 28}, {30, 28}};
  for (const Case& c : cases) EXPECT_EQ(RomesCollectionScreen::ScrollTarget(c.current, 30), c.card) << c.current;

  StoreRooms(12, 1, 0);
  OpenMap();
  const float outside = Map()->Content->anchoredPosition().y;
  EXPECT_FLOAT_EQ(outside, Map()->ScrollPositionFor(11));
  // The card lands on the view's origin.
  const float cardY = engine::RectTransform::Of(Map()->rooms[11]->gameObject())->anchoredPosition().y;
  EXPECT_FLOAT_EQ(outside + cardY, 0);

  ABTestManager::RRenConfigs.Themed2 = true;
  ABTestManager::RRenConfigs.ThemedStarDate2 = "2026-12-01 00:00";
  ABTestManager::RRenConfigs.ThemedEndDate2 = "2027-01-31 23:59";
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 20, 12, 0, 0, 0, engine::DateTimeKind::Local));
  Map()->gameObject()->SetActive(false);
  Map()->gameObject()->SetActive(true);
  StepSeconds(0.3);
  EXPECT_TRUE(Map()->ThemUI->activeSelf());
  EXPECT_FLOAT_EQ(Map()->Content->anchoredPosition().y, outside - RomesCollectionScreen::kThemedShift);
}

TEST_F(RomesCollectionScreenTest, TheThemeCountdownReadsDaysHoursMinutesOrSeconds) {
  struct Case {
    TimeSpan left;
    const char* text;
  } cases[] = {{TimeSpan::FromDays(3) + TimeSpan::FromHours(4) + TimeSpan::FromMinutes(5), "03d 04h"},
               {TimeSpan::FromMinutes(45) + TimeSpan::FromSeconds(7), "45m 07s"},
               {TimeSpan::FromHours(2) + TimeSpan::FromMinutes(15), "02h 15m"},
               {TimeSpan::FromDays(12) + TimeSpan::FromHours(23), "12d 23h"},
               {TimeSpan::FromSeconds(9), "00m 09s"}};
  for (const Case& c : cases) EXPECT_EQ(RomesCollectionScreen::CountdownText(c.left), c.text);

  // On the map, counting down with the device clock, both ways.
  ABTestManager::RRenConfigs.Themed2 = true;
  ABTestManager::RRenConfigs.ThemedStarDate2 = "2026-12-01 00:00";
  ABTestManager::RRenConfigs.ThemedEndDate2 = "2026-12-31 23:59";
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 28, 19, 58, 0, 0, engine::DateTimeKind::Local));
  StoreRooms(3, 1, 0);
  OpenMap();
  EXPECT_EQ(Map()->TimerText->text(), "03d 04h");
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 31, 23, 13, 53, 0, engine::DateTimeKind::Local));
  StepSeconds(1.05);
  EXPECT_EQ(Map()->TimerText->text().rfind("45m 0", 0), 0u) << Map()->TimerText->text();
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 30, 23, 13, 53, 0, engine::DateTimeKind::Local));
  StepSeconds(1.0);
  EXPECT_EQ(Map()->TimerText->text(), "01d 00h") << "the clock moved back";
}

TEST_F(RomesCollectionScreenTest, ARunningLeagueShowsOnlyFinishedRooms) {
  StoreRooms(30, 1, 0);
  Record().inLeague = true;
  Record().leagueEndDate = engine::DeviceClock::Now() + TimeSpan::FromDays(2);
  Record().Save();
  OpenMap();
  int shown = 0;
  for (const auto& card : Map()->rooms) shown += card->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 29) << "room 30 is not finished";
  Map()->ShowAllRooms();
  EXPECT_TRUE(Map()->rooms[29]->gameObject()->activeSelf());
}

}  // namespace
