#pragma once

#include <string>

#include "data/RRenData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/rooms/RoomSOS.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class RomesCollectionScreen;

// One room's card on the rooms map: finished, in progress with its bar, or locked and grey.
class RoomMapItem : public engine::Component {
 public:
  enum class CardState { None, Completed, Progress, Locked };
  static constexpr double kUnlockEffectDelay = 0.5;

  RoomSOS sos;
  engine::Ref<RomesCollectionScreen> roomsCollection;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Image> roomImage;
  engine::Ref<engine::GameObject> locked, completed;
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::GameObject> UnlockEffect;
  engine::Ref<engine::GameObject> enterButton;  // shown on the room being renovated
  engine::Ref<engine::GameObject> viewButton;   // shown on a finished room
  bool isThemed = false;
  bool mainUI = false;

  // What a card shows for the record as it is (a room before the current one left unfinished
  // shows neither badge nor bar).
  static CardState StateOf(const Game::Scripts::Data::RRenData& data, const RoomSOS& room, bool themed);
  void LoadRoomUI(bool unlockNow);
  CardState state() const { return state_; }
  void EnterRoom();
  // Looks at the card's room without renovating it.
  void ViewRoom();
  void OpenEffect();

 private:
  CardState state_ = CardState::None;
};
