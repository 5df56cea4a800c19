// The rooms map: card states, where the list rests, the theme countdown.
#include <gtest/gtest.h>

#include "RoomsMenuFixture.h"
#include "data/ABTestManager.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/time/DeviceClock.h"
#include "meta/panels/CameraSizeToScreenAspectView.h"
#include "meta/panels/SwipeManager.h"
#include "menu/BotBanner.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/panels/RoomMapItem.h"

using Card = RoomMapItem::CardState;
using engine::TimeSpan;

namespace {

// Plays the rooms map inside the real menu: a test stores a record, opens the Rooms tab and then
// reads the cards, the list position, the countdown and the jump buttons from the live screen.
// StoreRooms has to run before OpenMap, because the map starts from the saved record. Theme
// settings and the device clock are shared state outside the screen, so tests set them first or
// restart the map after changing them. Touches are queued and take effect only when frames are
// stepped.
class RomesCollectionScreenTest : public RoomsMenuFixture {
 protected:
  // The Rooms tab opened: the map starts.
  void OpenMap() {
    OpenRooms();
    // A failed ASSERT leaves only this helper, not the test that called it.
    BotBanner* banner = BotBanner::Instance();
    ASSERT_NE(banner, nullptr);
    banner->SetPage(BotBanner::Rooms + 1);  // pages counted from 1
    StepSeconds(1);
    ASSERT_NE(Map(), nullptr);
  }
  static RomesCollectionScreen* Map() { return RomesCollectionScreen::Instance(); }
};

TEST_F(RomesCollectionScreenTest, CardsShowDoneProgressOrLocked) {
  // Room 12 is current with its first five tasks bought, and rooms 1 to 11 are marked completed.
  StoreRooms(12, 1, 0, 5);
  // This has to follow StoreRooms, which marks each room before the current one completed.
  Record().Rooms[6].Completed = false;  // room 7 left unfinished
  Record().Save();
  OpenMap();
  // With room 12 current, rooms 14 and 30 lie ahead and are locked. Room 5 is behind and finished.
  // Room 7 is behind but unfinished, so it gets no state at all.
  struct Case {
    int room;
    Card state;
  } cases[] = {{14, Card::Locked}, {30, Card::Locked}, {12, Card::Progress}, {5, Card::Completed}, {7, Card::None}};
  // Cleared again in memory once the map is open, so the reload below surely reads room 7 as
  // unfinished.
  Record().Rooms[6].Completed = false;
  for (const auto& card : Map()->rooms) card->LoadRoomUI(false);
  for (const Case& c : cases) {
    RoomMapItem* card = Map()->rooms[static_cast<size_t>(c.room - 1)].Get();
    EXPECT_EQ(card->state(), c.state) << "room " << c.room;
    // Each part belongs to one state, so for room 7 with state None the four checks expect
    // everything to be off.
    EXPECT_EQ(card->locked->activeSelf(), c.state == Card::Locked);
    EXPECT_EQ(card->completed->activeSelf(), c.state == Card::Completed);
    // The bar's parent is what gets switched, so the check reads the parent's flag and not the
    // bar's own.
    EXPECT_EQ(card->progressBar->transform().parent()->gameObject()->activeSelf(), c.state == Card::Progress);
    EXPECT_EQ(card->enterButton->activeSelf(), c.state == Card::Progress);
  }
  EXPECT_EQ(Map()->rooms[11]->progressText->text(), "50%") << "5 of room 12's 10 tasks";
}

TEST_F(RomesCollectionScreenTest, TheListRestsOnTheCurrentRoomAndOnRoom29AtTheEnd) {
  struct Case {
    // The room counts from 1 and the card from 0: room 12 rests on card 11. Room 30 gives 28, the
    // same card as room 29, since the list does not rest on its last card.
    int current, card;
  } cases[] = {{1, 0}, {12, 11}, {29, 28}, {30, 28}};
  for (const Case& c : cases) EXPECT_EQ(RomesCollectionScreen::ScrollTarget(c.current, 30), c.card) << c.current;

  StoreRooms(12, 1, 0);
  OpenMap();
  // Taken while no theme runs; the themed position at the end is measured against this value.
  const float outside = Map()->Content->anchoredPosition().y;
  EXPECT_FLOAT_EQ(outside, Map()->ScrollPositionFor(11));
  // The card lands on the view's origin.
  const float cardY = engine::RectTransform::Of(Map()->rooms[11]->gameObject())->anchoredPosition().y;
  // The content is moved by the opposite of the card's own offset: a card at -1100 needs the
  // content at 1100, and the sum is 0.
  EXPECT_FLOAT_EQ(outside + cardY, 0);

  // The settings and the clock must be in place before the map restarts below. 20 December falls
  // between the two dates, so the theme is running.
  ABTestManager::RRenConfigs.Themed2 = true;
  ABTestManager::RRenConfigs.ThemedStarDate2 = "2026-12-01 00:00";
  ABTestManager::RRenConfigs.ThemedEndDate2 = "2027-01-31 23:59";
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 20, 12, 0, 0, 0, engine::DateTimeKind::Local));
  // Switching the object off and on starts the same map again, which keeps the earlier position
  // comparable.
  Map()->gameObject()->SetActive(false);
  Map()->gameObject()->SetActive(true);
  StepSeconds(0.3);
  EXPECT_TRUE(Map()->ThemUI->activeSelf());
  EXPECT_FLOAT_EQ(Map()->Content->anchoredPosition().y, outside - RomesCollectionScreen::kThemedShift);
}

TEST_F(RomesCollectionScreenTest, TheThemeCountdownReadsDaysHoursMinutesOrSeconds) {
  struct Case {
    // The two largest fitting units are shown, each with two digits, and the rest is dropped: 3
    // days, 4 hours and 5 minutes lose the minutes. Under an hour the units are minutes and
    // seconds, so 9 seconds read 00m 09s.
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
  // From 28 December 19:58 to 31 December 23:59 is 3 days, 4 hours and 1 minute, hence 03d 04h.
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 28, 19, 58, 0, 0, engine::DateTimeKind::Local));
  StoreRooms(3, 1, 0);
  OpenMap();
  EXPECT_EQ(Map()->TimerText->text(), "03d 04h");
  // 45 minutes and 7 seconds remain before 23:59:00.
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 31, 23, 13, 53, 0, engine::DateTimeKind::Local));
  StepSeconds(1.05);
  // After the step about 45m 06s are left. Searching backwards from position 0 makes this a prefix
  // test, so the exact second does not matter.
  EXPECT_EQ(Map()->TimerText->text().rfind("45m 0", 0), 0u) << Map()->TimerText->text();
  // One day earlier than the last reading: 1 day and 45 minutes remain, and the minutes are
  // dropped.
  engine::DeviceClock::SetLocalNow(engine::DateTime(2026, 12, 30, 23, 13, 53, 0, engine::DateTimeKind::Local));
  StepSeconds(1.0);
  EXPECT_EQ(Map()->TimerText->text(), "01d 00h") << "the clock moved back";
}

TEST_F(RomesCollectionScreenTest, ARunningLeagueShowsOnlyFinishedRooms) {
  // Rooms 1 to 29 are completed and room 30 is current, so exactly one card should be missing.
  StoreRooms(30, 1, 0);
  Record().inLeague = true;
  // The end is set relative to the device clock, so the league is running whatever date the clock
  // shows.
  Record().leagueEndDate = engine::DeviceClock::Now() + TimeSpan::FromDays(2);
  Record().Save();
  OpenMap();
  int shown = 0;
  for (const auto& card : Map()->rooms) shown += card->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 29) << "room 30 is not finished";
  // The hidden card is only switched off, so the same card object comes back here.
  Map()->ShowAllRooms();
  EXPECT_TRUE(Map()->rooms[29]->gameObject()->activeSelf());
}

// A press on the page away from its controls (on the room's title).
engine::Vector2 QuietPoint() {
  // Fractions of the screen keep the point in the same place at any resolution: on 1000 by 2000 it
  // is (500, 1240).
  return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.62f};
}

TEST_F(RomesCollectionScreenTest, TheJumpButtonsShowWhileTouchedFarFromAnEndAndFadeAfterwards) {
  // Room 12 puts the list far from both ends, which both buttons need.
  StoreRooms(12, 1, 0);
  OpenMap();
  RomesCollectionScreen* map = Map();
  EXPECT_FALSE(map->topSnapButton->activeSelf());
  EXPECT_FALSE(map->bottomSnapButton->activeSelf());
  // The press stays down until a release is queued, and the steps let the map see it.
  engine::Input::QueueMouse(0, true, QuietPoint());
  Step(2);
  EXPECT_TRUE(map->topSnapButton->activeSelf()) << "the treasure room is far above";
  EXPECT_TRUE(map->bottomSnapButton->activeSelf()) << "room 1 is far below";
  engine::Input::QueueMouse(0, false, QuietPoint());
  // Times run from the release: at 1.7 s the buttons are still held, at 2.0 s they are fading, and
  // by 3.1 s they must be off.
  StepSeconds(1.7);
  EXPECT_TRUE(map->topSnapButton->activeSelf()) << "kept 1.8 s after the touch";
  StepSeconds(0.3);
  EXPECT_TRUE(map->topSnapButton->activeSelf()) << "fading";
  EXPECT_LT(map->topBtnText->alpha(), 1.0f);
  StepSeconds(1.1);
  EXPECT_FALSE(map->topSnapButton->activeSelf());
  EXPECT_FALSE(map->bottomSnapButton->activeSelf());

  // The top button brings the treasure room to the centre in half a second.
  map->SnapToTop();
  // A tenth of a second more than the jump takes.
  StepSeconds(0.6);
  EXPECT_NEAR(map->DistanceFromCentre(engine::RectTransform::Of(map->treasureRoomPanel.Get())), 0, 1e-2);
  engine::Input::QueueMouse(0, true, QuietPoint());
  Step(2);
  EXPECT_FALSE(map->topSnapButton->activeSelf()) << "at the top: only the way down";
  EXPECT_TRUE(map->bottomSnapButton->activeSelf());
  EXPECT_FLOAT_EQ(map->bottomBtnText->alpha(), 1.0f) << "shown again at full strength";
  engine::Input::QueueMouse(0, false, QuietPoint());
  map->SnapToBottom();
  StepSeconds(0.6);
  // The list ends before room 1 can reach the centre, so the test asks only that it lies within
  // the jump buttons' reach.
  EXPECT_LT(std::abs(map->DistanceFromCentre(engine::RectTransform::Of(map->rooms[0]->gameObject()))),
            RomesCollectionScreen::kJumpButtonReach)
      << "as far down as the list goes";

  // With the champions league off they never show.
  ABTestManager::RRenConfigs.ChampionsLeague = false;
  // The setting is changed while the map is open, so it has to be read at the touch and not just
  // at the start.
  engine::Input::QueueMouse(0, true, QuietPoint());
  Step(2);
  EXPECT_FALSE(map->topSnapButton->activeSelf());
  EXPECT_FALSE(map->bottomSnapButton->activeSelf());
  // Released and stepped so that the test does not end with the press still down.
  engine::Input::QueueMouse(0, false, QuietPoint());
  Step(1);
}

TEST_F(RomesCollectionScreenTest, AQuickLongDragIsASwipeAndASlowOrShortOneIsNot) {
  OpenMap();
  SwipeManager* swipe = Map()->gameObject()->GetComponent<SwipeManager>();
  ASSERT_NE(swipe, nullptr);
  const engine::Vector2 from = QuietPoint();
  struct Case {
    const char* name;
    engine::Vector2 move;
    // Time between press and release. The slow case exceeds the detector's own limit by 0.2 s, and
    // the short one covers half of its own minimum distance, so both follow those fields if they
    // are retuned.
    double seconds;
    bool swiped;
  } cases[] = {{"quick and long", {0, 300}, 0.1, true},
               {"too slow", {300, 0}, swipe->swipeDetectTime + 0.2, false},
               {"too short", {0, swipe->swipeMinDistance / 2}, 0.1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A swipe leaves its result standing, so without this reset the first case's 300 would still
    // be there when the later cases expect 0.
    swipe->currentSwipe = swipe->swipeValue = {0, 0};
    engine::Input::QueueMouse(0, true, from);
    Step(1);
    // The pointer moves at once and is then held, so the case's time alone decides between quick
    // and slow.
    engine::Input::QueueMouseMove(from + c.move);
    StepSeconds(c.seconds);
    engine::Input::QueueMouse(0, false, from + c.move);
    Step(1);
    if (c.swiped) {
      // currentSwipe keeps the full drag while swipeValue holds the direction: 300 upwards gives
      // 300 and 1.
      EXPECT_FLOAT_EQ(swipe->currentSwipe.y, c.move.y);
      EXPECT_FLOAT_EQ(swipe->swipeValue.y, 1);
    } else {
      EXPECT_FLOAT_EQ(swipe->currentSwipe.Magnitude(), 0);
    }
    // The timer and the start point are cleared whether or not the drag counted, ready for the
    // next touch.
    EXPECT_FLOAT_EQ(swipe->swipeDetectTimer, 0);
    EXPECT_FLOAT_EQ(swipe->fingerStart.Magnitude(), 0);
  }
}

TEST_F(RomesCollectionScreenTest, TheRoomCameraIsSizedByTheScreensShape) {
  CameraSizeToScreenAspectView sizing;
  struct Case {
    // An aspect exactly at minWideRatio already gets the wide size, so the limit belongs to the
    // wide side.
    float aspect, size;
  } cases[] = {{0.5f, sizing.tallSize}, {sizing.minWideRatio, sizing.wideSize}, {1.3f, sizing.wideSize}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(sizing.SizeFor(c.aspect), c.size) << c.aspect;
  OpenMap();
  const engine::Camera* camera = RoomLoader::Instance()->roomCamera.Get();
  ASSERT_NE(camera, nullptr);
  // The expected size comes from the component on the camera itself, whose fields may differ from
  // the defaults tested above.
  auto* on = camera->gameObject()->GetComponent<CameraSizeToScreenAspectView>();
  EXPECT_FLOAT_EQ(camera->orthographicSize, on->SizeFor(camera->aspect()));
}

TEST_F(RomesCollectionScreenTest, AFinishedRoomIsViewedAndTheViewModeLeadsBack) {
  StoreRooms(5, 1, 0);
  OpenMap();
  // Index 1 is room 2, which is why selectedViewRoom is 2 further down.
  RoomMapItem* done = Map()->rooms[1].Get();
  ASSERT_EQ(done->state(), Card::Completed);
  EXPECT_TRUE(done->viewButton->activeSelf());
  EXPECT_FALSE(Map()->rooms[4]->viewButton->activeSelf()) << "the current room is entered, not viewed";
  RoomLoader& loader = *RoomLoader::Instance();
  done->ViewRoom();
  EXPECT_TRUE(Screen()->viewMode());
  EXPECT_FALSE(Screen()->homeUIShown());
  EXPECT_TRUE(Screen()->exitViewButton->activeSelf());
  ASSERT_TRUE(loader.viewedRoom);
  EXPECT_EQ(loader.selectedViewRoom, 2);
  EXPECT_FALSE(loader.newRoom->activeSelf()) << "the current room hides while another is viewed";
  // The Ref does not keep the object alive: it turns false once the object is destroyed, which the
  // last check relies on.
  engine::Ref<engine::GameObject> viewed = loader.viewedRoom;

  Screen()->ExitViewMode();
  EXPECT_FALSE(Screen()->viewMode());
  EXPECT_TRUE(Screen()->homeUIShown());
  EXPECT_FALSE(Screen()->exitViewButton->activeSelf());
  EXPECT_TRUE(loader.newRoom->activeSelf());
  EXPECT_EQ(loader.selectedViewRoom, 0);
  EXPECT_TRUE(viewed) << "the viewed room lingers 0.2 s";
  StepSeconds(0.3);
  EXPECT_FALSE(viewed);
}

}  // namespace
