// The themed rooms on stage: the room being renovated in themed mode, the arrows between the
// three themed rooms, their own shop with the themed paint, and the themed room's chest.
#include <gtest/gtest.h>

#include "RoomsMenuFixture.h"
#include "data/ABTestManager.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"

namespace {

using engine::DateTime;

// Two sets of room progress live in one record here: the main rooms with Paint, and the themed
// rooms with ThemedPaint_2. The tests check that actions in themed mode change only the themed
// half, and that this holds after a restart.
class ThemedRoomsTest : public RoomsMenuFixture {
 protected:
  void SetUp() override {
    // The base set-up runs first; the themed settings and the clock follow, and both must be in
    // place before a test calls OpenRooms.
    RoomsMenuFixture::SetUp();
    Configure();
    At(12, 10);
  }
  static void Configure() {
    // With these dates, noon on December 10 lies inside the period and noon on December 1 before
    // it.
    ABTestManager::RRenConfigs.Themed2 = true;
    ABTestManager::RRenConfigs.ThemedStarDate2 = "2022-12-5 23:59";
    ABTestManager::RRenConfigs.ThemedEndDate2 = "2022-12-31 23:59";
    ABTestManager::RRenConfigs.NewRoomsSystemMultiChoices = false;
  }
  // A restart with the device clock on December `day`.
  void ReopenThemed(int day = 10) {
    // The day decides which side of the period the restart falls on: 10 keeps themed mode, 1 ends
    // it.
    Reopen([day] {
      Configure();
      At(12, day);
    });
    StepSeconds(0.5);
  }
  static void At(int month, int day) {
    engine::DeviceClock::SetLocalNow(DateTime(2022, month, day, 12, 0, 0, 0, engine::DateTimeKind::Local));
  }
  // Main room 4 under way with `paint`; the themed room at `group` with `themedPaint`.
  void StoreThemed(int group, int paint, int themedPaint) {
    StoreRooms(4, 1, paint);
    Record().CurrentThemedGroup_2 = group;
    // Room numbers in the record count from 1, while ThemedRoom() reads the same room at index 0.
    Record().currentThemedRoom_2 = 1;
    Record().ThemedPaint_2 = themedPaint;
    Record().Save();
  }
  static RoomLoader& Loader() { return *RoomLoader::Instance(); }
  static Game::Scripts::Data::RoomData& ThemedRoom() { return Record().ThemedRooms_2[0]; }
};

TEST_F(ThemedRoomsTest, InThemedModeTheThemedRoomIsOnStageAndTheArrowsSlideBetweenThem) {
  StoreThemed(1, 0, 0);
  OpenRooms();
  StepSeconds(0.5);
  ASSERT_TRUE(Record().IsInThemedMode()) << "the first period seen turns the themed room on";
  ASSERT_TRUE(Loader().currentRoomData);
  EXPECT_TRUE(Loader().currentRoomData->themed);
  // roomID counts from 0: themed room 1 has 0 here, and main room 4 has 3 further down.
  EXPECT_EQ(Loader().currentRoomData->roomID, 0);
  EXPECT_EQ(Record().lastVisitedThemedRoom_2, 1);
  EXPECT_FALSE(Screen()->themedPrevArrow->activeSelf()) << "no themed room before the first";
  EXPECT_TRUE(Screen()->themedNextArrow->activeSelf());

  Screen()->OnClickThemedArrow(+1);
  // selectedViewRoom counts from 1, and 0 means that the room being renovated is shown instead of
  // one merely viewed.
  EXPECT_EQ(Loader().selectedViewRoom, 2);
  EXPECT_EQ(Record().lastVisitedThemedRoom_2, 2);
  // Held as a Ref so that the test can later see the object's end: the handle turns false once the
  // room is destroyed.
  engine::Ref<engine::GameObject> viewed = Loader().viewedRoom;
  ASSERT_NE(viewed, nullptr);
  // No frame has run since the click, so this is the starting point of the slide.
  EXPECT_FLOAT_EQ(viewed->transform().position().x, RoomLoader::kThemedSlide) << "comes in from the right";
  StepSeconds(0.6);
  EXPECT_NEAR(viewed->transform().position().x, 0, 1e-3);
  EXPECT_FALSE(Loader().newRoom->activeSelf()) << "the current room slid out and hid";
  // The hidden room's local position is reset at once. Left at the end of its slide, it would be
  // off stage when shown again.
  EXPECT_NEAR(Loader().newRoom->transform().localPosition().x, 0, 1e-3) << "put back for its return";

  Screen()->OnClickThemedArrow(+1);
  EXPECT_EQ(Loader().selectedViewRoom, 3);
  EXPECT_FALSE(Screen()->themedNextArrow->activeSelf()) << "the last themed room";
  // Longer than the second after which a room that slid out is destroyed.
  StepSeconds(1.1);
  EXPECT_FALSE(viewed) << "the room slid out is gone a second later";

  // Back twice: room 2, then the room being renovated comes back from the left.
  Screen()->OnClickThemedArrow(-1);
  EXPECT_EQ(Loader().selectedViewRoom, 2);
  Screen()->OnClickThemedArrow(-1);
  EXPECT_EQ(Loader().selectedViewRoom, 0);
  // Going back to the current room needs no new object: the viewed room is released and the hidden
  // newRoom is switched on, entering from the negative side.
  EXPECT_FALSE(Loader().viewedRoom);
  EXPECT_TRUE(Loader().newRoom->activeSelf());
  EXPECT_FLOAT_EQ(Loader().newRoom->transform().position().x, -RoomLoader::kThemedSlide);
  StepSeconds(0.6);
  EXPECT_NEAR(Loader().newRoom->transform().position().x, 0, 1e-3);
  EXPECT_EQ(Record().lastVisitedThemedRoom_2, 1);

  // The themed room last looked at is shown again after a restart.
  Screen()->OnClickThemedArrow(+1);
  ReopenThemed();
  // The viewed room and the room being renovated are separate numbers. Looking at room 2 must not
  // move the renovation there, or later purchases would go to the wrong room.
  EXPECT_EQ(Loader().selectedViewRoom, 2);
  EXPECT_EQ(Loader().selectedRoom, 1) << "themed room 1 stays the one being renovated";

  // Before the period (the clock moved back) the main room is back on stage and the arrows go.
  ReopenThemed(1);
  ASSERT_FALSE(Record().IsInThemedMode());
  EXPECT_FALSE(Loader().currentRoomData->themed);
  EXPECT_EQ(Loader().currentRoomData->roomID, 3);
  EXPECT_FALSE(Screen()->themedNextArrow->activeSelf());
  EXPECT_FALSE(Screen()->themedPrevArrow->activeSelf());
}

TEST_F(ThemedRoomsTest, TheThemedShopSpendsThemedPaintOnTheThemedRoomAcrossARestart) {
  // The two balances differ widely, 1000 against 300, so a price or a counter taken from the wrong
  // one shows up at once.
  StoreThemed(1, 1000, 300);
  OpenRooms();
  ASSERT_TRUE(Record().IsInThemedMode());
  StepSeconds(1.5);
  Screen()->OnClickRoomsButton();
  ASSERT_TRUE(ShopShown());
  const std::vector<PurchaseTaskButton*> slots = ShownSlots();
  ASSERT_FALSE(slots.empty());
  const RRTask* task = slots[0]->myTask.Get();
  EXPECT_EQ(task->taskGroup, 1);
  const int price = task->taskPrice;  // 300 themed paint: the base price, whatever the main balance
  EXPECT_EQ(slots[0]->purchaseCostText->text(), std::to_string(price));
  EXPECT_EQ(Screen()->paintCount->text(), "300");
  Press(slots[0]);
  StepSeconds(5);
  EXPECT_EQ(Record().ThemedPaint_2, 300 - price);
  EXPECT_EQ(Record().Paint, 1000) << "the main balance is not touched";
  // Task numbers count from 1 and the saved entries from 0, so task 3 is read at index 2.
  EXPECT_EQ(ThemedRoom().Tasks[static_cast<size_t>(task->taskID - 1)].Option, 1);
  // Copied as a number because `task` points into the running menu, which the restart takes down.
  const int bought = task->taskID;

  ReopenThemed();
  EXPECT_EQ(Record().ThemedPaint_2, 300 - price);
  EXPECT_EQ(ThemedRoom().Tasks[static_cast<size_t>(bought - 1)].Option, 1);
  // An Option of -1 means not bought. Entry 0 is recognised by its address and skipped, so the
  // check covers room 2 onward, with the current main room 4 among them.
  for (const auto& room : Record().Rooms) {
    for (const auto& saved : room.Tasks) {
      if (&room == &Record().Rooms[0]) continue;
      EXPECT_EQ(saved.Option, -1) << "no main room task was bought";
    }
  }
}

TEST_F(ThemedRoomsTest, TheFinishedThemedRoomPaysItsChestOnceAndStaysFinished) {
  StoreThemed(5, 0, 0);
  // The tasks are marked as bought directly in the record, so the room is complete before the menu
  // opens and no purchase has to be played.
  for (size_t i = 0; i < 12; ++i) ThemedRoom().Tasks[i].Option = 1;
  Record().Save();
  OpenRooms();
  // Read after the menu has opened and before the chest, so the difference later is the chest's
  // reward alone.
  const int coins = economy->GetCoins();
  StepSeconds(1.5);
  Screen()->OnClickRoomsButton();
  StepSeconds(0.5);
  ASSERT_TRUE(Screen()->chestLayer) << "every themed task bought: the chest";
  StepSeconds(2.0);
  // The order matters: the chest is opened first, and only after its wait are the rewards
  // collected. The coins are credited by CollectRewards itself, as no frame runs before the check.
  Screen()->chestLayer->popUp->OpenGift();
  StepSeconds(1.6);
  Screen()->chestLayer->popUp->CollectRewards();
  EXPECT_EQ(economy->GetCoins(), coins + NewRRScreen::kRoomCoins);
  EXPECT_TRUE(ThemedRoom().Completed);
  EXPECT_FALSE(Record().nextRoomReady) << "the main rooms do not move on";
  EXPECT_FALSE(Record().Rooms[3].Completed);
  // Lets the celebration run out, so that one seen after the restart could only be a second one.
  StepSeconds(13);

  // Killed and restarted: no second chest, no second celebration.
  ReopenThemed();
  StepSeconds(1.0);
  // The same press brought up the chest the first time; now the stored Completed flag has to hold
  // it back.
  Screen()->OnClickRoomsButton();
  StepSeconds(3);
  EXPECT_FALSE(Screen()->chestLayer);
  EXPECT_FALSE(Screen()->celebrating());
  EXPECT_EQ(economy->GetCoins(), coins + NewRRScreen::kRoomCoins);
  EXPECT_EQ(Record().CurrentRoom, 4);
}

}  // namespace
