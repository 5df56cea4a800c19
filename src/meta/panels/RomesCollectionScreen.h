#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "data/RRenData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class RoomLoader;
class RoomMapItem;

// The rooms map: a card per room in a vertical list, the themed section during a theme period
// with its countdown. Each time it is enabled it brings the saved lists in line with the
// catalogue, draws the cards, rests the list on the current room and puts that room on stage.
class RomesCollectionScreen : public SingletonMB<RomesCollectionScreen> {
 public:
  static constexpr double kScrollDelay = 0.2;
  static constexpr float kThemedShift = 350;  // the themed section pushes the list down
  static constexpr float kCardStep = 200;

  Game::Scripts::Data::RRenData* ReData = nullptr;
  std::vector<engine::Ref<RoomMapItem>> rooms;
  std::vector<engine::Ref<RoomMapItem>> themedRoom;
  engine::Ref<RoomLoader> roomLoader;
  engine::Ref<engine::RectTransform> Content;
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::GameObject> ThemUI;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::GameObject> morePaintInComingSoon, treasureRoomPanel;
  engine::DateTime StartDate, EndDate;

  // The card the list rests on: the current room's, or room 29's from the last room on.
  static int ScrollTarget(int currentRoom, int maxRooms);
  // "03d 04h", "02h 15m", "45m 07s".
  static std::string CountdownText(engine::TimeSpan remaining);
  void ScrollToItem();
  // The content's vertical position that puts card `index` on the view's origin.
  float ScrollPositionFor(int index) const;
  void LoadRoom();
  void ShowAllRooms();

 protected:
  void OnEnable() override;

 private:
  engine::Routine Countdown();
  bool InThemePeriod() const;
};
