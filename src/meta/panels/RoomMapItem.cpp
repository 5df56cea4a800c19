/*
 * Draws a room's card from the saved record and carries out its buttons. StateOf reduces the
 * record to one state, and LoadRoomUI turns that state into badge, bar, buttons and picture
 * colour. Entering and viewing are passed on to the rooms list, the renovation screen and the room
 * loader. The card's sos and isThemed must be set before it is drawn.
 */
#include "meta/panels/RoomMapItem.h"

#include "core/Localization.h"
#include "core/UtilsVibrate.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "meta/panels/NewRRScreen.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/panels/RoomLoader.h"
#include "meta/rooms/RoomProgress.h"

using Game::Scripts::Data::RoomData;
using Game::Scripts::Data::RRenData;

namespace {

const engine::Color kGrey{0.45f, 0.45f, 0.45f, 1};

}  // namespace

// The order of the tests matters: a finished room stays Completed even if it is current, and a
// themed room in the theme period is in Progress before its number can lock it. With CurrentRoom
// 5, unfinished main room 5 gives Progress, 6 Locked and 4 None.
RoomMapItem::CardState RoomMapItem::StateOf(const RRenData& data, const RoomSOS& room, bool themed) {
  const auto& list = themed ? data.ThemedRooms_2 : data.Rooms;
  const size_t index = static_cast<size_t>(room.RoomId - 1);
  if (room.RoomId < 1 || index >= list.size()) return CardState::None;
  if (list[index].Completed) return CardState::Completed;
  if (data.CurrentRoom == room.RoomId || (themed && data.IsInThemePeriod())) return CardState::Progress;
  if (data.CurrentRoom < room.RoomId) return CardState::Locked;
  return CardState::None;
}

void RoomMapItem::LoadRoomUI(bool unlockNow) {
  if (isThemed && !mainUI) return;
  const RRenData* data = DataManager::Get<RRenData>();
  if (!data) return;
  if (titleText) titleText->SetText(Localization::GetTranslation(sos.roomName));
  if (roomImage) {
    roomImage->SetSprite(sos.uiSprite);
    // Undoes the grey of an earlier locked state when the card is drawn again.
    roomImage->SetColor(engine::Color::White());
  }
  for (const auto& part : {completed, locked}) {
    if (part) part->SetActive(false);
  }
  state_ = StateOf(*data, sos, isThemed);
  // The bar with its back and its count.
  if (engine::GameObject* bar = progressBar ? progressBar->transform().parent()->gameObject() : nullptr) {
    bar->SetActive(state_ == CardState::Progress);
  }
  if (enterButton) enterButton->SetActive(state_ == CardState::Progress);
  if (viewButton) viewButton->SetActive(state_ == CardState::Completed);
  switch (state_) {
    case CardState::Completed:
      if (completed) completed->SetActive(true);
      break;
    case CardState::Progress: {
      // The index needs no check here, since StateOf gives Progress only for a room inside the
      // list.
      const double fraction = isThemed ? RoomProgress::ThemedFraction(*data)
                                       : RoomProgress::RoomFraction(data->Rooms[static_cast<size_t>(sos.RoomId - 1)], sos.Tasks);
      if (progressBar) progressBar->SetFillAmount(static_cast<float>(fraction));
      if (progressText) progressText->SetText(RoomProgress::PercentText(fraction));
      break;
    }
    case CardState::Locked:
      if (locked) locked->SetActive(true);
      if (roomImage) roomImage->SetColor(kGrey);
      break;
    case CardState::None: break;
  }
  if (unlockNow) engine::Scheduler::After(kUnlockEffectDelay, [this] { OpenEffect(); }, this);
}

// LoadRoom is given no room number, so the card doesn't choose the room; the enter button shows
// only in the Progress state.
void RoomMapItem::EnterRoom() {
  if (UnlockEffect) UnlockEffect->SetActive(false);
  if (roomsCollection) roomsCollection->LoadRoom();
  if (NewRRScreen* screen = NewRRScreen::Instance()) {
    screen->UpdateInfo();
    screen->SwitchHomeUI(true);
  }
}

void RoomMapItem::ViewRoom() {
  NewRRScreen* screen = NewRRScreen::Instance();
  if (!screen || !screen->roomLoader) return;
  // View mode is entered before the loader swaps the rooms, and neither happens without a loader.
  screen->EnterViewMode();
  screen->roomLoader->LoadViewRoom(sos.RoomId, isThemed);
}

void RoomMapItem::OpenEffect() {
  UtilsVibrate::Vibrate(HapticTypes::Success);
  if (UnlockEffect) UnlockEffect->SetActive(true);
}
