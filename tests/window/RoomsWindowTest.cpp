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
#include "meta/panels/NewRRScreen.h"
#include "meta/panels/PurchaseTaskButton.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/panels/RoomMapItem.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomProgress.h"

using namespace engine;

namespace {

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
    RoomProgress::SyncSavedLists(rooms, catalogue.rooms, catalogue.themedRoom);
    rooms.CurrentRoom = 3;
    rooms.CurrentGroup = rooms.CurrentViewedGroup = 1;
    rooms.Paint = 300;
    rooms.Rooms[0].Completed = rooms.Rooms[1].Completed = true;
    for (int i = 0; i < 5; ++i) rooms.Rooms[2].Tasks[static_cast<size_t>(i)].Option = 1;
    rooms.CurrentGroup = rooms.CurrentViewedGroup = 3;
    rooms.Save();
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  void ClickAt(Vector2 point) {
    ClickThroughInput(point, [this](int frames) { Step(frames); });
  }
  static Vector2 CentreOf(GameObject* go) {
    Rect r = RectTransform::Of(go)->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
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
  EXPECT_EQ(current->progressText->text(), "41%");
  Vector2 card = CentreOf(current->gameObject());
  EXPECT_TRUE(Inside(card, map->scroll->gameObject())) << "the list rests on the current room";
  EXPECT_GT(CountNear(image, card, 80, 20, colours.block, 0.05f), 400);
  EXPECT_TRUE(map->rooms[3]->locked->activeSelf());

  ClickAt(button);
  StepSeconds(1.2);
  ASSERT_TRUE(screen->roomShopPanal->activeSelf());
  image = window.ReadPixels();
  ASSERT_TRUE(window.Screenshot(MenuShotPath("rooms_task_shop")));
  int shown = 0;
  for (const auto& slot : screen->buyTasksButtons) {
    if (!slot->gameObject()->activeSelf()) continue;
    ++shown;
    Vector2 buy = CentreOf(slot->purchaseBtn->gameObject());
    EXPECT_TRUE(Inside(buy, screen->roomShopPanal.Get())) << "the buy button inside the panel";
    EXPECT_GT(CountNear(image, buy, 30, 10, colours.play, 0.05f), 200);
    EXPECT_EQ(slot->purchaseCostText->text(), "160");
  }
  EXPECT_EQ(shown, 3) << "group 3 of room 3";
  EXPECT_EQ(screen->title->text(), "Kitchen");
  EXPECT_GT(CountNear(image, CentreOf(screen->title->gameObject()), 100, 12, colours.darkText, 0.2f), 40)
      << "the room's name is written";
}

}  // namespace
