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
class Button;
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

  // The two floating jump buttons: shown while a touch has the list far from an end, faded out
  // 1.8 s after the touch ends.
  static constexpr float kJumpButtonReach = 250;
  static constexpr float kJumpButtonsLinger = 1.8f;
  static constexpr float kJumpButtonsFade = 1.0f;
  static constexpr float kSnapSeconds = 0.5f;
  engine::Ref<engine::GameObject> comingSoonPanel;
  engine::Ref<engine::GameObject> topSnapButton, bottomSnapButton;
  engine::Ref<engine::RectTransform> topMostPoint, bottomMostPoint;
  float hideButtonsTimer = 0;
  engine::Ref<engine::Button> topBtnComponent, bottomBtnComponent;
  engine::Ref<engine::Text> topBtnText, bottomBtnText;

  // Scrolls so that `target` (a row of the list) lands on the view's centre.
  void SnapTo(engine::RectTransform* target, bool smooth);
  void SnapToTop();
  void SnapToBottom();
  // How far a row of the list sits above the view's centre.
  float DistanceFromCentre(const engine::RectTransform* item) const;

  // The card the list rests on: the current room's, or room 29's from the last room on.
  static int ScrollTarget(int currentRoom, int maxRooms);
  // "03d 04h", "02h 15m", "45m 07s".
  static std::string CountdownText(engine::TimeSpan remaining);
  void ScrollToItem();
  // The content's vertical position that puts card `index` on the view's origin.
  float ScrollPositionFor(int index) const;
  void LoadRoom();
  void ShowAllRooms();
#ifdef ORBILUNE_DEBUG_BUILD
  // Developer tool: rooms 1..n finished, room n current at group 1, the menu loaded again.
  void CheatSkipRooms(const std::string& field);
#endif

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::RectTransform* TopTarget() const;
  void ShowJumpButton(engine::GameObject* button, engine::Button* picture, engine::Text* text, bool show);
  void FadeJumpButtons();
  bool fading_ = false;
  engine::Routine Countdown();
  bool InThemePeriod() const;
};
