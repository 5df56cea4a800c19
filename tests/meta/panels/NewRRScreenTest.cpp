// The renovation page: level-win paint, buying a room group by group, the finished room's
// chest and experience, moving on.
#include <gtest/gtest.h>

#include "RoomsMenuFixture.h"
#include "data/ABTestManager.h"
#include "data/GameData.h"
#include "engine/present/ui/Text.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"
#include "menu/TopBar.h"
#include "menu/BotBanner.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/time/DeviceClock.h"
#include "meta/panels/EditButton.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/panels/RoomMapItem.h"
#include "meta/panels/PaintSwap.h"
#include "meta/panels/RoomFinishPanel.h"

using engine::Prefs;

namespace {

// The tests write the save with StoreRooms first, add the win marks with WinLevel where a win is
// needed, and only then call OpenRooms, because the marks are used up while the page opens: right
// after it, kGivePaint reads 0.
class NewRRScreenTest : public RoomsMenuFixture {
 protected:
  // The number the player sees, which may lag behind Record().Paint while the paint icon is still
  // in flight.
  static std::string PaintCounter() { return TopBar::Instance()->PaintNavText->text(); }
  // A level was just won: the level flow's marks, and its level as the menu reads it.
  void WinLevel(int level, bool doubled) {
    DataManager::Get<Game::Scripts::Data::GameData>()->Level = level;
    DataManager::Get<Game::Scripts::Data::GameData>()->Save();
    Prefs::SetInt(NewRRScreen::kGivePaint, 1);
    if (doubled) {
      Prefs::SetInt(NewRRScreen::k2xPaints, 1);
      Record().Paint += 2;  // the level-won screen adds the doubled half itself
      Record().Save();
    }
    Prefs::Save();
  }
  // Collects the finished room's chest.
  void CollectChest() {
    ASSERT_TRUE(Screen()->chestLayer);
    StepSeconds(2.0);
    Screen()->chestLayer->popUp->OpenGift();
    StepSeconds(1.6);
    Screen()->chestLayer->popUp->CollectRewards();
  }
};

// The record and the counter are checked apart: the record holds the full sum as soon as the page
// is open, while the counter keeps the old number until the icon lands. In the doubled case the
// counter still has to start at 50, although the record already held 52 before the opening.
TEST_F(NewRRScreenTest, AWonLevelsPaintArrivesOnceAndFliesToTheCounter) {
  struct Case {
    const char* name;
    bool won, doubled;
    int gain;  // over the balance before the level
  } cases[] = {{"level 12 won: multiplier 2", true, false, 2},
               {"level 12 doubled on the level-won screen", true, true, 4},
               {"no won level", false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The arguments are the current room, the current group, the paint and, where given, the
    // number of tasks already bought, counted from the first.
    StoreRooms(1, 1, 50);
    if (c.won) WinLevel(12, c.doubled);
    OpenRooms();
    EXPECT_EQ(Prefs::GetInt(NewRRScreen::kGivePaint, 0), 0);
    EXPECT_EQ(Prefs::GetInt(NewRRScreen::k2xPaints, 0), 0);
    EXPECT_EQ(Record().Paint, 50 + c.gain);
    if (c.gain) {
      EXPECT_EQ(PaintCounter(), "50") << "the old balance until the icon lands";
      StepSeconds(0.6);  // the effect queue's dispatch
      EXPECT_TRUE(Screen()->paintEffect->activeSelf());
      // The icon's Text child is shown only for a doubled win.
      EXPECT_EQ(Screen()->paintEffect->transform().Find("Text")->gameObject()->activeSelf(), c.doubled);
    }
    StepSeconds(4);
    EXPECT_EQ(PaintCounter(), std::to_string(50 + c.gain));
    EXPECT_FALSE(Screen()->paintEffect->activeSelf());
    // An entry left in ActionsEff would hold back whatever is queued behind the flight.
    EXPECT_TRUE(MenuSequence::Instance()->ActionsEff.empty()) << "the flight let the queue go";
    // Once: the next menu adds nothing more.
    Reopen();
    StepSeconds(4);
    EXPECT_EQ(Record().Paint, 50 + c.gain);
    // The cases share one fixture, so the mark must not reach the next case; the last row expects
    // no paint at all.
    Prefs::DeleteKey(NewRRScreen::kGivePaint);
  }
}

// The cap is reached by marking the stored rooms completed. A plain win would add 2 and make 12;
// here the balance has to stay at 10.
TEST_F(NewRRScreenTest, ThePaintCapAndTheLeagueStopThePaint) {
  StoreRooms(30, 1, 10);
  for (auto& room : Record().Rooms) room.Completed = true;
  // WinLevel saves the record only for a doubled win, so the completed rooms are saved here.
  Record().Save();
  WinLevel(20, false);
  OpenRooms();
  EXPECT_EQ(Record().Paint, 10) << "every room done: capped";
  StepSeconds(3);
  EXPECT_FALSE(Screen()->paintEffect->activeSelf()) << "and nothing flies";
}

// A started room shows at least 0.15 of the bar. One task of 12 is 0.083 and is raised to 0.15;
// two are 0.167, already above the floor, and stay as they are; none stays 0. The text keeps the
// true count in each case.
TEST_F(NewRRScreenTest, ProgressBarsShowAtLeastAStartedShare) {
  struct Case {
    int bought;
    float value;
    const char* text;
  } cases[] = {{0, 0, "0/12"}, {1, 0.15f, "1/12"}, {2, 2.0f / 12, "2/12"}, {12, 1, "12/12"}};
  for (const Case& c : cases) {
    StoreRooms(1, 1, 0, c.bought);
    OpenRooms();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Screen()->progressValue(), c.value) << c.bought;
    EXPECT_EQ(Screen()->outerProgresBarText->text(), c.text);
  }
}

// Follows one purchase from the press through the drops, the payment and the picker to the
// celebration at the next opening. Option carries the task's state: -1 is not bought, 0 is bought
// with the look still to choose, and a higher number is the chosen look.
TEST_F(NewRRScreenTest, APaidTaskDropsPaintThenThePickerChoosesItsLook) {
  StoreRooms(1, 1, 300);
  OpenRooms();
  StepSeconds(1.5);
  EXPECT_TRUE(Screen()->newTaskAvailableNotification->activeSelf()) << "300 paint buys a 100 task";
  Screen()->OnClickRoomsButton();
  ASSERT_TRUE(ShopShown());
  std::vector<PurchaseTaskButton*> slots = ShownSlots();
  ASSERT_EQ(slots.size(), 3u) << "group 1 of room 1";
  EXPECT_EQ(slots[0]->purchaseCostText->text(), "100");
  Press(slots[0]);
  Press(slots[1]);  // within the 3 s lock: ignored
  // The fifth drop lands together with the payment at 1.6 s. The checks stand on either side of
  // that moment, at 1.55 s and 1.65 s, so a payment taken early or late shows up.
  StepSeconds(1.55);
  EXPECT_EQ(Record().Paint, 300) << "nothing taken while the drops fly";
  EXPECT_EQ(slots[0]->dropsFlown(), 4) << "0.3 s apart, each 0.3 s in the air";
  StepSeconds(0.1);
  EXPECT_EQ(slots[0]->dropsFlown(), 5);
  EXPECT_EQ(Record().Paint, 200) << "paid 1.6 s after the press";
  // This makes 2.75 s since the press, by which time the shop has given way to the picker.
  StepSeconds(1.1);
  EXPECT_FALSE(ShopShown());
  ASSERT_TRUE(PickerShown());
  // A reference into the record, so the checks below see what the picker writes without looking
  // the task up again. After Reopen the task is read afresh through Record().
  const auto& saved = Record().Rooms[0].Tasks[0];
  EXPECT_EQ(saved.Option, 0) << "bought, look still to choose";
  EXPECT_TRUE(saved.freshComplete);
  EXPECT_EQ(Record().Rooms[0].Tasks[1].Option, -1) << "the second press bought nothing";

  Screen()->customizationPanal->OnClickSetFurniture(3);
  EXPECT_EQ(saved.Option, 0) << "the gold look is locked";
  Screen()->customizationPanal->OnClickSetFurniture(2);
  EXPECT_EQ(saved.Option, 2);
  // Closing the picker starts the flight, and the bar's text is read only after it has had 4 s to
  // land.
  Screen()->customizationPanal->FinishCustomization();
  EXPECT_FALSE(PickerShown());
  StepSeconds(4);
  EXPECT_EQ(Screen()->outerProgresBarText->text(), "1/12");

  // The next opening celebrates the bought task and takes its button away.
  Screen()->OnClickRoomsButton();
  EXPECT_EQ(ShownSlots().size(), 3u);
  // The flag is cleared as soon as the panel opens, while the button is still among the three
  // shown, so the same task is not celebrated again at a later opening.
  EXPECT_FALSE(Record().Rooms[0].Tasks[0].freshComplete);
  // Presses are held back for about a second while the bought task's button is leaving.
  EXPECT_GT(Screen()->pressDelay, 0.9f);
  StepSeconds(1.5);
  EXPECT_EQ(ShownSlots().size(), 2u);
  // The look and the balance are read again after a restart, which shows that they reached the
  // disk and not just the memory.
  Reopen();
  EXPECT_EQ(Record().Rooms[0].Tasks[0].Option, 2);
  EXPECT_EQ(Record().Paint, 200);
}

// With 99 paint the player is one short of the price of 100. The press swaps the task list for the
// no-paint view, and neither the drops nor the payment start.
TEST_F(NewRRScreenTest, NotEnoughPaintShowsItsViewWithoutDrops) {
  StoreRooms(1, 1, 99);
  OpenRooms();
  Screen()->OnClickRoomsButton();
  PurchaseTaskButton* slot = ShownSlots().at(0);
  Press(slot);
  Step(2);
  EXPECT_TRUE(Screen()->noPaintWindow->activeSelf());
  EXPECT_FALSE(Screen()->tasksWindow->activeSelf());
  EXPECT_EQ(slot->dropsFlown(), 0);
  EXPECT_EQ(Record().Paint, 99);
}

// Paint and task have to come back from the same save: 300 with Option -1, or 200 with Option 0. A
// mix of 200 and -1 would cost the player 100 paint for nothing, and 300 with 0 would give the
// task away.
TEST_F(NewRRScreenTest, RestartsMidPurchaseAndMidPickerKeepPaintAndTaskTogether) {
  // Stopped while the drops fly: nothing is paid, nothing bought.
  StoreRooms(1, 1, 300);
  OpenRooms();
  Screen()->OnClickRoomsButton();
  Press(ShownSlots().at(0));
  StepSeconds(1.8);  // paid in memory, not yet saved with the look
  // The payment fell at 1.6 s, so the balance in memory is already lower; the restart drops it and
  // reads the 300 that was last saved.
  Reopen();
  EXPECT_EQ(Record().Paint, 300);
  EXPECT_EQ(Record().Rooms[0].Tasks[0].Option, -1);

  // Stopped with the picker open: bought with look 0 and celebrated at the next opening.
  Screen()->OnClickRoomsButton();
  Press(ShownSlots().at(0));
  // Once the picker is open the purchase is on disk, so from here a restart keeps the task and the
  // lower balance.
  StepSeconds(3);
  ASSERT_TRUE(PickerShown());
  Reopen();
  EXPECT_EQ(Record().Paint, 200);
  EXPECT_EQ(Record().Rooms[0].Tasks[0].Option, 0);
  Screen()->OnClickRoomsButton();
  StepSeconds(1.5);
  EXPECT_EQ(ShownSlots().size(), 2u) << "its button celebrated and gone";
  EXPECT_EQ(Record().Paint, 200);
}

// With multi-choice off no picker opens: the task takes look 1 by itself and the flight follows.
// The price depends on the balance. Task 5 has a base price of 110, and since 500 is more than 400
// it costs 4 x 110 = 440, which leaves 60.
TEST_F(NewRRScreenTest, TheLastTaskOfAGroupOpensTheNextGroup) {
  StoreRooms(1, 2, 500, 4);  // group 1 (tasks 1-3) and task 4 of group 2 bought
  ABTestManager::RRenConfigs.NewRoomsSystemMultiChoices = false;
  OpenRooms();
  Screen()->OnClickRoomsButton();
  std::vector<PurchaseTaskButton*> slots = ShownSlots();
  ASSERT_EQ(slots.size(), 1u) << "task 5 is the last of group 2";
  EXPECT_EQ(slots[0]->purchaseCostText->text(), "440") << "four times with more than 400 paint";
  Press(slots[0]);
  StepSeconds(8);
  EXPECT_EQ(Record().Rooms[0].Tasks[4].Option, 1) << "multi-choice off: the preset look";
  EXPECT_EQ(Record().Paint, 60);
  EXPECT_FALSE(ShopShown()) << "the panel stays closed after the flight";
  // This opening celebrates the task just bought; when that is over the group has moved from 2 to
  // 3 and the slots hold the new group's tasks.
  Screen()->OnClickRoomsButton();
  StepSeconds(1.5);
  EXPECT_EQ(Record().CurrentGroup, 3);
  slots = ShownSlots();
  ASSERT_EQ(slots.size(), 3u) << "tasks 6 to 8";
  EXPECT_EQ(slots[0]->purchaseCostText->text(), "120") << "back to the base price at 60 paint";
}

// Buys the twelfth task, collects the chest, and then restarts from copies of the data taken at
// different moments. Wherever the game was stopped, the coins and the experience must end up paid
// exactly once. The coins are paid when the chest is collected, the experience only when the 12 s
// celebration ends.
TEST_F(NewRRScreenTest, AFinishedRoomPaysItsChestAndExperienceOnceAcrossKills) {
  StoreRooms(1, 5, 600, 11);
  ABTestManager::RRenConfigs.NewRoomsSystemMultiChoices = false;
  OpenRooms();
  // Both starting values are taken after the page has opened, so the later sums measure only what
  // the finished room pays.
  const int coins = economy->GetCoins();
  const int experience = Experience();
  Screen()->OnClickRoomsButton();
  ASSERT_EQ(ShownSlots().size(), 1u);
  Press(ShownSlots()[0]);
  StepSeconds(10);  // bought, the flight lands and reopens the panel, the tick, the chest
  ASSERT_TRUE(Screen()->chestLayer) << "the chest follows the last task";
  StepSeconds(2.0);
  Screen()->chestLayer->popUp->OpenGift();
  StepSeconds(1.6);
  // Runs the collecting and hands back copies of the data folder, each a state that a stop during
  // it could leave behind. An empty list would let the loop below pass without testing a thing,
  // hence the assertion after it.
  std::vector<std::unique_ptr<TempDir>> disks = KillPoints([] { Screen()->chestLayer->popUp->CollectRewards(); });
  ASSERT_FALSE(disks.empty());
  EXPECT_EQ(economy->GetCoins(), coins + NewRRScreen::kRoomCoins);
  EXPECT_TRUE(Record().Rooms[0].Completed) << "saved finished at once";
  StepSeconds(6);
  // One more copy, taken when the coins are paid and the room is completed but the experience is
  // still owed. Only a restart from it shows that the owed experience is made up for.
  disks.push_back(CopyOfData());  // inside the 12 s celebration
  EXPECT_EQ(Experience(), experience) << "the experience comes at the end";
  // Together with the 6 s before, this is 12.5 s, just past the end of the celebration.
  StepSeconds(6.5);
  EXPECT_EQ(Experience(), experience + NewRRScreen::kRoomExperience);
  EXPECT_TRUE(Record().nextRoomReady);
  EXPECT_TRUE(Screen()->newRoomOuterButton->activeSelf());

  for (size_t k = 0; k < disks.size(); ++k) {
    SCOPED_TRACE("kill point " + std::to_string(k));
    RestartWith([&](const std::string& folder) {
      // The folder is emptied first; otherwise files written later in the run would survive beside
      // the older copy and mix two states.
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disks[k]->path(), folder, std::filesystem::copy_options::recursive);
    });
    StartServices();
    OpenRooms();
    if (!Record().Rooms[0].Completed) {
      // Stopped before the room was saved finished: the shop finishes it, without a second chest.
      Screen()->OnClickRoomsButton();
      StepSeconds(2);
      EXPECT_FALSE(Screen()->chestLayer) << "the chest was paid";
    }
    // Longer than the 12 s celebration, so experience still owed has had time to arrive before it
    // is counted.
    StepSeconds(14);
    EXPECT_TRUE(Record().Rooms[0].Completed);
    EXPECT_EQ(economy->GetCoins(), coins + NewRRScreen::kRoomCoins);
    EXPECT_EQ(Experience(), experience + NewRRScreen::kRoomExperience);
    // A second restart from the state just settled: a payment that was made but not recorded as
    // made would be repeated here.
    Reopen();
    StepSeconds(14);
    EXPECT_EQ(economy->GetCoins(), coins + NewRRScreen::kRoomCoins) << "once";
    EXPECT_EQ(Experience(), experience + NewRRScreen::kRoomExperience) << "once";
  }
}

// The record says the room is completed but not that the next one is ready, as after a stop
// between the two. Opening the panel has to set nextRoomReady and light the new-room button
// without paying the chest again.
TEST_F(NewRRScreenTest, ARoomSavedFinishedWithoutItsWayOnLeadsOnWithoutASecondChest) {
  StoreRooms(3, 5, 0, 12);
  // Rooms counts from 0, so index 2 is room 3.
  Record().Rooms[2].Completed = true;
  Record().nextRoomReady = false;
  Record().Save();
  OpenRooms();
  const int coins = economy->GetCoins();
  StepSeconds(1.5);
  Screen()->OnClickRoomsButton();
  StepSeconds(2);
  EXPECT_FALSE(Screen()->chestLayer) << "paid once already";
  EXPECT_TRUE(Record().nextRoomReady);
  EXPECT_TRUE(Screen()->newRoomOuterButton->activeSelf());
  // With the panel closed again, the same button no longer opens the shop but moves on, from room
  // 3 to room 4.
  Screen()->SwitchPurchaseWindow(false);
  Screen()->OnClickRoomsButton();
  EXPECT_EQ(Record().CurrentRoom, 4);
  EXPECT_EQ(economy->GetCoins(), coins);
}

// Walks through the last two moves: room 28 to 29, which unlocks a card on the map, and room 29 to
// 30, which calls enterLeague after a short delay.
TEST_F(NewRRScreenTest, TheRoomsButtonMovesOnAndTheLastRoomLeadsIntoTheLeague) {
  int entered = 0;
  // The hook is static and captures a local by reference, so it is cleared at the end of the test,
  // before the counter goes out of scope.
  NewRRScreen::enterLeague = [&entered] { ++entered; };
  StoreRooms(28, 5, 0, 12);
  Record().Rooms[27].Completed = true;
  Record().nextRoomReady = true;
  Record().Save();
  OpenRooms();
  BotBanner::Instance()->SetPage(BotBanner::Rooms + 1);  // the map shows the cards
  StepSeconds(1.5);
  // Cards and roomID count from 0 while CurrentRoom counts from 1: index 28 is the card of room
  // 29, and roomID 28 below is the same room.
  RoomMapItem* next = RomesCollectionScreen::Instance()->rooms[28].Get();
  EXPECT_EQ(next->state(), RoomMapItem::CardState::Locked);
  EXPECT_TRUE(Screen()->newRoomOuterButton->activeSelf());
  Screen()->OnClickRoomsButton();
  EXPECT_EQ(Record().CurrentRoom, 29);
  EXPECT_EQ(Record().CurrentGroup, 1);
  EXPECT_FALSE(Record().nextRoomReady);
  ASSERT_TRUE(RoomLoader::Instance()->currentRoomData);
  EXPECT_EQ(RoomLoader::Instance()->currentRoomData->roomID, 28) << "the next room is on stage";
  EXPECT_TRUE(Screen()->normalOuterButton->activeSelf());
  EXPECT_EQ(next->state(), RoomMapItem::CardState::Progress) << "the next card unlocks";
  EXPECT_FALSE(next->UnlockEffect->activeSelf());
  StepSeconds(0.6);
  EXPECT_TRUE(next->UnlockEffect->activeSelf()) << "with its effect half a second later";

  for (size_t i = 0; i < 12; ++i) Record().Rooms[28].Tasks[i].Option = 1;
  Record().Rooms[28].Completed = true;
  Record().nextRoomReady = true;
  // Room 29 was finished by writing to the record directly, so the button has to be told to look
  // at it again.
  Screen()->UpdateRoomsButton();
  EXPECT_TRUE(Screen()->treausreRoomOuterButton->activeSelf()) << "room 29 finished: the treasure room";
  Screen()->OnClickRoomsButton();
  EXPECT_EQ(Record().CurrentRoom, 30);
  // The two looks at 0.15 s and 0.25 s enclose the 0.2 s delay, and the final count of 1 also
  // rules out a second call.
  StepSeconds(0.15);
  EXPECT_EQ(entered, 0);
  StepSeconds(0.1);
  EXPECT_EQ(entered, 1) << "0.2 s later";
  NewRRScreen::enterLeague = nullptr;
}

}  // namespace

namespace {

class EditWindowTest : public RoomsMenuFixture {};

// The window needs the config flag, a player outside the league and a started room. After opening
// it ignores the close control for 0.75 s, so that a double tap does not shut it at once.
TEST_F(EditWindowTest, OpensOnlyForAStartedRoomAndLocksForThreeQuartersOfASecond) {
  struct Case {
    const char* name;
    bool editRooms, inLeague;
    int bought;
    bool opens;
  } cases[] = {{"a started room", true, false, 1, true},
               {"edit rooms off", false, false, 1, false},
               {"in the league", true, true, 1, false},
               {"nothing bought", true, false, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record for each case, so that the league mark of an earlier row cannot decide a
    // later one.
    Record() = Game::Scripts::Data::RRenData{};
    StoreRooms(1, 1, 0, c.bought);
    Record().inLeague = c.inLeague;
    ABTestManager::RRenConfigs.EditRooms = c.editRooms;
    OpenRooms();
    EXPECT_EQ(Screen()->OpenEditRoomWindow(), c.opens);
    if (c.opens) {
      EXPECT_EQ(Screen()->editTargets.size(), static_cast<size_t>(c.bought));
    }
  }
  // Later tasks bought but not the first two: it stays shut.
  Record() = Game::Scripts::Data::RRenData{};
  StoreRooms(1, 2, 0);
  // Fills tasks 3 to 5 and leaves 1 and 2 open. Task 1 alone is enough, as the first row shows,
  // but three later tasks are not.
  for (size_t i = 2; i < 5; ++i) Record().Rooms[0].Tasks[i].Option = 1;
  ABTestManager::RRenConfigs.EditRooms = true;
  OpenRooms();
  EXPECT_FALSE(Screen()->OpenEditRoomWindow());

  StoreRooms(1, 1, 0, 2);
  OpenRooms();
  ASSERT_TRUE(Screen()->OpenEditRoomWindow());
  Screen()->CloseEditWindow();
  EXPECT_FALSE(Screen()->homeUIShown()) << "a second tap within 0.75 s is ignored";
  StepSeconds(0.8);
  Screen()->CloseEditWindow();
  EXPECT_TRUE(Screen()->homeUIShown());
  // A look chosen from the edit window is saved at once, without a flight.
  StepSeconds(0.8);
  ASSERT_TRUE(Screen()->OpenEditRoomWindow());
  // The targets follow the order of the bought tasks, so index 1 is the second task, whose saved
  // look is checked at the end.
  RRTask* task = Screen()->editTargets[1].Get();
  Screen()->EditTask(task);
  ASSERT_TRUE(PickerShown());
  EXPECT_FALSE(Screen()->customizationPanal->finishCustomizationBtn->activeSelf());
  Screen()->customizationPanal->OnClickSetFurniture(2);
  EXPECT_EQ(Record().Rooms[0].Tasks[1].Option, 2);
}

TEST_F(EditWindowTest, TheEditControlOpensButtonsOverTheBoughtTasksAndTheBackControlLeadsOut) {
  struct Spot {
    engine::Vector2 viewport, at;
  } spots[] = {{{0.5f, 0.5f}, {0, 0}}, {{0, 0}, {-500, -800}}, {{1, 0.25f}, {500, -400}}};
  for (const Spot& s : spots) {
    // The position is measured from the centre of the area: (viewport - 0.5) times the size. For
    // {1, 0.25} on 1000 x 1600 that is 0.5 x 1000 = 500 and -0.25 x 1600 = -400.
    const engine::Vector2 at = NewRRScreen::EditButtonPosition(s.viewport, {1000, 1600});
    EXPECT_FLOAT_EQ(at.x, s.at.x);
    EXPECT_FLOAT_EQ(at.y, s.at.y);
  }
  StoreRooms(1, 2, 0, 3);
  ABTestManager::RRenConfigs.EditRooms = false;
  OpenRooms();
  StepSeconds(0.5);
  EXPECT_FALSE(Screen()->editControl->activeSelf()) << "off by default";
  // The flag is turned on from within Reopen, so that it is already set when the page opens again.
  Reopen([] { ABTestManager::RRenConfigs.EditRooms = true; });
  BotBanner::Instance()->SetPage(BotBanner::Rooms + 1);  // the Rooms tab, pages counted from 1
  StepSeconds(1);
  ASSERT_TRUE(Screen()->editControl->activeSelf());
  Screen()->editControl->GetComponent<engine::Button>()->Click();
  ASSERT_TRUE(Screen()->editWindowShown());
  engine::GameObject* container = Screen()->editButtonsContainer->gameObject();
  int buttons = 0;
  for (engine::Transform* child : container->transform().children()) buttons += child->gameObject()->GetComponent<EditButton>() ? 1 : 0;
  EXPECT_EQ(buttons, 3) << "one over each bought task";
  // The buttons fade in and the close button slides, both starting at the opening. The start
  // values are read before time moves on, the end values after 0.8 s.
  EXPECT_FLOAT_EQ(Screen()->editButtonsContainer->alpha(), 0);
  EXPECT_FLOAT_EQ(Screen()->closeButtonInsideEditWindow->anchoredPosition().x, NewRRScreen::kEditCloseFrom);
  EXPECT_TRUE(Screen()->closeButtonInsideCustomizaionPanal->activeSelf());
  StepSeconds(0.8);
  EXPECT_FLOAT_EQ(Screen()->editButtonsContainer->alpha(), 1);
  EXPECT_FLOAT_EQ(Screen()->closeButtonInsideEditWindow->anchoredPosition().x,
                  NewRRScreen::kEditCloseFrom - NewRRScreen::kEditCloseSlide);

  // A button opens the picker for its own task, without the finish button.
  auto* first = container->transform().children()[0]->gameObject();
  RRTask* target = first->GetComponent<EditButton>()->targetTask.Get();
  first->GetComponent<engine::Button>()->Click();
  ASSERT_TRUE(PickerShown());
  EXPECT_EQ(Screen()->customizationPanal->currentTask.Get(), target);
  EXPECT_FALSE(container->activeSelf());
  Screen()->customizationPanal->OnClickSetFurniture(3);
  EXPECT_EQ(target->taskData()->Option, 1) << "the gold look stays locked";
  Screen()->customizationPanal->OnClickSetFurniture(2);
  EXPECT_EQ(target->taskData()->Option, 2);

  // Back: the picker closes and the buttons come again; back again: the window closes.
  Screen()->GoBackEditRoom();
  EXPECT_FALSE(PickerShown());
  EXPECT_TRUE(container->activeSelf());
  // The wait outlasts the 0.75 s lock; without it the back control could be ignored.
  StepSeconds(0.8);
  Screen()->SwitchEditRoomWindow();
  EXPECT_FALSE(Screen()->editWindowShown());
  EXPECT_TRUE(Screen()->homeUIShown());
  // The buttons are given two steps to go before the container's children are counted.
  Step(2);
  EXPECT_TRUE(container->transform().children().empty()) << "the buttons are gone";
  Reopen();
  EXPECT_EQ(Record().Rooms[0].Tasks[0].Option, 2) << "the restyle was saved";
}

// Hiding moves the top bar up and the bottom bar down by kBarTravel. The target has to come from
// the resting place and not from where the bar stands, or hiding twice would move it by twice the
// distance and showing it once would not bring it home.
TEST_F(NewRRScreenTest, TheHomeBarsLeaveAndComeBackFromTheirRestingPlaces) {
  StoreRooms(1, 1, 0);
  OpenRooms();
  StepSeconds(2);  // the start-up has measured the bars
  engine::RectTransform* top = Screen()->topBar.Get();
  engine::RectTransform* nav = Screen()->navBar.Get();
  ASSERT_TRUE(top && nav);
  const float topRest = Screen()->topBarPos, navRest = Screen()->navBarPos;
  for (int hides = 1; hides <= 2; ++hides) {
    SCOPED_TRACE(hides);
    for (int i = 0; i < hides; ++i) Screen()->SwitchHomeUI(false);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(top->anchoredPosition().y, topRest + NewRRScreen::kBarTravel) << "up, once however often hidden";
    EXPECT_FLOAT_EQ(nav->anchoredPosition().y, navRest - NewRRScreen::kBarTravel);
    Screen()->SwitchHomeUI(true);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(top->anchoredPosition().y, topRest);
    EXPECT_FLOAT_EQ(nav->anchoredPosition().y, navRest);
  }
  Screen()->SwitchHomeUI(false);
  StepSeconds(0.2);
  // Called 0.2 s into the slide, while the bars are still moving. The check half a second later
  // would fail if the slide went on after the reset.
  Screen()->ResetUIBars();
  EXPECT_FLOAT_EQ(top->anchoredPosition().y, topRest);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(nav->anchoredPosition().y, navRest) << "stopped where it was put";
}

TEST_F(NewRRScreenTest, TheCelebrationsTrumpetsBlowOutAndThePanelGoes) {
  StoreRooms(1, 1, 0);
  OpenRooms();
  engine::GameObject* made = engine::Objects::Clone(Screen()->roomFinishWinScreen.Get(), Screen()->gameObject());
  made->SetActive(true);
  RoomFinishPanel* panel = made->GetComponent<RoomFinishPanel>();
  ASSERT_NE(panel, nullptr);
  auto x = [](const engine::Ref<engine::GameObject>& part) {
    return engine::RectTransform::Of(part.Get())->anchoredPosition().x;
  };
  const float lu = x(panel->trumpetLU), ld = x(panel->trumpetLD), ru = x(panel->trumpetRU), rd = x(panel->trumpetRD);
  // This reference turns false once the object is destroyed. The raw pointers made and panel must
  // not be used after that, which is why the last checks read only the floats copied above.
  engine::Ref<engine::GameObject> alive = made;
  panel->HideFinishScreen();
  // The looks fall at 0.2 s, 0.9 s and 1.25 s after hiding starts: the lower left trumpet already
  // moving out while the upper one waits, the centre shrunk to nothing, the whole panel gone.
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(x(panel->trumpetLU), lu) << "the upper trumpets wait a quarter second";
  EXPECT_LT(x(panel->trumpetLD), ld);
  StepSeconds(0.7);
  EXPECT_FLOAT_EQ(panel->centerParent->transform().localScale().x, 0) << "the centre shrank";
  StepSeconds(0.35);
  EXPECT_FALSE(alive) << "gone 0.1 s after the backdrop faded";
  EXPECT_GT(ru, 0);
  EXPECT_GT(rd, 0);
}

// The bought task still holds the first slot when the panel opens. Once it has gone, the button in
// slot 2 slides to the first place, slot 3 to the second, and so on.
TEST_F(NewRRScreenTest, AfterARemovalTheButtonsBelowMoveUpAPlace) {
  // Group 3 of room 3: its first task bought a moment ago, the others open.
  StoreRooms(3, 3, 0);
  const RoomSOS& def = *RoomCatalogue::Shipped().Main(3);
  std::vector<int> group;
  for (const auto& task : def.roomPrefab.tasks) {
    if (task.taskGroup == 3) group.push_back(task.taskID);
  }
  ASSERT_GE(group.size(), 3u);
  // Task IDs count from 1 and the saved tasks from 0, hence the minus one.
  auto& first = Record().Rooms[2].Tasks[static_cast<size_t>(group[0] - 1)];
  first.Option = 1;
  first.freshComplete = true;
  Record().Save();
  OpenRooms();
  StepSeconds(1.5);
  // The resting places are noted before the panel opens, because the slide changes the positions
  // they are compared with.
  std::vector<float> places;
  for (const auto& slot : Screen()->buyTasksButtons) places.push_back(engine::RectTransform::Of(slot->gameObject())->anchoredPosition().y);
  Screen()->OnClickRoomsButton();
  ASSERT_EQ(ShownSlots().size(), group.size()) << "the bought one celebrates before it leaves";
  // At 0.95 s the first button has left and the second is caught halfway, strictly between its old
  // place and the one above; by 1.55 s the move is complete.
  StepSeconds(0.95);
  EXPECT_FALSE(Screen()->buyTasksButtons[0]->gameObject()->activeSelf());
  const float moving = engine::RectTransform::Of(Screen()->buyTasksButtons[1]->gameObject())->anchoredPosition().y;
  EXPECT_GT(moving, places[1]) << "on its way up";
  EXPECT_LT(moving, places[0]);
  StepSeconds(0.6);
  const std::vector<PurchaseTaskButton*> shown = ShownSlots();
  ASSERT_EQ(shown.size(), group.size() - 1);
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(shown[i]->gameObject())->anchoredPosition().y, places[i]) << i;
  }
}

TEST_F(NewRRScreenTest, TheTaskParticleRisesFromTheTaskAndThePaintIconsFollowTheMode) {
  StoreRooms(1, 1, 0);
  OpenRooms();
  RRTask* task = RoomLoader::Instance()->currentRoomData->tasks[2].Get();  // top right of the room
  // The pivot decides where the flight starts, so it is moved to a spot up and to the right to
  // make the expected signs certain.
  task->pivot = {1, 1, 0};
  Screen()->FlyEffect(task);
  engine::GameObject* particle = nullptr;
  for (engine::Transform* child : Screen()->transform().children()) {
    if (child->gameObject()->name().find("TaskFlight") != std::string::npos) particle = child->gameObject();
  }
  ASSERT_NE(particle, nullptr);
  // Read before time moves on, so this is still the starting point. Positive x and y put it right
  // of and above the centre.
  const engine::Vector2 start = engine::RectTransform::Of(particle)->anchoredPosition();
  EXPECT_GT(start.x, 0);
  EXPECT_GT(start.y, 0);

  // In themed mode the counters show the themed paint; in a running league the top bar's crowns.
  struct Case {
    const char* name;
    bool themed, league;
    const char* top;
    const char* shop;
  } cases[] = {{"plain", false, false, "PaintPinkCircle", "PaintPinkCircle"},
               {"themed", true, false, "PaintOrangeCircle", "PaintOrangeCircle"},
               {"league", false, true, "CrownGoldDiamond", "PaintPinkCircle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ABTestManager::RRenConfigs.Themed2 = c.themed;
    Record().InThemePeriod_2 = Record().ThemedRoomActive_2 = c.themed;
    Record().inLeague = c.league;
    // The league mark alone does not make a running league; the end date must lie ahead. Two days
    // forward makes it running, two days back makes it over.
    Record().leagueEndDate = engine::DeviceClock::Now() + engine::TimeSpan::FromDays(c.league ? 2 : -2);
    std::vector<PaintSwap*> swaps;
    for (PaintSwap* swap : {TopBar::Instance()->PaintNavText->transform().parent()->gameObject()->GetComponent<PaintSwap>(),
                            Screen()->paintContainer->GetComponent<PaintSwap>()}) {
      ASSERT_NE(swap, nullptr);
      // Put back to the plain sprite first, because the swap of the case before would otherwise
      // still be on the image when Apply runs.
      swap->imagesToreplace[0]->SetSprite("PaintPinkCircle");
      swap->Apply();
      swaps.push_back(swap);
    }
    EXPECT_EQ(swaps[0]->imagesToreplace[0]->sprite(), c.top);
    EXPECT_EQ(swaps[1]->imagesToreplace[0]->sprite(), c.shop);
  }
}

}  // namespace
