// The rooms' developer tools: room skip, room finish and the record's reset. They exist only in
// debug builds; the suite "rooms_debug_tests" builds the rooms' screens with them.
#include <gtest/gtest.h>

#ifdef ORBILUNE_DEBUG_BUILD

#include "RoomsMenuFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "menu/BotBanner.h"
#include "menu/RewardLayer.h"
#include "meta/panels/RomesCollectionScreen.h"

namespace {

// Calls the debug shortcuts on the live rooms page and reads the record they leave behind. Room
// skip works from the open map and reloads the menu, so screens fetched before it must not be used
// afterwards. Room finish and reset work on the page itself.
class RoomsDeveloperToolsTest : public RoomsMenuFixture {};

TEST_F(RoomsDeveloperToolsTest, RoomSkipFinishesTheRoomsUpToTheOneGivenAndReloadsTheMenu) {
  StoreRooms(2, 3, 40);
  OpenRooms();
  BotBanner::Instance()->SetPage(BotBanner::Rooms + 1);  // the Rooms tab, pages counted from 1
  StepSeconds(1);
  RomesCollectionScreen* map = RomesCollectionScreen::Instance();
  ASSERT_NE(map, nullptr);
  map->CheatSkipRooms("not a number");
  // The refusal is logged once and, as the next check shows, leaves the current room alone.
  EXPECT_EQ(engine::Log::Count("[Rooms] room skip to \"not a number\" refused: no such room"), 1);
  EXPECT_EQ(Record().CurrentRoom, 2);

  // Held only to be compared with the screen after the reload.
  NewRRScreen* before = Screen();
  map->CheatSkipRooms("5");
  EXPECT_EQ(Record().CurrentRoom, 5);
  EXPECT_EQ(Record().CurrentGroup, 1);
  // Indexes 0 to 4 are rooms 1 to 5: the room given is finished too, yet it stays the current one.
  for (size_t r = 0; r < 5; ++r) {
    EXPECT_TRUE(Record().Rooms[r].Completed) << r;
    for (const auto& task : Record().Rooms[r].Tasks) EXPECT_EQ(task.Option, 0);
  }
  EXPECT_FALSE(Record().Rooms[5].Completed);
  // Time for the menu to load again.
  StepSeconds(2);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_NE(Screen(), before) << "the menu was loaded again";
}

TEST_F(RoomsDeveloperToolsTest, RoomFinishBuysEveryTaskAndTheShopFinishesTheRoom) {
  StoreRooms(1, 1, 0);
  OpenRooms();
  StepSeconds(1.5);
  // Buys the tasks only; the shop notices on later frames that nothing is left, hence the wait
  // before the chest check.
  RoomLoader::Instance()->FinishRoomCheat();
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(Record().Rooms[0].Tasks[i].Option, 1) << i;
  EXPECT_EQ(Record().Rooms[0].Tasks[12].Option, -1) << "the spare entry stays";
  StepSeconds(0.5);
  EXPECT_TRUE(Screen()->chestLayer) << "nothing left to buy: the chest";

  Screen()->ResetSaveData();
  EXPECT_EQ(Record().CurrentRoom, 1);
  EXPECT_EQ(Record().Paint, 0);
  // -1 marks a task not bought, so the reset also undoes the purchases.
  EXPECT_EQ(Record().Rooms[0].Tasks[0].Option, -1);
}

}  // namespace

#endif
