// The Rooms page drawn off screen: the rooms map and the task shop.
#include <gtest/gtest.h>

#include "MenuWindowTest.h"
#include "WindowTest.h"
#include "core/Localization.h"
#include "data/RRenData.h"
#include "engine/present/ui/Text.h"
#include "menu/MenuFixture.h"
#include "menu/MenuStyle.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/CanvasGroup.h"
#include "meta/panels/CustomizationPanal.h"
#include "meta/panels/LoadingAssetsUI.h"
#include "meta/panels/NewRRScreen.h"
#include "meta/panels/RoomFinishPanel.h"
#include "meta/panels/RoomLoader.h"
#include "meta/rooms/RRRoom.h"
#include "meta/rooms/RRTask.h"
#include "meta/panels/PurchaseTaskButton.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/panels/RoomMapItem.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomProgress.h"

using namespace engine;

namespace {

// A player halfway through room 3, in front of an off-screen window. SetUp writes and saves the
// room data but leaves the menu closed, so each test's OpenMenu finds it as earlier progress. The
// numbers the tests expect, such as "5/12" and "41%", follow from that data and change with it.
class RoomsWindowTest : public MenuFixture {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    MenuFixture::SetUp();
    // The first scene's translations, kept across loads as the game keeps them.
    GameObject* texts = GameObject::Create("Localization");
    texts->AddComponent<Localization>();
    Objects::DontDestroyOnLoad(texts);
    ASSERT_TRUE(window.Open("rooms test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    StoreLives(5);
    // Room 3 under way: rooms 1 and 2 done, 5 tasks of room 3 bought, 300 paint.
    auto& rooms = *DataManager::Get<Game::Scripts::Data::RRenData>();
    const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
    // Has to run before the writes below, which index Rooms and Tasks and rely on the lists
    // matching the catalogue.
    RoomProgress::SyncSavedLists(rooms, catalogue.rooms, catalogue.themedRoom);
    // Room numbers start at 1 and the list at 0, so room 3 is Rooms[2] here and rooms[2] on the
    // map.
    rooms.CurrentRoom = 3;
    rooms.CurrentGroup = rooms.CurrentViewedGroup = 1;
    rooms.Paint = 300;
    rooms.Rooms[0].Completed = rooms.Rooms[1].Completed = true;
    // An Option of 1 marks a task as bought. Tasks 0 to 4 are done, which leaves tasks[5] as the
    // first open one.
    for (int i = 0; i < 5; ++i) rooms.Rooms[2].Tasks[static_cast<size_t>(i)].Option = 1;
    // The group whose tasks the shop offers: the first test expects three buy buttons for it.
    rooms.CurrentGroup = rooms.CurrentViewedGroup = 3;
    // Saved before any test opens the menu.
    rooms.Save();
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  // The helper needs frames to pass around the press and the release, so it is given the fixture's
  // Step.
  void ClickAt(Vector2 point) {
    ClickThroughInput(point, [this](int frames) { Step(frames); });
  }
  static Vector2 CentreOf(GameObject* go) {
    Rect r = RectTransform::Of(go)->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Points on the edge count as inside. Both the point and the box are in screen pixels.
  static bool Inside(Vector2 p, GameObject* box) {
    Rect r = RectTransform::Of(box)->ScreenRect();
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
  }

  WindowBackend window;
};

TEST_F(RoomsWindowTest, TheRoomsTabShowsTheMapAndTheButtonOpensTheTaskShop) {
  OpenMenu();
  StepSeconds(1);
  ClickAt(ScreenCentreOf(MenuScene::TabPath(1)));
  StepSeconds(1.5);
  RomesCollectionScreen* map = RomesCollectionScreen::Instance();
  ASSERT_NE(map, nullptr);
  PixelImage image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("rooms_map")));
  const MenuStyle::Palette& colours = MenuStyle::palette;
  NewRRScreen* screen = NewRRScreen::Instance();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->outerProgresBarText->text(), "5/12");
  // The rooms button in green with its label, the current room's card with its share.
  Vector2 button = CentreOf(screen->normalOuterButton->transform().parent()->gameObject());
  EXPECT_GT(CountNear(image, button, 60, 14, colours.play, 0.05f), 500);
  EXPECT_GT(CountNear(image, button, 50, 10, colours.text, 0.2f), 20) << "its label is written";
  RoomMapItem* current = map->rooms[2].Get();
  EXPECT_EQ(current->state(), RoomMapItem::CardState::Progress);
  // 5 of 12 tasks is 41.67 percent; the share is cut down, not rounded to 42.
  EXPECT_EQ(current->progressText->text(), "41%");
  Vector2 card = CentreOf(current->gameObject());
  // Must hold for the pixel count that follows: a card scrolled out of the list's view would have
  // nothing drawn at its centre.
  EXPECT_TRUE(Inside(card, map->scroll->gameObject())) << "the list rests on the current room";
  EXPECT_GT(CountNear(image, card, 80, 20, colours.block, 0.05f), 400);
  // Room 4 comes after the unfinished room 3, so its card is still locked.
  EXPECT_TRUE(map->rooms[3]->locked->activeSelf());

  ClickAt(button);
  StepSeconds(1.2);
  ASSERT_TRUE(screen->roomShopPanal->activeSelf());
  // A fresh capture, since the map's picture no longer fits what is on screen. The button
  // positions below are measured against this one.
  image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("rooms_task_shop")));
  int shown = 0;
  for (const auto& slot : screen->buyTasksButtons) {
    // The screen keeps a fixed set of slots and hides those it has no task for; a hidden slot has
    // no meaningful position or price.
    if (!slot->gameObject()->activeSelf()) continue;
    ++shown;
    Vector2 buy = CentreOf(slot->purchaseBtn->gameObject());
    EXPECT_TRUE(Inside(buy, screen->roomShopPanal.Get())) << "the buy button inside the panel";
    EXPECT_GT(CountNear(image, buy, 30, 10, colours.play, 0.05f), 200);
    // The stored 300 paint covers one task at 160 but not two, which would cost 320.
    EXPECT_EQ(slot->purchaseCostText->text(), "160");
  }
  EXPECT_EQ(shown, 3) << "group 3 of room 3";
  EXPECT_EQ(screen->title->text(), "Kitchen");
  EXPECT_GT(CountNear(image, CentreOf(screen->title->gameObject()), 100, 12, colours.darkText, 0.2f), 40)
      << "the room's name is written";
}

TEST_F(RoomsWindowTest, ThePickerTheCelebrationAndTheLoadingPanelAreDrawn) {
  OpenMenu();
  StepSeconds(1);
  ClickAt(ScreenCentreOf(MenuScene::TabPath(1)));
  StepSeconds(1.5);
  NewRRScreen* screen = NewRRScreen::Instance();
  ASSERT_NE(screen, nullptr);
  const MenuStyle::Palette& colours = MenuStyle::palette;

  // The picker: three looks of the task, the gold one last.
  RRTask* task = RoomLoader::Instance()->currentRoomData->tasks[5].Get();
  // Task 5 is the first one not yet bought, so the picker opens on a task whose look is still to
  // be chosen.
  screen->customizationPanal->InitlaizePanel(task, true);
  StepSeconds(0.3);
  PixelImage image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("rooms_picker")));
  GameObject* picker = screen->customizationPanal->gameObject();
  // A reach of 400 to either side is wider than the 540-pixel window, so the count takes in the
  // full width of the panel at that height.
  EXPECT_GT(CountNear(image, CentreOf(picker), 400, 40, colours.popup, 0.05f), 2000) << "the picker's panel";
  for (const auto& look : {screen->customizationPanal->firstChoice, screen->customizationPanal->ThirdChoice}) {
    EXPECT_TRUE(Inside(CentreOf(look->gameObject()), picker)) << "each look inside the picker";
  }
  EXPECT_TRUE(screen->customizationPanal->finishCustomizationBtn->activeSelf());
  EXPECT_GT(CountNear(image, CentreOf(screen->customizationPanal->finishCustomizationBtn.Get()), 40, 12, colours.play, 0.05f),
            300)
      << "the finish button";
  // The celebration is checked by the same panel colour, so an open picker could add its own
  // pixels to that count.
  screen->customizationPanal->CloseWindow();

  // The celebration: the backdrop over the page, the centre and four trumpets.
  GameObject* made = Objects::Clone(screen->roomFinishWinScreen.Get(), screen->gameObject());
  // The copy is switched on explicitly, since a clone takes over the active state of its source.
  // The screen's own panel stays untouched.
  made->SetActive(true);
  StepSeconds(0.3);
  image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("rooms_celebration")));
  RoomFinishPanel* finish = made->GetComponent<RoomFinishPanel>();
  EXPECT_GT(CountNear(image, CentreOf(finish->centerParent.Get()), 300, 40, colours.popup, 0.05f), 2000);
  EXPECT_GT(CountNear(image, CentreOf(finish->centerParent.Get()), 250, 30, colours.darkText, 0.2f), 30)
      << "its text is written";
  for (const auto& trumpet : {finish->trumpetLU, finish->trumpetRD}) {
    EXPECT_TRUE(Inside(CentreOf(trumpet.Get()), made)) << "the trumpets on screen";
  }
  // The wait that follows lets the celebration leave before the loading panel, which is counted in
  // the same colour.
  finish->HideFinishScreen();
  StepSeconds(2.5);

  // The loading panel with its percentage.
  LoadingAssetsUI* loading = LoadingAssetsUI::Instance();
  ASSERT_NE(loading, nullptr);
  loading->ShowLoadingAssetsPanel();
  // Set before time runs on, so the number is already in the text when the frame is captured.
  loading->UpdatePercentage(37);
  StepSeconds(0.7);
  image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("rooms_loading")));
  EXPECT_EQ(loading->percetageText->text(), "37%");
  EXPECT_GT(CountNear(image, CentreOf(loading->percetageText->gameObject()), 60, 20, colours.darkText, 0.2f), 40)
      << "the percentage is written";
  EXPECT_GT(CountNear(image, CentreOf(loading->loadingPanel->gameObject()), 300, 40, colours.popup, 0.05f), 2000);
}

}  // namespace
