#pragma once

#include <functional>
#include <vector>

#include "core/SingletonMB.h"
#include "data/RRenData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "level/GameStateManager.h"
#include "level/LevelPass.h"
#include "menu/MenuEvents.h"
#include "meta/rooms/RoomSOS.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Image;
class Text;
}  // namespace engine
class CustomizationPanal;
class PurchaseTaskButton;
class RRTask;
class RewardLayer;
class RoomFinishPanel;
class RoomLoader;

// The renovation page of the menu: the room being renovated, the paint a won level brought, the
// task shop that buys the room group by group, the finished room's chest and celebration, and
// the rooms button that moves on to the next room.
//
// A finished room pays its chest (200 coins) once: the coins are credited with the marks "chest
// paid for room N" and "experience owed for room N" in one journal write. The 200 experience
// points follow at the end of the celebration, or at the next start when a run ended inside it.
class NewRRScreen : public SingletonMB<NewRRScreen> {
 public:
  // The level flow's marks of a won level and of its doubled paint.
  static constexpr const char* kGivePaint = GameStateManager::kGivePaint;
  static constexpr const char* k2xPaints = LevelPass::k2xPaints;
  static constexpr const char* kChestPaidRoom = "RRen_RoomChestPaid";
  static constexpr const char* kExperienceOwedRoom = "RRen_RoomXPOwed";
  static constexpr int kRoomCoins = 200;
  static constexpr int kRoomExperience = 200;
  static constexpr float kMinimumShownProgress = 0.15f;
  static constexpr int kGroupsWrapAfter = 5;
  // Locks of the shop's buy buttons.
  static constexpr float kCelebrationLock = 1.0f;
  static constexpr float kNewGroupLock = 0.7f;
  // Steps of a purchase, of a bought button's removal and of the room's celebration.
  static constexpr double kPayStep = 0.5;
  static constexpr double kCloseStep = 0.5;
  static constexpr double kLookStep = 1.5;
  static constexpr double kTickStep = 0.6;
  static constexpr double kShrinkStep = 0.3;
  static constexpr double kSlideStep = 0.51;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr double kCelebrationFirst = 2.0;
  static constexpr double kCelebrationSecond = 3.5;
  static constexpr double kFinishPanelLeaves = 1.5;
  static constexpr double kReplayStep = 5.0;
  static constexpr double kLeagueEntryDelay = 0.2;
  static constexpr double kStartUpFirst = 0.25, kStartUpSecond = 1.0, kStartUpThird = 0.2;
  static constexpr int kTaskFlightSpeed = 1000;
  static constexpr int kPaintFlightSpeed = 1400;

  engine::Ref<RoomLoader> roomLoader;
  engine::Ref<engine::GameObject> roomShopPanal, tasksWindow, noPaintWindow, paintContainer, noInternetPanel;
  engine::Ref<engine::Text> title, paintCount;
  std::vector<engine::Ref<PurchaseTaskButton>> buyTasksButtons;
  engine::Ref<engine::Image> outerProgresBar, innerProgresBar;
  engine::Ref<engine::Text> outerProgresBarText, innerProgresBarText, outerRoomName;
  engine::Ref<engine::GameObject> normalOuterButton, newRoomOuterButton, treausreRoomOuterButton;
  engine::Ref<engine::GameObject> newTaskAvailableNotification, paintEffect, chest, particalDestination, taskPartical;
  engine::Ref<engine::GameObject> roomFinishWinScreen;  // template of the celebration, cloned per room
  engine::Ref<RoomFinishPanel> finishPanel;             // the celebration showing
  engine::Ref<CustomizationPanal> customizationPanal;
  int lastEnabledButtonIndex = -1;
  Game::Scripts::Data::RRenData* rrendata = nullptr;
  float pressDelay = 0;

  // Entering the champions league after the last room (the league sets it).
  static inline std::function<void()> enterLeague;
  engine::Ref<RewardLayer> chestLayer;  // the finished room's chest while it shows

  // The menu's row: the page's parts under the Rooms page and the screen's component.
  static void BuildInMenu(const MenuEvents::Places& places);
  // The saga bot's way past the screen: closes the picker or the task shop when one shows.
  static bool DismissForBot();

  void GiveLevelWinPaint();
  void GivePaintAnimation(bool paint2X);
  void UpdatePaintCount();
  void UpdateInfo();
  void UpdaterogressBars();
  void UpdateCanBuyRoomItemNotification();
  void UpdateRoomsButton();
  void OnClickRoomsButton();
  void FinishRoom();
  void SwitchHomeUI(bool flag);
  // The home bars: the top bar up and the navigation bar down by 500 (0.5 s, ease in back), and
  // back (ease out back). Measured from their resting places, so two hides in a row do not move
  // a bar twice.
  static constexpr float kBarTravel = 500;
  static constexpr float kBarSeconds = 0.5f;
  engine::Ref<engine::RectTransform> topBar, navBar;
  float topBarPos = 0, navBarPos = 0;
  void ShowUIBars();
  void HideUIBars();
  void ResetUIBars();
  bool homeUIShown() const { return homeUIShown_; }
  // Both progress bars' value and text.
  float progressValue() const;

  // --- the task shop ---
  void SwitchPurchaseWindow(bool flag);
  void UpdateRoomShopPanal(bool newGroup);
  void BuyTask(RRTask* task);
  void ShowNoPaintWindow();
  void FlyEffect(RRTask* task);
  bool isRoomCompleted() const;
  bool celebrating() const { return celebrating_; }

  // --- view mode: another room looked at from the map ---
  engine::Ref<engine::GameObject> exitViewButton;
  void EnterViewMode();
  void ExitViewMode();
  bool viewMode() const { return viewMode_; }

  // --- themed rooms: arrows between them while themed mode runs ---
  engine::Ref<engine::GameObject> themedPrevArrow, themedNextArrow;
  void UpdateThemedArrows();
  void OnClickThemedArrow(int step);

  // --- the edit window: restyling the bought tasks of the room on stage ---
  static constexpr float kEditWindowLock = 0.75f;
  static constexpr float kEditButtonsFade = 0.7f;
  static constexpr float kEditCloseFrom = 175, kEditCloseSlide = 200;
  static constexpr float kEditCloseSeconds = 0.5f, kEditCloseDelay = 0.25f;
  engine::Ref<engine::GameObject> editButton, editWindw, editControl;
  engine::Ref<engine::CanvasGroup> editButtonsContainer;
  engine::Ref<engine::GameObject> closeButtonInsideCustomizaionPanal;
  engine::Ref<engine::RectTransform> closeButtonInsideEditWindow;
  float editWindowSwitchDelayTimer = 0;
  std::vector<engine::Ref<RRTask>> editTargets;  // the tasks with an edit button, in list order
  // Opens only with RRenConfigs.EditRooms on, outside the league, with no other room viewed, a
  // room on stage that is not single-choice, no lock running and one of its first two tasks
  // bought; false when it did not open.
  bool OpenEditRoomWindow();
  void CloseEditWindow();
  void GoBackEditRoom();
  void SwitchEditRoomWindow();
  bool editWindowShown() const;
  void EditTask(RRTask* task);
#ifdef ORBILUNE_DEBUG_BUILD
  // Developer tool: the room record back to a fresh start.
  void ResetSaveData();
#endif
  // Where an edit button stands in its container for a task seen at viewport point (vx, vy).
  static engine::Vector2 EditButtonPosition(engine::Vector2 viewport, engine::Vector2 container);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine StartUp();
  engine::Routine BuyTaskCo(engine::Ref<RRTask> task);
  engine::Routine RemoveFinishedTask(int buttonIndex);
  engine::Routine DelayedNextRoomActivation(double firstDelay, double secondDelay);
  void EnableTaskButton(RRTask* task, bool newGroup, bool freshCompleted);
  void ShowRoomChest();
  // The edit buttons' container fading in.
  void ShowEditButtons();
  void RecordBarsFromMenu();
  void LayOutSlots();
  void ChestCollected();
  // Pays the experience a finished room still owes (once; nothing with the leagues off).
  void PayOwedExperience();
  // The room the shop buys: the themed room in themed mode, else the current main room.
  bool Themed() const;
  int ShopRoom() const;
  Game::Scripts::Data::RoomData* CurrentRoomEntry() const;
  const RoomSOS* CurrentRoomDef() const;
  int& Group();
  int& ViewedGroup();
  // The room as the chest's marks name it: themed rooms negated.
  int MarkRoom() const;
  void Save();

  int chestEntry_ = 0;
  bool homeUIShown_ = true;
  bool viewMode_ = false;
  bool barsRecorded_ = false;
  std::vector<float> slotHeights_;  // each shop button's place, top first
  bool celebrating_ = false;
  bool paintFlying_ = false;
};
