#pragma once

#include "events/competitive/LeaguesManager.h"

#include <functional>
#include <vector>

#include "data/DataManager.h"
#include "data/PlayerData.h"
#include "data/RRenData.h"
#include "engine/present/ui/Button.h"
#include "engine/storage/Prefs.h"
#include "menu/MenuEvents.h"
#include "menu/MenuFixture.h"
#include "menu/MenuSequence.h"
#include "meta/panels/CustomizationPanal.h"
#include "meta/panels/NewRRScreen.h"
#include "meta/panels/PurchaseTaskButton.h"
#include "meta/panels/RoomLoader.h"
#include "meta/rooms/RRRoom.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomProgress.h"

// The menu with the renovation page as its only row.
class RoomsMenuFixture : public MenuFixture {
 protected:
  static inline const std::vector<MenuEvents::Row> kRows = {
      {"NewRRScreen", &NewRRScreen::BuildInMenu, &NewRRScreen::DismissForBot}};

  void SetUp() override {
    MenuFixture::SetUp();
    MenuEvents::SetTable(kRows);
  }
  void OpenRooms() {
    MenuEvents::SetTable(kRows);
    OpenMenu();
    Step(2);
    ASSERT_NE(Screen(), nullptr);
  }
  // Restarted on the same disk (a kill leaves the disk as the last write left it); `configure`
  // sets the remote configuration the new run starts with.
  void Reopen(const std::function<void()>& configure = {}) {
    engine::Prefs::Save();
    Restart();
    StartServices();
    if (configure) configure();
    OpenRooms();
  }
  static NewRRScreen* Screen() { return NewRRScreen::Instance(); }
  static Game::Scripts::Data::RRenData& Record() { return *DataManager::Get<Game::Scripts::Data::RRenData>(); }
  // All the experience earned: the levels reached and the points into the current one.
  static int Experience() {
    const auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
    return LeaguesManager::GetTotalExperienceByLevel(player->ExperienceLevel - 1) + player->ExperiencePoints;
  }
  // The record as an earlier run left it: synced lists, `paint`, room `room` at `group`.
  void StoreRooms(int room, int group, int paint, int bought = 0) {
    auto& data = Record();
    data.CurrentRoom = room;
    data.CurrentGroup = data.CurrentViewedGroup = group;
    data.Paint = paint;
    const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
    RoomProgress::SyncSavedLists(data, catalogue.rooms, catalogue.themedRoom);
    for (int i = 0; i < bought; ++i) data.Rooms[static_cast<size_t>(room - 1)].Tasks[static_cast<size_t>(i)].Option = 1;
    for (int r = 1; r < room; ++r) data.Rooms[static_cast<size_t>(r - 1)].Completed = true;
    data.Save();
  }
  static std::vector<PurchaseTaskButton*> ShownSlots() {
    std::vector<PurchaseTaskButton*> shown;
    for (const auto& slot : Screen()->buyTasksButtons) {
      if (slot && slot->gameObject()->activeSelf()) shown.push_back(slot.Get());
    }
    return shown;
  }
  static void Press(PurchaseTaskButton* slot) { slot->purchaseBtn->Click(); }
  static bool ShopShown() { return Screen()->roomShopPanal->activeSelf(); }
  static bool PickerShown() { return Screen()->customizationPanal->shown(); }
};
