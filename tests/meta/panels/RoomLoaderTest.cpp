// The room on stage, task prices and the cheapest open task.
#include <gtest/gtest.h>

#include "RoomsMenuFixture.h"
#include "data/ABTestManager.h"

namespace {

// Puts a stored room on stage and checks what the loader makes of it: the price of a task, the
// cheapest open task, replacing one room by another, and unlocking a gold look. The tests write to
// the shared record and then ask the loader or the picker. The Task helper needs a room already on
// stage and counts positions from 0.
class RoomLoaderTest : public RoomsMenuFixture {
 protected:
  static RoomLoader* Loader() { return RoomLoader::Instance(); }
  static RRTask* Task(int position) { return Loader()->currentRoomData->tasks[static_cast<size_t>(position)].Get(); }
};

TEST_F(RoomLoaderTest, PricesRiseFourfoldAboveFourHundredPaint) {
  StoreRooms(1, 1, 0);
  OpenRooms();
  RRTask* task = Task(0);
  ASSERT_EQ(task->taskPrice, 100);
  struct Case {
    int paint, themedPaint;
    bool themed, stop;
    // 400 paint still costs the base 100 and 401 costs 400. With stop set, even 5000 stays at 100.
    // In a theme only the themed paint counts: 1000 and 300 give 100, while 0 and 401 give 400.
    int price;
  } cases[] = {{400, 0, false, false, 100}, {401, 0, false, false, 400}, {401, 0, false, true, 100},
               {5000, 0, false, true, 100}, {1000, 300, true, false, 100}, {0, 401, true, false, 400}};
  for (const Case& c : cases) {
    Record().Paint = c.paint;
    Record().ThemedPaint_2 = c.themedPaint;
    ABTestManager::RRenConfigs.Themed2 = c.themed;
    // The theme setting and both record flags change together, so a case is either fully themed or
    // not at all.
    Record().InThemePeriod_2 = Record().ThemedRoomActive_2 = c.themed;
    Loader()->stopPriceIncrease = c.stop;
    EXPECT_EQ(Loader()->GetPrice(task), c.price) << c.paint << " / " << c.themedPaint;
  }
  EXPECT_EQ(Loader()->GetPrice(nullptr), RoomLoader::kNoPrice);
}

TEST_F(RoomLoaderTest, TheCheapestOpenTaskComesFromTheGroupOrTheNextOne) {
  // Room 1's groups: tasks 1-3, 4-5, 6-8, 9-10, 11-12.
  struct Case {
    const char* name;
    int group, bought;  // the first `bought` tasks bought
    bool completed;
    // Only the current group and the next are searched: with groups 3 and 4 bought the answer is
    // -1, although tasks 11 and 12 are open.
    int minimum;
  } cases[] = {{"group 1 open", 1, 0, false, 100},
               {"group 3 bought, group 4 open", 3, 8, false, 130},
               {"groups 3 and 4 bought", 3, 10, false, -1},
               {"the room finished", 5, 12, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // StoreRooms marks tasks bought but itself resets none, so the cases run in rising order: 0,
    // 8, 10, 12.
    StoreRooms(1, c.group, 0, c.bought);
    // StoreRooms completes only the rooms before the current one, so this flag is set after it.
    Record().Rooms[0].Completed = c.completed;
    Record().Save();
    OpenRooms();
    EXPECT_EQ(Loader()->GetMinimumPaintNeeded(), c.minimum);
  }
}

TEST_F(RoomLoaderTest, TheSameRoomAgainStaysAndAnotherReplacesIt) {
  StoreRooms(5, 1, 0);
  OpenRooms();
  // Kept only to compare identity; it must not be used once room 6 has replaced the object.
  engine::GameObject* first = Loader()->newRoom.Get();
  ASSERT_NE(first, nullptr);
  Loader()->LoadRoom(5, false);
  EXPECT_EQ(Loader()->newRoom.Get(), first);
  Loader()->LoadRoom(6, false);
  Step();
  EXPECT_NE(Loader()->newRoom.Get(), first);
  // roomID counts from 0, so 5 is room 6.
  EXPECT_EQ(Loader()->currentRoomData->roomID, 5);
  Loader()->LoadRoom(99, false);
  EXPECT_EQ(Loader()->selectedRoom, 6) << "no such room: nothing happens";
}

TEST_F(RoomLoaderTest, AGoldLookIsUnlockedByAVideoOrATicketAndKept) {
  auto& game = *DataManager::Get<Game::Scripts::Data::GameData>();
  game.Level = 120;
  // Two tickets, so that one spent can be told from all spent.
  game.SkipIt = 2;
  game.Save();
  StoreRooms(1, 1, 0, 1);
  OpenRooms();
  CustomizationPanal* picker = Screen()->customizationPanal.Get();
  picker->InitlaizePanel(Task(0), false);
  picker->RVGoldItem(nullptr);
  StepSeconds(0.5);
  EXPECT_FALSE(Record().Rooms[0].Tasks[0].goldItem) << "the ticket answers after a second";
  // 1.1 s in total, just past the ticket's second.
  StepSeconds(0.6);
  EXPECT_TRUE(Record().Rooms[0].Tasks[0].goldItem);
  EXPECT_EQ(Record().Rooms[0].Tasks[0].Option, 3);
  EXPECT_EQ(DataManager::Get<Game::Scripts::Data::GameData>()->SkipIt, 1) << "one ticket spent";
  // Starts again from the disk, so the look and the spent ticket must have been saved. The old
  // picker belongs to the closed menu and is fetched anew below.
  Reopen();
  EXPECT_TRUE(Record().Rooms[0].Tasks[0].goldItem);
  EXPECT_EQ(DataManager::Get<Game::Scripts::Data::GameData>()->SkipIt, 1);
  // Kept for good: chosen again without another video.
  picker = Screen()->customizationPanal.Get();
  picker->InitlaizePanel(Task(0), false);
  // Moves away to look 1 first, so that choosing look 3, the gold one, is a real change.
  picker->OnClickSetFurniture(1);
  picker->OnClickSetFurniture(3);
  EXPECT_EQ(Record().Rooms[0].Tasks[0].Option, 3);

  picker->InitlaizePanel(Task(1), false);
  picker->dontShowRv = true;
  picker->RVGoldItem(nullptr);
  EXPECT_TRUE(Record().Rooms[0].Tasks[1].goldItem) << "at once without a video";
}

}  // namespace
