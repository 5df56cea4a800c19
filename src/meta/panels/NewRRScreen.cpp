/*
 * Runs the renovation page: it pays the paint won in levels, sells a room's tasks group by group,
 * lets bought tasks be restyled and celebrates a finished room. BuildInMenu makes the widgets and
 * wires their presses; Start aligns the saved record with the catalogue and loads the current
 * room. A purchase goes from BuyTask through BuyTaskCo and FlyEffect, and the shop panel then
 * moves the group on or calls FinishRoom. Progress lives in the shared record rrendata, and the
 * long sequences are coroutines, so the place of each Save decides what survives a stop.
 */
#include "meta/panels/NewRRScreen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/CollectionRewardType.h"
#include "data/EconomyManager.h"
#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "menu/UtilsTween.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/physics/Camera.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/RectMask2D.h"
#include "engine/present/ui/ScrollRect.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/UiTweens.h"
#include "engine/present/tween/Tweens.h"
#include "engine/storage/Prefs.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "menu/RewardLayer.h"
#include "menu/RewardSystem.h"
#include "menu/TopBar.h"
#include "meta/panels/CameraSizeToScreenAspectView.h"
#include "meta/panels/CustomizationPanal.h"
#include "meta/panels/EditButton.h"
#include "meta/panels/PaintSwap.h"
#include "meta/panels/PurchaseTaskButton.h"
#include "meta/panels/RomesCollectionScreen.h"
#include "meta/panels/RoomFinishPanel.h"
#include "meta/panels/LoadingAssetsUI.h"
#include "meta/panels/RemoteAssetsManager.h"
#include "meta/panels/RoomMapItem.h"
#include "meta/panels/SkipItShop.h"
#include "meta/panels/SwipeManager.h"
#include "shop/ShopManagement.h"
#include "shop/ShopScreen.h"
#include "meta/panels/RoomLoader.h"
#include "meta/rooms/RRRoom.h"
#include "meta/rooms/RRTask.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomProgress.h"

using engine::Prefs;
using Game::Scripts::Data::RoomData;
using Game::Scripts::Data::RRenData;
using Game::Scripts::Data::TaskData;

namespace {

// Zero stands for no room: room numbers start at 1 and themed rooms are marked with negative
// numbers, so a missing key matches no real room.
int PrefRoom(const char* key) { return Prefs::GetInt(key, 0); }

}  // namespace

void NewRRScreen::Awake() {
  SingletonMB<NewRRScreen>::Awake();
  rrendata = DataManager::Get<RRenData>();
}

// Remembers where the shop's slots were laid out before they are moved, because LayOutSlots and
// RemoveFinishedTask later place the buttons by these heights. Without a room record it stops
// there: no room is loaded and the start-up coroutine doesn't run.
void NewRRScreen::Start() {
  for (const auto& slot : buyTasksButtons) {
    if (slot) slotHeights_.push_back(engine::RectTransform::Of(slot->gameObject())->anchoredPosition().y);
  }
  if (!rrendata) {
    engine::Log::Error("[Rooms] no room record; the renovation page stays empty");
    return;
  }
  // The saved lists follow the catalogue before any room is on stage.
  const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
  RoomProgress::SyncSavedLists(*rrendata, catalogue.rooms, catalogue.themedRoom);
  ABTestManager::ApplyThemedPeriod();
  if (roomLoader) roomLoader->LoadCurrentRoom();
  // This looks up the owed room in the saved lists, so it comes after their sync. It pays
  // experience left over when an earlier run stopped during a celebration.
  PayOwedExperience();
  StartCoroutine(StartUp());
}

// The level's paint is granted ahead of the first wait, so the grant doesn't depend on the
// coroutine living through the delays. The bars' resting heights are read last; until
// barsRecorded_ is set, ShowUIBars and HideUIBars take them from the menu.
engine::Routine NewRRScreen::StartUp() {
  GiveLevelWinPaint();
  co_await engine::WaitForSeconds{kStartUpFirst};
  UpdateRoomsButton();
  co_await engine::WaitForSeconds{kStartUpSecond + kStartUpThird};
  // Where the bars rest once the menu has settled.
  if (topBar) topBarPos = topBar->anchoredPosition().y;
  if (navBar) navBarPos = navBar->anchoredPosition().y;
  barsRecorded_ = true;
}

// Both timers run down by frame time and can end a little below zero, so a check on them must
// compare with > 0, as the edit window's does.
void NewRRScreen::Update() {
  if (pressDelay > 0) pressDelay -= engine::Time::deltaTime();
  if (editWindowSwitchDelayTimer > 0) editWindowSwitchDelayTimer -= engine::Time::deltaTime();
}

// Opens the restyle window and returns true, or returns false and changes nothing when editing is
// off, the player is in the league, another room is being viewed, the room is single-choice or the
// switch lock still runs. For each bought task it places a clone of editButton over the spot where
// the room camera sees the task; then the home UI leaves and the buttons fade in.
bool NewRRScreen::OpenEditRoomWindow() {
  RRRoom* room = roomLoader ? roomLoader->currentRoomData.Get() : nullptr;
  const RoomData* entry = CurrentRoomEntry();
  if (!ABTestManager::RRenConfigs.EditRooms || rrendata->inLeague || (roomLoader && roomLoader->viewedRoom) || !entry ||
      !room || room->singleChoice || editWindowSwitchDelayTimer > 0) {
    return false;
  }
  // One of the first two saved tasks must be bought; min keeps the range inside a shorter list. An
  // Option of -1 means not bought, while 0 already counts as bought.
  const bool started = std::any_of(entry->Tasks.begin(), entry->Tasks.begin() + std::min<long>(2, static_cast<long>(entry->Tasks.size())),
                                   [](const TaskData& t) { return t.Option != -1; });
  if (!started) return false;
  // The lock is taken once the window is certain to open, so a refused press doesn't hold up the
  // next one. CloseEditWindow tests the same timer, so the window can't be closed within
  // kEditWindowLock of opening either.
  editWindowSwitchDelayTimer = kEditWindowLock;
  editTargets.clear();
  engine::RectTransform* container = editButtonsContainer ? engine::RectTransform::Of(editButtonsContainer->gameObject()) : nullptr;
  const engine::Camera* camera = roomLoader ? roomLoader->roomCamera.Get() : nullptr;
  for (const auto& task : room->tasks) {
    const TaskData* saved = task ? task->taskData() : nullptr;
    if (!saved || saved->Option == -1) continue;
    // The task is listed even when no button can be made for it, so editTargets follows the bought
    // tasks and not the widgets.
    editTargets.push_back(task);
    if (!editButton || !container) continue;
    engine::GameObject* made = engine::Objects::Clone(editButton.Get(), container->gameObject());
    made->SetActive(true);
    engine::Ref<EditButton> button = made->GetComponent<EditButton>();
    button->targetTask = task;
    // The listener holds a Ref and tests it, because CloseEditWindow destroys the clones.
    made->GetComponent<engine::Button>()->onClick.AddListener([button] {
      if (button) button->OnClickEdit();
    });
    // The pivot goes from the task's local space to the world, then to the camera's viewport, then
    // to the container. Without a camera 0.5, 0.5 is used, which puts the button at the
    // container's centre.
    const engine::Vector3 world = task->transform().TransformPoint(task->GetPivot());
    const engine::Vector3 seen = camera ? camera->WorldToViewportPoint(world) : engine::Vector3{0.5f, 0.5f, 0};
    engine::RectTransform::Of(made)->SetAnchoredPosition(EditButtonPosition({seen.x, seen.y}, {container->rect().width, container->rect().height}));
  }
  SwitchHomeUI(false);
  if (editWindw) editWindw->SetActive(true);
  ShowEditButtons();
  if (closeButtonInsideCustomizaionPanal) closeButtonInsideCustomizaionPanal->SetActive(true);
  if (closeButtonInsideEditWindow) {
    const engine::Vector2 at = closeButtonInsideEditWindow->anchoredPosition();
    // The button is put back at its start first, so a second opening slides it in again instead of
    // starting from where the last one left it.
    closeButtonInsideEditWindow->SetAnchoredPosition({kEditCloseFrom, at.y});
    engine::UiTweens::AnchorPos(*closeButtonInsideEditWindow, {kEditCloseFrom - kEditCloseSlide, at.y}, kEditCloseSeconds)
        ->SetDelay(kEditCloseDelay)
        ->SetEase(engine::Ease::OutQuad);
  }
  return true;
}

// Restarts the fade from alpha 0, both when the window opens and when the player comes back from
// the picker. The closure keeps its own Ref, because the group may be gone before the fade has
// ended.
void NewRRScreen::ShowEditButtons() {
  if (!editButtonsContainer) return;
  editButtonsContainer->gameObject()->SetActive(true);
  editButtonsContainer->SetAlpha(0);
  engine::Ref<engine::CanvasGroup> group = editButtonsContainer;
  engine::Tweens::Float(0, 1, kEditButtonsFade, [group](float alpha) {
    if (group) group->SetAlpha(alpha);
  })->SetTarget(group.Get());
}

// Viewport values run from 0 to 1 from the bottom left, while the anchored position is measured
// from the container's centre, so half the size is taken off. In a container of 1080 by 1600 the
// viewport point 0.75, 0.25 gives 810 - 540 = 270 and 400 - 800 = -400.
engine::Vector2 NewRRScreen::EditButtonPosition(engine::Vector2 viewport, engine::Vector2 container) {
  return {viewport.x * container.x - container.x / 2, viewport.y * container.y - container.y / 2};
}

bool NewRRScreen::editWindowShown() const { return editWindw && editWindw->activeSelf(); }

void NewRRScreen::SwitchEditRoomWindow() {
  if (editWindowShown()) {
    GoBackEditRoom();
  } else {
    OpenEditRoomWindow();
  }
}

// Passing false hides the picker's finish button, so a restyle doesn't fly the effect that ends a
// purchase. The edit buttons are hidden and not destroyed, since GoBackEditRoom shows them again.
void NewRRScreen::EditTask(RRTask* task) {
  if (!customizationPanal || !task) return;
  customizationPanal->InitlaizePanel(task, false);
  if (editButtonsContainer) editButtonsContainer->gameObject()->SetActive(false);
}

// Goes back one level: with the picker open it closes just the picker and returns to the edit
// buttons, otherwise it closes the whole window, subject to the lock in CloseEditWindow.
void NewRRScreen::GoBackEditRoom() {
  if (!customizationPanal || !customizationPanal->shown()) {
    CloseEditWindow();
    return;
  }
  customizationPanal->CloseWindow();
  ShowEditButtons();
}

// Does nothing while the lock of the last switch runs, then starts it anew, so opening and closing
// can't follow each other faster than kEditWindowLock.
void NewRRScreen::CloseEditWindow() {
  if (editWindowSwitchDelayTimer > 0) return;
  editWindowSwitchDelayTimer = kEditWindowLock;
  SwitchHomeUI(true);
  if (closeButtonInsideCustomizaionPanal) closeButtonInsideCustomizaionPanal->SetActive(false);
  if (editWindw) editWindw->SetActive(false);
  if (customizationPanal) customizationPanal->CloseWindow();
  if (editButtonsContainer) {
    const auto& buttons = editButtonsContainer->transform().children();
    // Counting down means that a child leaving the list doesn't shift those still to be visited.
    // The test i-- > 0 ends the unsigned count at zero before it can wrap.
    for (size_t i = buttons.size(); i-- > 0;) engine::Objects::Destroy(buttons[i]->gameObject());
  }
  editTargets.clear();
}

#ifdef ORBILUNE_DEBUG_BUILD
void NewRRScreen::ResetSaveData() {
  if (rrendata) rrendata->ResetRoomData();
}
#endif

void NewRRScreen::Save() {
  if (rrendata) rrendata->Save();
}

bool NewRRScreen::Themed() const { return rrendata && rrendata->IsInThemedMode(); }

// The 1-based number of the room being renovated. Without a record it is 0, which CurrentRoomEntry
// turns into null.
int NewRRScreen::ShopRoom() const {
  if (!rrendata) return 0;
  return Themed() ? rrendata->currentThemedRoom_2 : rrendata->CurrentRoom;
}

// Picks the themed or the main list by the mode and turns the 1-based number into an index: room 3
// is list[2]. A number below 1 or past the end gives null, so callers must test the result. The
// pointer leads into the record's own list: changes through it are what Save keeps, and it must
// not be held across a change to that list.
RoomData* NewRRScreen::CurrentRoomEntry() const {
  if (!rrendata) return nullptr;
  auto& list = Themed() ? rrendata->ThemedRooms_2 : rrendata->Rooms;
  const int room = ShopRoom();
  if (room < 1 || static_cast<size_t>(room) > list.size()) return nullptr;
  return &list[static_cast<size_t>(room - 1)];
}

// Uses the same mode and number as CurrentRoomEntry, so the title and the last group belong to the
// room whose saved tasks are shown.
const RoomSOS* NewRRScreen::CurrentRoomDef() const {
  const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
  return Themed() ? catalogue.Themed(ShopRoom()) : catalogue.Main(ShopRoom());
}

// The themed room has one group counter: it is both the group bought and the group shown.
int& NewRRScreen::Group() { return Themed() ? rrendata->CurrentThemedGroup_2 : rrendata->CurrentGroup; }
// Being a reference, it lets callers assign straight into the record; a Save is still needed to
// keep the change. rrendata must be set before this is called.
int& NewRRScreen::ViewedGroup() { return Themed() ? rrendata->CurrentThemedGroup_2 : rrendata->CurrentViewedGroup; }
// Main and themed rooms use the same numbers, so the sign keeps their marks apart: main room 2 is
// marked 2, themed room 2 is marked -2. PayOwedExperience turns this back.
int NewRRScreen::MarkRoom() const { return Themed() ? -ShopRoom() : ShopRoom(); }

// --- paint income ---

void NewRRScreen::GiveLevelWinPaint() {
  // kGivePaint at 1 means a won level is still to be paid. With another value the counter is
  // refreshed and nothing is granted.
  if (Prefs::GetInt(kGivePaint, 0) != 1) {
    UpdatePaintCount();
    return;
  }
  // Cleared first: a won level pays its paint once, whatever happens next.
  Prefs::SetInt(kGivePaint, 0);
  // This flag just decides whether the flying icon carries its x2 label. The amount added further
  // down is the plain PaintMultiplier either way.
  bool doubled = false;
  if (Prefs::GetInt(k2xPaints, 0) == 1) {
    Prefs::SetInt(k2xPaints, 0);
    doubled = true;
    // The level-won screen has already added the doubled half: the counter shows the balance
    // from before the level until the icon lands.
    if (TopBar* bar = TopBar::Instance(); bar && bar->PaintNavText) {
      // With a balance of 30 and a multiplier of 10 the counter reads 20 until the landing calls
      // UpdatePaintCount.
      bar->PaintNavText->SetText(std::to_string(rrendata->Paint - ABTestManager::RRenConfigs.PaintMultiplier));
    }
  } else {
    UpdatePaintCount();
  }
  Prefs::Save();
  const bool themedMode = rrendata->IsInThemedMode();
  const bool capped = rrendata->IsMaxRoomsUnlocked(false, false);
  // No paint is added once the rooms are capped, nor in the league unless themed mode is on. The
  // animation call below still runs in those cases, because a league win may earn a crown there.
  if (!capped && (themedMode || !rrendata->inLeague)) {
    if (EconomyManager* economy = EconomyManager::Instance()) {
      economy->SetPaints(1, 0, CurrencyUsed::Non, "", PlacementType::RoomRen, "", "", 0,
                         themedMode ? rrendata->ThemedPaint_2 : rrendata->Paint);
    }
    rrendata->AddPaint(ABTestManager::RRenConfigs.PaintMultiplier, false);
  }
  GivePaintAnimation(doubled);
}

// Grants the league's crown if one is due, then sends the reward icon to the top bar. The crown is
// added here and not in GiveLevelWinPaint, so leaving out this call would lose it. With no crown
// and the rooms capped there is nothing to show, and it leaves before it queues anything.
void NewRRScreen::GivePaintAnimation(bool paint2X) {
  bool crown = false;
  if (ABTestManager::RRenConfigs.ChampionsLeague && rrendata->inLeague && rrendata->IsEndLeagueActive()) {
    rrendata->AddCrowns(1);
    crown = true;
  }
  if (!crown && rrendata->IsMaxRoomsUnlocked(false, false)) return;
  engine::Ref<NewRRScreen> self = this;
  // In the menu queue this may run much later, so it holds a Ref to the screen and looks up the
  // icon and the counter only when it starts.
  auto fly = [self, paint2X] {
    if (!self) return;
    engine::GameObject* icon = self->paintEffect.Get();
    TopBar* bar = TopBar::Instance();
    engine::Transform* target = bar && bar->PaintNavText ? &bar->PaintNavText->transform() : nullptr;
    // The landing hides the icon, clears paintFlying_, gives back the place in the menu queue and
    // shows the real balance. Each way through the flight has to end here, or the queue would keep
    // its entry and OnClickRoomsButton would go on ignoring presses.
    auto land = [self, icon] {
      if (!self) return;
      UtilsVibrate::Vibrate(HapticTypes::LightImpact);
      if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayCollectItem(3);
      if (icon) icon->SetActive(false);
      self->paintFlying_ = false;
      if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequenceEff();
      self->UpdatePaintCount();
    };
    self->paintFlying_ = true;
    if (!icon || !target) {
      // With no icon or no counter to fly to, the landing still comes after a second, so the queue
      // is released just as after a real flight.
      engine::Scheduler::After(1.0, land, self.Get());
      return;
    }
    icon->transform().SetLocalPosition({0, 0, 0});
    icon->SetActive(true);
    if (engine::Transform* label = icon->transform().Find("Text")) label->gameObject()->SetActive(paint2X);
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayCollectItem(2);
    UtilsTween::MoveWithCurve(&icon->transform(), target, kPaintFlightSpeed, 1.0f, 10, 10, land);
  };
  if (MenuSequence* queue = MenuSequence::Instance()) {
    queue->AddSequenceEffFirst(engine::Callback<>::Closure(fly));
  } else {
    fly();
  }
}

// Shows the same balance that BuyTaskCo takes the price from, so the top bar and the shop agree.
void NewRRScreen::UpdatePaintCount() {
  if (!rrendata) return;
  TopBar* bar = TopBar::Instance();
  if (bar && bar->PaintNavText) bar->PaintNavText->SetText(std::to_string(RoomLoader::Balance(*rrendata)));
}

// --- the page ---

void NewRRScreen::UpdateInfo() {
  // This check also covers UpdaterogressBars, which reads the record without a test of its own.
  if (!rrendata) return;
  if (outerRoomName) {
    outerRoomName->SetText(Localization::GetTranslation("Room") + " " + std::to_string(rrendata->CurrentRoom));
  }
  UpdaterogressBars();
  UpdateCanBuyRoomItemNotification();
  UpdateThemedArrows();
  if (editControl) editControl->SetActive(ABTestManager::RRenConfigs.EditRooms && !rrendata->inLeague);
}

// The treasure room is hidden by a scale of zero, which leaves its object active; ExitViewMode
// brings it back with a scale of 1. viewMode_ lets that method undo this once.
void NewRRScreen::EnterViewMode() {
  viewMode_ = true;
  SwitchHomeUI(false);
  if (exitViewButton) exitViewButton->SetActive(true);
  if (roomLoader && roomLoader->treasureRoom) roomLoader->treasureRoom->transform().SetLocalScale({0, 0, 0});
}

// Outside view mode it does nothing, so a stray call can't slide the home UI in over another
// window.
void NewRRScreen::ExitViewMode() {
  if (!viewMode_) return;
  viewMode_ = false;
  if (roomLoader) roomLoader->HideViewedRoom();
  SwitchHomeUI(true);
  if (exitViewButton) exitViewButton->SetActive(false);
  if (roomLoader && roomLoader->treasureRoom) roomLoader->treasureRoom->transform().SetLocalScale({1, 1, 1});
}

// An arrow shows when there is a themed room on its side: -1 asks for the one before, +1 for the
// one after. The flag already includes the loader's presence, so the && guards the calls through
// it.
void NewRRScreen::UpdateThemedArrows() {
  const bool themed = Themed() && roomLoader;
  if (themedPrevArrow) themedPrevArrow->SetActive(themed && roomLoader->HasThemedNeighbour(-1));
  if (themedNextArrow) themedNextArrow->SetActive(themed && roomLoader->HasThemedNeighbour(+1));
}

void NewRRScreen::OnClickThemedArrow(int step) {
  if (!Themed() || !roomLoader) return;
  if (step < 0) {
    roomLoader->showPrevRoom();
  } else {
    roomLoader->showNextRoom();
  }
  // The arrows are worked out again after the move, since the room now on stage may have no
  // neighbour on one side.
  UpdateThemedArrows();
}

float NewRRScreen::progressValue() const { return outerProgresBar ? outerProgresBar->fillAmount() : 0; }

// Fills both bars and both labels from one count. Themed mode counts the themed rooms together,
// otherwise the current room is counted alone, and with no entry for it the page shows 12/12.
void NewRRScreen::UpdaterogressBars() {
  int done = 0;
  int total = 0;
  auto count = [&](const RoomData& room) {
    for (const TaskData& task : room.Tasks) {
      ++total;
      if (task.Option != -1) ++done;
    }
  };
  if (rrendata->IsInThemedMode()) {
    // Starting below zero leaves one entry per room out of the total: three rooms of 13 saved
    // tasks give 39 - 3 = 36. The main room below starts at -1 for the same reason, so 13 entries
    // show as 12.
    total = -RoomCatalogue::kThemedRooms;
    for (const RoomData& room : rrendata->ThemedRooms_2) count(room);
  } else if (const RoomData* room = CurrentRoomEntry()) {
    total = -1;
    count(*room);
  } else {
    done = total = 12;
  }
  float value = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
  // Small progress is raised to kMinimumShownProgress so that it can be seen on the bar, while
  // zero stays empty. The label keeps the real count.
  if (value > 0 && value < kMinimumShownProgress) value = kMinimumShownProgress;
  const std::string text = std::to_string(done) + "/" + std::to_string(total);
  for (const auto& bar : {outerProgresBar, innerProgresBar}) {
    if (bar) bar->SetFillAmount(value);
  }
  for (const auto& label : {outerProgresBarText, innerProgresBarText}) {
    if (label) label->SetText(text);
  }
}

// Lights the mark on the rooms button when the balance covers the loader's minimum. A minimum of
// -1 means there is nothing to buy and needs its own test, because a balance of 0 would pass the
// >= comparison. The mark stays off in the league and while a next room is waiting.
void NewRRScreen::UpdateCanBuyRoomItemNotification() {
  if (!newTaskAvailableNotification || !rrendata) return;
  bool show = false;
  if (!rrendata->nextRoomReady && !rrendata->inLeague && roomLoader) {
    const int balance = RoomLoader::Balance(*rrendata);
    const int needed = roomLoader->GetMinimumPaintNeeded();
    show = needed != -1 && balance >= needed;
  }
  newTaskAvailableNotification->SetActive(show);
}

// Switches the three looks off first, so that at most one is on afterwards: the plain one while a
// room is in work, and the next-room or treasure look once nextRoomReady is set.
void NewRRScreen::UpdateRoomsButton() {
  for (const auto& look : {newRoomOuterButton, treausreRoomOuterButton, normalOuterButton}) {
    if (look) look->SetActive(false);
  }
  UpdateCanBuyRoomItemNotification();
  if (!rrendata->nextRoomReady) {
    if (normalOuterButton) normalOuterButton->SetActive(true);
    UpdateInfo();
    return;
  }
  const int maxRooms = roomLoader ? roomLoader->MaxRooms : 30;
  // CurrentRoom is still the finished room here, so the test looks one ahead. With 30 rooms, room
  // 28 leads to 29 and shows the next-room look, while room 29 leads to 30 and shows the treasure
  // look.
  engine::GameObject* look = rrendata->CurrentRoom + 1 < maxRooms ? newRoomOuterButton.Get() : treausreRoomOuterButton.Get();
  if (look) look->SetActive(true);
}

// One button with two jobs: with a room in work it opens the task shop, and with nextRoomReady set
// it moves the record on to the next room or, at the last one, towards the league. Presses are
// ignored while the menu queue has entries, and if the loader reports that it hasn't finished, the
// no-internet panel opens instead.
void NewRRScreen::OnClickRoomsButton() {
  if (MenuSequence* queue = MenuSequence::Instance(); queue && !queue->IsSequenceEmpty()) return;
  if (roomLoader && !roomLoader->handleFinished()) {
    if (noInternetPanel) noInternetPanel->SetActive(true);
    return;
  }
  if (noInternetPanel) noInternetPanel->SetActive(false);
  if (!rrendata->nextRoomReady) {
    if (roomLoader && roomLoader->currentRoomData) SwitchPurchaseWindow(true);
    return;
  }
  const int maxRooms = roomLoader ? roomLoader->MaxRooms : 30;
  // The groups go back to 1 together with the new room number and the cleared flag, ahead of one
  // Save, so a stop can't leave a new room with the old room's groups. min holds the number at the
  // limit: 29 of 30 becomes 30, and 30 stays 30.
  rrendata->CurrentGroup = rrendata->CurrentViewedGroup = 1;
  rrendata->CurrentRoom = std::min(rrendata->CurrentRoom + 1, maxRooms);
  rrendata->nextRoomReady = false;
  Save();
  UpdateRoomsButton();
  if (rrendata->CurrentRoom < maxRooms) {
    // The next room goes on stage at once (the player enters it from its card on the map); the
    // map rests on its card, which opens with its effect.
    if (roomLoader) roomLoader->LoadRoom(rrendata->CurrentRoom, false);
    if (RomesCollectionScreen* map = RomesCollectionScreen::Instance()) {
      map->ScrollToItem();
      // Cards count from 0 and rooms from 1, so room 5 has card 4. The size check covers a map
      // with fewer cards than rooms.
      const size_t card = static_cast<size_t>(rrendata->CurrentRoom - 1);
      if (card < map->rooms.size() && map->rooms[card]) map->rooms[card]->LoadRoomUI(true);
    }
    UpdateInfo();
    return;
  }
  if (!ABTestManager::RRenConfigs.ChampionsLeague) {
    UpdateInfo();
    return;
  }
  SwitchHomeUI(false);
  engine::Scheduler::After(kLeagueEntryDelay, [this, maxRooms] {
    // The conditions are tested again after the delay, because the record or the configuration may
    // have changed in the meantime.
    if (ABTestManager::RRenConfigs.ChampionsLeague && !rrendata->inLeague && rrendata->CurrentRoom == maxRooms) {
      if (enterLeague) {
        enterLeague();
      } else {
        engine::Log::Warning("[Rooms] the last room is reached but no champions league is there to enter");
      }
    }
  }, this);
}

// Slides the home screen in or out: the menu's parts by its own entrance and exit, the two bars by
// ShowUIBars and HideUIBars. homeUIShown_ holds the last request, not whether the slide has ended.
void NewRRScreen::SwitchHomeUI(bool flag) {
  homeUIShown_ = flag;
  MenuManager* menu = MenuManager::Instance();
  // The menu slides its side panels; the page moves its own two bars after it.
  if (menu) {
    if (flag) {
      menu->EntranceAnimation();
    } else {
      menu->ExitAnimation();
    }
  }
  if (flag) {
    ShowUIBars();
  } else {
    HideUIBars();
  }
}

namespace {
// A slide still running is killed first, as two tweens would pull the bar to different heights.
// The x is taken from where the bar stands, so just its height changes.
void MoveBar(engine::RectTransform* bar, float y, engine::Ease ease) {
  if (!bar) return;
  engine::Tweens::Kill(bar);
  const engine::Vector2 at = bar->anchoredPosition();
  engine::UiTweens::AnchorPos(*bar, {at.x, y}, NewRRScreen::kBarSeconds)->SetEase(ease);
}
}  // namespace

// The targets are the resting heights themselves, so repeated calls end at the same place.
void NewRRScreen::ShowUIBars() {
  if (!barsRecorded_) RecordBarsFromMenu();
  MoveBar(navBar.Get(), navBarPos, engine::Ease::OutBack);
  MoveBar(topBar.Get(), topBarPos, engine::Ease::OutBack);
}

// The bottom bar leaves downwards and the top bar upwards, each by kBarTravel. The distance counts
// from the resting height and not from the current one, so a second call doesn't push them further
// out.
void NewRRScreen::HideUIBars() {
  if (!barsRecorded_) RecordBarsFromMenu();
  MoveBar(navBar.Get(), navBarPos - kBarTravel, engine::Ease::InBack);
  MoveBar(topBar.Get(), topBarPos + kBarTravel, engine::Ease::InBack);
}

// Puts both bars at their recorded heights at once. Without the kill, a running slide would go on
// moving them afterwards.
void NewRRScreen::ResetUIBars() {
  for (auto [bar, y] : {std::pair{navBar.Get(), navBarPos}, std::pair{topBar.Get(), topBarPos}}) {
    if (!bar) continue;
    engine::Tweens::Kill(bar);
    bar->SetAnchoredPosition({bar->anchoredPosition().x, y});
  }
}

void NewRRScreen::RecordBarsFromMenu() {
  // Before the start-up has measured them, the menu knows where its bars rest.
  MenuManager* menu = MenuManager::Instance();
  // Without a menu the heights stay as they are. barsRecorded_ is left false, so the menu is asked
  // again on each slide until StartUp has measured the bars.
  if (!menu) return;
  topBarPos = menu->TopHudDefaultPos;
  navBarPos = menu->BottomHudDefaultPos;
}

// --- finishing a room ---

void NewRRScreen::FinishRoom() {
  if (roomShopPanal) roomShopPanal->SetActive(false);
  // A finished room (the themed one has no next room to move on to) is celebrated once.
  const RoomData* entry = CurrentRoomEntry();
  // A second call during the celebration, for example from a refresh of the shop, ends here and
  // doesn't start another one.
  if (celebrating_) return;
  if (entry && entry->Completed) {
    // A main room saved finished whose way on was lost: the rooms button leads on again.
    if (!Themed() && !rrendata->nextRoomReady) {
      engine::Log::Warning("[Rooms] room " + std::to_string(ShopRoom()) + " was saved finished without its way on; restored");
      rrendata->nextRoomReady = true;
      Save();
      UpdateRoomsButton();
    }
    return;
  }
  // A run that was stopped after the chest paid (before the room was saved finished) does not
  // show it again.
  if (PrefRoom(kChestPaidRoom) == MarkRoom()) {
    StartCoroutine(DelayedNextRoomActivation(kCelebrationFirst, kCelebrationSecond));
    return;
  }
  ShowRoomChest();
}

// Writes a journal entry with the coins and two marks before the chest appears, then lets
// ChestCollected grant it. The experience isn't in the entry's base line: it is noted as owed, and
// PayOwedExperience credits it once the room is saved finished.
void NewRRScreen::ShowRoomChest() {
  RewardSystem* rewards = RewardSystem::Instance();
  RewardLayer* layer = rewards ? rewards->InitRewardLayer() : nullptr;
  if (!layer) {
    engine::Log::Error("[Rooms] no reward layer for the finished room's chest; paid without it");
  }
  const int room = MarkRoom();
  const bool leagues = ABTestManager::LeaguesConfig.Leagues;
  // Main room 4 with leagues on gets 4 for both marks, themed room 2 gets -2. With leagues off the
  // second mark is 0, which PayOwedExperience reads as nothing owed.
  const int id = GrantJournal::Open({GrantJournal::BaseLine(static_cast<int>(CollectionRewardType::Coins), kRoomCoins)},
                                    {},
                                    {GrantJournal::IntMark(kChestPaidRoom, room),
                                     GrantJournal::IntMark(kExperienceOwedRoom, leagues ? room : 0)});
  chestEntry_ = id;
  if (!layer) {
    // Without a layer the collecting step runs at once and the entry is closed here, after the
    // coins are granted. Otherwise UseGrantEntry below hands the entry's number to the layer.
    ChestCollected();
    GrantJournal::Close(id);
    return;
  }
  RewardLayer::Records records;
  records[0] = ChestReward(RewardType::Coins, kRoomCoins);
  records[1] = ChestReward(RewardType::XP, kRoomExperience);
  layer->UseGrantEntry(id);
  chestLayer = layer;
  engine::Ref<NewRRScreen> self = this;
  layer->ShowChest(ChestType::Normal, chest.Get(), 1, records, false, engine::Callback<>::Closure([self] {
    if (self) self->ChestCollected();
  }));
}

// chestEntry_ carries the journal number over from ShowRoomChest, because the chest's callback
// takes no arguments. It goes back to 0 once used, and the celebration follows.
void NewRRScreen::ChestCollected() {
  // The coins and the marks that say the chest is paid and its experience owed: one write.
  GrantJournal::GrantBase(chestEntry_, static_cast<int>(CollectionRewardType::Coins), kRoomCoins, PlacementType::RoomRen,
                          false);
  chestEntry_ = 0;
  if (MenuManager* menu = MenuManager::Instance()) menu->UpdateCoinText();
  StartCoroutine(DelayedNextRoomActivation(kCelebrationFirst, kCelebrationSecond));
}

// Saves the finished room and the way on before the first wait, so a stop during the celebration
// can't cost the player the next room. After that the home UI leaves, the panel comes and goes,
// the room is replayed and the rooms button returns. celebrating_ keeps FinishRoom and
// PayOwedExperience out until the end.
engine::Routine NewRRScreen::DelayedNextRoomActivation(double firstDelay, double secondDelay) {
  celebrating_ = true;
  if (!Themed()) rrendata->nextRoomReady = true;
  if (RoomData* room = CurrentRoomEntry()) room->Completed = true;
  Save();
  co_await engine::WaitForSeconds{firstDelay};
  SwitchHomeUI(false);
  if (roomFinishWinScreen) {
    engine::GameObject* made = engine::Objects::Clone(roomFinishWinScreen.Get(), gameObject());
    made->SetActive(true);
    finishPanel = made->GetComponent<RoomFinishPanel>();
  }
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayWinEvent();
  UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
  co_await engine::WaitForSeconds{secondDelay};
  if (finishPanel) finishPanel->HideFinishScreen();
  co_await engine::WaitForSeconds{kFinishPanelLeaves};
  if (roomLoader && roomLoader->currentRoomData) {
    roomLoader->currentRoomData->CleanRoom();
    roomLoader->currentRoomData->LoadRoomAnim();
  }
  co_await engine::WaitForSeconds{kReplayStep};
  UpdateRoomsButton();
  SwitchHomeUI(true);
  // This must be cleared before the call below, which returns at once while it is set.
  celebrating_ = false;
  PayOwedExperience();
}

// Credits a finished room's experience and clears its mark. It is called from Start as well as at
// the end of the celebration, so a stop in between leaves the debt for the next start.
void NewRRScreen::PayOwedExperience() {
  const int owed = PrefRoom(kExperienceOwedRoom);
  if (owed == 0 || celebrating_ || !rrendata) return;
  // Themed rooms are marked with their number negated.
  const auto& list = owed < 0 ? rrendata->ThemedRooms_2 : rrendata->Rooms;
  // A mark of -2 picks the themed list and index 1; a mark of 5 picks the main list and index 4.
  // If the list is too short for the index, the mark is left as it is.
  const size_t index = static_cast<size_t>(std::abs(owed) - 1);
  // Owed from the moment the room is saved finished; before that the celebration still comes.
  if (index >= list.size() || !list[index].Completed) return;
  // If leagues are off by now, the debt is cancelled, so switching them on later doesn't pay it.
  if (!ABTestManager::LeaguesConfig.Leagues) {
    Prefs::SetInt(kExperienceOwedRoom, 0);
    Prefs::Save();
    return;
  }
  // Clearing the mark travels in the same journal entry as the credit. Done apart, a stop between
  // the two could pay the experience twice or lose it.
  const int id = GrantJournal::Open(
      {GrantJournal::BaseLine(static_cast<int>(CollectionRewardType::ExperiencePoints), kRoomExperience)}, {},
      {GrantJournal::IntMark(kExperienceOwedRoom, 0)});
  GrantJournal::CreditAll(id, false);
  GrantJournal::Close(id);
}

// --- the task shop ---

void NewRRScreen::SwitchPurchaseWindow(bool flag) {
  if (!roomShopPanal) return;
  // An open shop is left alone, since filling it again would rebuild slots that RemoveFinishedTask
  // may still be animating.
  if (flag && roomShopPanal->activeSelf()) return;
  roomShopPanal->SetActive(flag);
  // The fill comes after the panel is switched on and may end in FinishRoom, which hides the panel
  // again. The lines below undo ShowNoPaintWindow, so the shop opens on its task list.
  if (flag) UpdateRoomShopPanal(false);
  if (tasksWindow) tasksWindow->SetActive(true);
  if (noPaintWindow) noPaintWindow->SetActive(false);
  if (paintContainer) paintContainer->SetActive(true);
}

// Fills the shop with the open tasks of the viewed group. If there is nothing to show, the pass
// ends in FinishRoom when the whole room is bought, or moves to another group and tries again.
// newGroup asks for the buttons' entrance and is dropped when a pass has to move on.
void NewRRScreen::UpdateRoomShopPanal(bool newGroup) {
  // A group with nothing left moves the panel on; a room always has an open task somewhere
  // within five moves, so more than that is a broken record, not a loop to follow.
  for (int pass = 0; pass <= kGroupsWrapAfter + 1; ++pass) {
    if (newGroup) pressDelay = kNewGroupLock;
    RRRoom* room = roomLoader ? roomLoader->currentRoomData.Get() : nullptr;
    RoomData* entry = CurrentRoomEntry();
    if (!room || !entry) return;
    // The viewed group may lag behind the bought one but not run ahead of it: 4 viewed with 3
    // bought goes back to 3. In themed mode both are the same counter, so this can't be true.
    if (ViewedGroup() > Group()) {
      ViewedGroup() = Group();
      Save();
    }
    // EnableTaskButton raises the index before using it, so -1 gives the first task slot 0.
    lastEnabledButtonIndex = -1;
    if (title) {
      const RoomSOS* def = CurrentRoomDef();
      title->SetText(def ? Localization::GetTranslation(def->roomName) : std::string());
    }
    if (paintCount) paintCount->SetText(std::to_string(RoomLoader::Balance(*rrendata)));
    for (const auto& button : buyTasksButtons) {
      if (button) button->gameObject()->SetActive(false);
    }
    bool shown = false;
    for (size_t i = 0; i < room->tasks.size(); ++i) {
      RRTask* task = room->tasks[i].Get();
      // The room's tasks and the saved entries are matched by index, so a task beyond the saved
      // list is skipped.
      if (!task || i >= entry->Tasks.size()) continue;
      TaskData& saved = entry->Tasks[i];
      // A completed task is left out unless it has just been bought: freshComplete keeps it for
      // one more showing, and RemoveFinishedTask then takes it away.
      if (task->taskGroup != ViewedGroup() || (task->completed && !saved.freshComplete)) continue;
      shown = true;
      EnableTaskButton(task, newGroup, saved.freshComplete);
      if (saved.freshComplete) {
        pressDelay = kCelebrationLock;
        // Cleared and saved at once, so the removal plays once even if the run stops in the middle
        // of it.
        saved.freshComplete = false;
        Save();
      }
    }
    if (shown) return;
    const size_t tasks = room->tasks.size();
    // At most as many saved entries as the room has tasks are tested, so extra entries in the
    // record don't keep the room from finishing.
    const bool allBought = std::all_of(entry->Tasks.begin(), entry->Tasks.begin() + static_cast<long>(std::min(tasks, entry->Tasks.size())),
                                       [](const TaskData& t) { return t.Option != -1; });
    if (allBought) {
      FinishRoom();
      return;
    }
    // The bought group moves on when it is also the one viewed, and after kGroupsWrapAfter it
    // returns to 1, so that tasks left in an earlier group are found. A viewed group that lagged
    // behind just catches up.
    if (ViewedGroup() == Group()) Group() = Group() >= kGroupsWrapAfter ? 1 : Group() + 1;
    ViewedGroup() = Group();
    Save();
    newGroup = false;
  }
  engine::Log::Error("[Rooms] room " + std::to_string(ShopRoom()) +
                     " has unbought tasks in no group; the task shop stays empty");
}

// Gives the task the next slot from the top, in the order of the room's tasks. With more tasks
// than slots, the extra one is logged and not shown.
void NewRRScreen::EnableTaskButton(RRTask* task, bool newGroup, bool freshCompleted) {
  ++lastEnabledButtonIndex;
  if (static_cast<size_t>(lastEnabledButtonIndex) >= buyTasksButtons.size() || !buyTasksButtons[lastEnabledButtonIndex]) {
    engine::Log::Error("[Rooms] the task shop has no slot " + std::to_string(lastEnabledButtonIndex + 1) +
                       " for task " + std::to_string(task->taskID));
    return;
  }
  PurchaseTaskButton* button = buyTasksButtons[static_cast<size_t>(lastEnabledButtonIndex)].Get();
  // The order is hide, activate, fill, animate. Hiding first keeps the button from being seen
  // before ShowButtonCO brings it in, and that coroutine is started once its object is active.
  if (newGroup) button->ForceHideButton();
  button->gameObject()->SetActive(true);
  button->InitializeButton(task, newGroup);
  if (newGroup) button->StartCoroutine(button->ShowButtonCO());
  // The removal runs on the screen and not on the button, because it switches the button off
  // halfway and still has to move the others.
  if (freshCompleted) StartCoroutine(RemoveFinishedTask(lastEnabledButtonIndex));
}

// With slots 0, 1 and 3 shown and 2 hidden, slot 3 moves to height 2 while slot 2 keeps that
// height too, which can't be seen as it is hidden. Running slides are killed first so they don't
// move a button away again.
void NewRRScreen::LayOutSlots() {
  // As a grid would: the shown buttons packed from the top, each hidden one in its own place.
  size_t place = 0;
  for (size_t i = 0; i < buyTasksButtons.size() && i < slotHeights_.size(); ++i) {
    PurchaseTaskButton* slot = buyTasksButtons[i].Get();
    if (!slot) continue;
    engine::RectTransform* rect = engine::RectTransform::Of(slot->gameObject());
    engine::Tweens::Kill(rect);
    const bool shown = slot->gameObject()->activeSelf();
    rect->SetAnchoredPosition({rect->anchoredPosition().x, slotHeights_[shown ? place : i]});
    if (shown) ++place;
  }
}

// Plays a bought task's exit: the tick, the shrinking, the hiding, then the lower buttons sliding
// up. If that empties the shop, it ends the room after the last group or opens the next group with
// its entrance. The button is held by a Ref and tested again after the waits.
engine::Routine NewRRScreen::RemoveFinishedTask(int buttonIndex) {
  engine::Ref<PurchaseTaskButton> button = buyTasksButtons[static_cast<size_t>(buttonIndex)];
  if (button) button->BoughtAnimation();
  co_await engine::WaitForSeconds{kTickStep};
  if (button) engine::Tweens::Scale(button->transform(), 0.0f, 0.4f);
  co_await engine::WaitForSeconds{kShrinkStep};
  if (button) button->gameObject()->SetActive(false);
  // The buttons below the removed one move up a place each (the hidden ones keep theirs).
  for (size_t i = static_cast<size_t>(buttonIndex) + 1; i < buyTasksButtons.size() && i < slotHeights_.size(); ++i) {
    PurchaseTaskButton* below = buyTasksButtons[i].Get();
    if (!below || !below->gameObject()->activeSelf()) continue;
    engine::RectTransform* rect = engine::RectTransform::Of(below->gameObject());
    // Each lower button aims for the height one index above its own, so button 3 goes to height 2.
    engine::UiTweens::AnchorPos(*rect, {rect->anchoredPosition().x, slotHeights_[i - 1]}, kSlideSeconds);
  }
  co_await engine::WaitForSeconds{kSlideStep};
  // The slides above go by index alone; this closes the gaps that remain when more than one button
  // has been removed.
  LayOutSlots();
  const bool anyShown = std::any_of(buyTasksButtons.begin(), buyTasksButtons.end(),
                                    [](const auto& b) { return b && b->gameObject()->activeSelf(); });
  // A button still shown is either a task to buy or one whose own removal is running, and that
  // removal reaches this point later.
  if (anyShown) co_return;
  if (Group() >= kGroupsWrapAfter) {
    FinishRoom();
    co_return;
  }
  // The new group is saved before the refill, so a stop during the buttons' entrance reopens the
  // shop on it.
  Group() += 1;
  ViewedGroup() = Group();
  Save();
  UpdateRoomShopPanal(true);
}

void NewRRScreen::BuyTask(RRTask* task) { StartCoroutine(BuyTaskCo(task)); }

// Takes the price, closes the shop and shows the new look. The task comes in as a Ref so that it
// can be tested again after the waits. With multi-choice buying the picker opens, and its finish
// button calls FlyEffect; otherwise look 1 is applied and FlyEffect is called from here.
engine::Routine NewRRScreen::BuyTaskCo(engine::Ref<RRTask> task) {
  if (!task) co_return;
  const int price = roomLoader ? roomLoader->GetPrice(task.Get()) : RoomLoader::kNoPrice;
  // A reference into the record, so the subtraction below changes the balance itself. A balance
  // equal to the price is enough: 10 paint pays a price of 10 and leaves 0.
  int& balance = RoomLoader::Balance(*rrendata);
  if (balance < price) {
    ShowNoPaintWindow();
    co_return;
  }
  // Taken now and saved with the task's look below: a stop before that keeps both as they were.
  balance -= price;
  UpdatePaintCount();
  if (paintCount) paintCount->SetText(std::to_string(balance));
  co_await engine::WaitForSeconds{kPayStep};
  if (roomShopPanal) roomShopPanal->SetActive(false);
  SwitchHomeUI(false);
  co_await engine::WaitForSeconds{kCloseStep};
  if (!task) co_return;
  TaskData* saved = task->taskData();
  // Read before SaveOption changes it, because SetObjectOption further down needs the old look
  // beside the new one. Without a saved entry it is -1, the same as not bought.
  const int before = saved ? saved->Option : -1;
  RRRoom* room = roomLoader ? roomLoader->currentRoomData.Get() : nullptr;
  const bool singleChoice = room && room->singleChoice;
  if (ABTestManager::RRenConfigs.NewRoomsSystemMultiChoices && !singleChoice) {
    // Option 0 means bought with no look picked yet. It differs from -1, so a stop while the
    // picker is open doesn't lose the purchase.
    task->SaveOption(0);
    if (saved) saved->freshComplete = true;
    Save();
    if (customizationPanal) customizationPanal->InitlaizePanel(task.Get(), true);
    UpdateCanBuyRoomItemNotification();
    co_return;
  }
  // Single-choice rooms, and every room with multi-choice buying off, give look 1.
  constexpr int kPresetLook = 1;
  task->SetObjectOption(kPresetLook, before, static_cast<float>(kLookStep));
  task->SaveOption(kPresetLook);
  if (saved) saved->freshComplete = true;
  Save();
  // Waits as long as the change of look was given, so the effect leaves when the new look is in
  // place.
  co_await engine::WaitForSeconds{kLookStep};
  FlyEffect(task.Get());
  SwitchHomeUI(true);
  UpdateCanBuyRoomItemNotification();
}

// Swaps the contents of the open shop. The next SwitchPurchaseWindow puts the task list back.
void NewRRScreen::ShowNoPaintWindow() {
  if (paintContainer) paintContainer->SetActive(false);
  if (tasksWindow) tasksWindow->SetActive(false);
  if (noPaintWindow) noPaintWindow->SetActive(true);
}

// Ends a purchase: a particle flies from the task to the progress bar, and its landing updates the
// page. If that was the last task, the landing reopens the shop, which plays the task's removal
// and leads on to FinishRoom. The landing therefore runs even when there is no task, particle or
// destination for a flight.
void NewRRScreen::FlyEffect(RRTask* task) {
  engine::Ref<NewRRScreen> self = this;
  auto land = [self](engine::GameObject* particle) {
    if (!self) return;
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayDrop(3);
    UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
    if (particle) engine::Objects::Destroy(particle, 1.0f);
    self->UpdateInfo();
    if (self->isRoomCompleted()) self->SwitchPurchaseWindow(true);
  };
  if (!task || !taskPartical || !particalDestination) {
    land(nullptr);
    return;
  }
  engine::GameObject* particle = engine::Objects::Clone(taskPartical.Get(), gameObject());
  particle->SetActive(true);
  // It rises from the task, where the room camera shows it.
  engine::RectTransform* rect = engine::RectTransform::Of(particle);
  const engine::Camera* camera = roomLoader ? roomLoader->roomCamera.Get() : nullptr;
  // The room and the page use different spaces, so the task's pivot goes through the room camera
  // to the screen and from there to the particle's canvas. Without a camera or a canvas the
  // particle stays where it was cloned.
  if (engine::Canvas* canvas = rect ? rect->canvas() : nullptr; canvas && camera) {
    const engine::Vector3 screen = camera->WorldToScreenPoint(task->transform().TransformPoint(task->GetPivot()));
    rect->SetAnchoredPosition(canvas->ScreenToCanvasPoint({screen.x, screen.y}));
  }
  UtilsTween::MoveWithCurve(&particle->transform(), &particalDestination->transform(), kTaskFlightSpeed, 0.5f, 10, 10,
                            [land, particle] { land(particle); });
}

// True when the counter stands at the definition's last group and that group has no unbought task;
// earlier groups aren't looked at. A task without a saved entry counts as unbought, so an
// incomplete record doesn't finish the room.
bool NewRRScreen::isRoomCompleted() const {
  const RRRoom* room = roomLoader ? roomLoader->currentRoomData.Get() : nullptr;
  const RoomSOS* def = CurrentRoomDef();
  const int group = Themed() ? rrendata->CurrentThemedGroup_2 : rrendata->CurrentGroup;
  if (!room || !def || group != def->Group) return false;
  return std::none_of(room->tasks.begin(), room->tasks.end(), [group](const engine::Ref<RRTask>& task) {
    if (!task || task->taskGroup != group) return false;
    const TaskData* saved = task->taskData();
    return !saved || saved->Option == -1;
  });
}

// --- the page's parts ---

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::RectTransform;
using W = MenuWidgets;

const MenuStyle::Palette& kColour = MenuStyle::palette;
const MenuStyle::Spacing& kSize = MenuStyle::spacing;
constexpr Vector2 kShopSize{960, 1480};
constexpr Vector2 kSlotSize{860, 190};
// The slots' centres go down from here by 215: 360, 145, -70 and so on. With slots 190 high that
// leaves 25 between them.
constexpr float kSlotTop = 360;
constexpr float kSlotStep = 215;
constexpr Vector2 kBarSize{700, 46};
constexpr Vector2 kPaintBlockSize{140, 100};
constexpr Vector2 kPaintBlockAt{-306, 0};  // between the avatar and the lives
constexpr Vector2 kPickerSize{960, 700};
constexpr Vector2 kMapSize{900, 560};
constexpr float kMapAt = -520;  // below the rooms button
constexpr Vector2 kCardSize{860, 180};
constexpr Vector2 kJumpSize{150, 80};
constexpr Vector2 kFullScreen{1080, 1600};
constexpr Vector2 kEditButtonSize{140, 80};
constexpr Vector2 kTrumpetAt{420, 170};
constexpr const char* kTrumpetSprite = "TrumpetGoldDiamond";
const engine::Color kBackdropColour{0.05f, 0.07f, 0.14f, 0.75f};
constexpr Vector2 kSkipItSize{900, 260};
constexpr Vector2 kChoiceSize{260, 260};
constexpr float kChoiceStep = 300;
const engine::Color kBarBack{0.08f, 0.11f, 0.19f, 0.6f};
const engine::Color kPaintColour{0.93f, 0.36f, 0.62f, 1};
const engine::Color kGoldColour{0.95f, 0.75f, 0.2f, 1};
constexpr const char* kPaintSprite = "PaintPinkCircle";
constexpr const char* kThemedPaintSprite = "PaintOrangeCircle";
constexpr const char* kCrownSprite = "CrownGoldDiamond";

std::string T(const char* key) { return Localization::GetTranslation(key); }

// The paint icons of a counter: themed paint in themed mode, crowns in the league where asked.
void PaintIcons(GameObject* holder, engine::Image* icon, bool crowns) {
  auto* swap = holder->AddComponent<PaintSwap>();
  swap->imagesToreplace.emplace_back(icon);
  swap->themedSprite = kThemedPaintSprite;
  swap->crownIcon = kCrownSprite;
  swap->replaceWithCrown = crowns;
  swap->stopOnRoomFinish = true;
}

// A bar with its fill and its count.
engine::Image* ProgressBar(GameObject* parent, Vector2 position, engine::Ref<engine::Text>& text) {
  // The fill is returned and not the back, because callers drive it with SetFillAmount. The back
  // can be reached as its parent, as Card does.
  GameObject* back = W::Panel("ProgressBar", parent, kBarSize, kBarBack, position);
  GameObject* fill = W::Panel("Fill", back, kBarSize, kPaintColour);
  auto* image = fill->GetComponent<engine::Image>();
  image->SetType(engine::Image::Type::Filled);
  image->SetFillMethod(engine::Image::FillMethod::Horizontal);
  image->SetFillAmount(0);
  image->SetRaycastTarget(false);
  text = W::Label("Count", back, "0/12", {0, 0}, {kBarSize.x, kBarSize.y}, kSize.smallFont, kColour.text);
  return image;
}

// Builds one shop slot, hidden until EnableTaskButton gives it a task. Its texts start empty and
// its pictures are placeholders until then.
PurchaseTaskButton* Slot(GameObject* parent, int index) {
  GameObject* box = W::Panel("TaskSlot" + std::to_string(index), parent, kSlotSize, kColour.page,
                             {0, kSlotTop - kSlotStep * static_cast<float>(index)});
  auto* slot = box->AddComponent<PurchaseTaskButton>();
  slot->group = box->AddComponent<engine::CanvasGroup>();
  slot->container = W::Panel("Back", box, {kSlotSize.x - 20, kSlotSize.y - 20}, kColour.block);
  slot->taskImage = W::Picture("Picture", box, {150, 150}, {-330, 0}, "RoomTaskBare");
  slot->purchaseText = W::Label("Name", box, "", {-60, 30}, {380, 70}, kSize.smallFont, kColour.text);
  slot->paintImg = W::Picture("Paint", box, {50, 50}, {-200, -40}, kPaintSprite);
  slot->purchaseCostText = W::Label("Price", box, "", {-90, -40}, {160, 60}, kSize.smallFont, kColour.text);
  engine::Ref<PurchaseTaskButton> ref = slot;
  slot->purchaseBtn = W::Button("Buy", box, T("RRen_Buy"), {290, 0}, {220, 120}, kColour.play, [ref] {
    if (ref) ref->BuyTask();
  });
  slot->doneIcon = W::Picture("Done", box, {100, 100}, {290, 0}, "TickGreenCircle")->gameObject();
  slot->doneIcon->SetActive(false);
  GameObject* drop = W::Picture("PaintDrop", box, {40, 40}, {-200, -40}, kPaintSprite)->gameObject();
  drop->SetActive(false);
  slot->paintPart = drop;
  box->SetActive(false);
  return slot;
}

// Builds the hidden picker with its looks at x -300, 0 and 300. The loop counts from 0 and the
// looks from 1, so a press passes i + 1 and the third choice sends kGoldLook.
CustomizationPanal* Picker(GameObject* canvas) {
  GameObject* panel = W::Panel("RoomPicker", canvas, kPickerSize, kColour.popup, {0, -500});
  auto* picker = panel->AddComponent<CustomizationPanal>();
  W::Label("Title", panel, T("RRen_PickLook"), {0, 270}, {900, 90}, kSize.labelFont, kColour.darkText);
  engine::Ref<CustomizationPanal> ref = picker;
  engine::Ref<engine::Image>* choices[] = {&picker->firstChoice, &picker->secondChoice, &picker->ThirdChoice};
  for (int i = 0; i < 3; ++i) {
    GameObject* holder = W::Box("Choice" + std::to_string(i + 1), panel, kChoiceSize, {kChoiceStep * static_cast<float>(i - 1), 40});
    engine::Button* button = W::Button("Pick", holder, "", {0, 0}, kChoiceSize, i == 2 ? kGoldColour : kColour.button,
                                       [ref, i] {
                                         if (ref) ref->OnClickSetFurniture(i + 1);
                                       });
    *choices[i] = W::Picture("Look", button->gameObject(), {200, 200}, {0, 0}, "RoomTaskBare");
  }
  W::Button("Gold", panel, T("RRen_UnlockGold"), {kChoiceStep, -160}, {260, 90}, kGoldColour, [ref] {
    if (ref) ref->RVGoldItem(nullptr);
  }, kSize.smallFont);
  picker->finishCustomizationBtn =
      W::Button("Finish", panel, T("RRen_Finish"), {-150, -270}, {300, 110}, kColour.play, [ref] {
        if (ref) ref->FinishCustomization();
      })->gameObject();
  W::Button("Close", panel, T("Close"), {200, -270}, {240, 110}, kColour.red, [ref] {
    if (ref) ref->CloseWindow();
  });
  panel->SetActive(false);
  return picker;
}

// Builds one map card for a main or a themed room; the caller adds it to the matching list. View
// and Enter stand at the same spot, and each tests the card's state when pressed: View acts on a
// completed room, Enter on one in progress.
RoomMapItem* Card(GameObject* content, const RoomSOS& room, float y, RomesCollectionScreen* map) {
  GameObject* box = W::Panel("Card" + std::to_string(room.RoomId), content, kCardSize, kColour.block, {0, y});
  auto* card = box->AddComponent<RoomMapItem>();
  card->sos = room;
  card->roomsCollection = map;
  card->roomImage = W::Picture("Picture", box, {150, 150}, {-340, 0}, room.uiSprite);
  card->titleText = W::Label("Title", box, "", {-40, 40}, {340, 70}, kSize.smallFont, kColour.text);
  card->titleText->SetBestFit(true);
  card->progressBar = ProgressBar(box, {-60, -40}, card->progressText);
  // ProgressBar makes bars 700 wide. The back and the fill are both cut to 300 by 40, or the fill
  // would stick out of its back.
  RectTransform::Of(card->progressBar->transform().parent()->gameObject())->SetSizeDelta({300, 40});
  RectTransform::Of(card->progressBar->gameObject())->SetSizeDelta({300, 40});
  card->completed = W::Picture("Done", box, {80, 80}, {370, 0}, "TickGreenCircle")->gameObject();
  card->locked = W::Picture("Locked", box, {80, 80}, {370, 0}, "LockGreyPadlock")->gameObject();
  card->UnlockEffect = W::Panel("Unlocked", box, {kCardSize.x, 10}, kColour.marker, {0, -85});
  card->UnlockEffect->SetActive(false);
  engine::Ref<RoomMapItem> ref = card;
  card->viewButton = W::Button("View", box, T("RRen_View"), {230, 0}, {150, 90}, kColour.button, [ref] {
    if (ref && ref->state() == RoomMapItem::CardState::Completed) ref->ViewRoom();
  }, kSize.smallFont)->gameObject();
  card->enterButton = W::Button("Enter", box, T("RRen_Enter"), {230, 0}, {150, 90}, kColour.play, [ref] {
    if (ref && ref->state() == RoomMapItem::CardState::Progress) ref->EnterRoom();
  }, kSize.smallFont)->gameObject();
  return card;
}

// The map under the rooms button: the themed section and a card per room, the last on top.
void Map(GameObject* page, RoomLoader* loader) {
  GameObject* view = W::Panel("RoomsMap", page, kMapSize, kColour.page, {0, kMapAt});
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
  // The rooms take a row each, the treasure room takes another, and one more is headroom at the
  // top: 30 rooms make 32 steps.
  const float height = RomesCollectionScreen::kCardStep * static_cast<float>(catalogue.rooms.size() + 2);
  GameObject* content = W::Box("Content", view, {kMapSize.x, height}, {0, 0});
  scroll->SetContent(RectTransform::Of(content));
  auto* map = page->AddComponent<RomesCollectionScreen>();
  page->AddComponent<SwipeManager>();
  map->roomLoader = loader;
  map->scroll = scroll;
  map->Content = RectTransform::Of(content);
  // Room 1 at the bottom of the list, each next one a step higher, the treasure room on top.
  auto row = [height](size_t i) { return -height / 2 + RomesCollectionScreen::kCardStep * (static_cast<float>(i) + 0.5f); };
  // Row 0 has its centre half a step above the bottom edge. The cards are stored in catalogue
  // order, which lets OnClickRoomsButton find a room's card at its number less one.
  for (size_t i = 0; i < catalogue.rooms.size(); ++i) map->rooms.emplace_back(Card(content, catalogue.rooms[i], row(i), map));
  const float top = row(catalogue.rooms.size());
  map->treasureRoomPanel = W::Panel("TreasureRoom", content, kCardSize, kGoldColour, {0, top});
  W::Label("Text", map->treasureRoomPanel.Get(), T("RRen_TreasureRoom"), {0, 0}, {800, 100}, kSize.labelFont,
           kColour.darkText);
  map->morePaintInComingSoon = W::Label("ComingSoon", content, T("RRen_ComingSoon"), {0, top + 110}, {800, 60},
                                        kSize.smallFont, kColour.text)->gameObject();
  map->morePaintInComingSoon->SetActive(false);
  // The floating jump buttons over the list's right edge.
  const float edge = kMapSize.x / 2 - kJumpSize.x / 2 - 10;
  engine::Ref<RomesCollectionScreen> mapRef = map;
  // The jump buttons belong to the page and not to the content, so they stay put while the list
  // scrolls. They stand at x 450 - 75 - 10 = 365, the upper one at y -520 + 280 - 60 = -300 and
  // the lower one at -520 - 280 + 60 = -740.
  engine::Button* jumpTop = W::Button("JumpTop", page, T("RRen_JumpTop"), {edge, kMapAt + kMapSize.y / 2 - 60}, kJumpSize,
                                  kColour.button, [mapRef] {
                                    if (mapRef) mapRef->SnapToTop();
                                  }, kSize.smallFont);
  engine::Button* jumpBottom = W::Button("JumpBottom", page, T("RRen_JumpBottom"), {edge, kMapAt - kMapSize.y / 2 + 60},
                                     kJumpSize, kColour.button, [mapRef] {
                                       if (mapRef) mapRef->SnapToBottom();
                                     }, kSize.smallFont);
  map->topSnapButton = jumpTop->gameObject();
  map->bottomSnapButton = jumpBottom->gameObject();
  map->topBtnComponent = jumpTop;
  map->bottomBtnComponent = jumpBottom;
  map->topBtnText = W::LabelOf(jumpTop->gameObject());
  map->bottomBtnText = W::LabelOf(jumpBottom->gameObject());
  jumpTop->gameObject()->SetActive(false);
  jumpBottom->gameObject()->SetActive(false);
  // The themed section: one card for the three themed rooms, with the period's countdown.
  GameObject* themed = W::Panel("ThemedRooms", page, {kMapSize.x, 150}, kGoldColour, {0, kMapAt + kMapSize.y / 2 + 90});
  map->ThemUI = themed;
  map->TimerText = W::Label("Timer", themed, "", {300, 40}, {240, 60}, kSize.smallFont, kColour.darkText);
  // The card is made from the first themed definition and stands for the whole section. With no
  // themed rooms the section has its timer but no card.
  if (!catalogue.themedRoom.empty()) {
    RoomMapItem* card = Card(themed, catalogue.themedRoom.front(), 0.0f, map);
    card->isThemed = true;
    card->mainUI = true;
    RectTransform::Of(card->gameObject())->SetAnchoredPosition({0, -10});
    map->themedRoom.emplace_back(card);
  }
  themed->SetActive(false);
}

// The finished room's celebration, cloned for each room: a backdrop, the centre with its text and
// four trumpets around it.
GameObject* CelebrationTemplate(GameObject* canvas) {
  GameObject* panel = W::Box("RoomFinished", canvas, kFullScreen, {0, 0});
  auto* finish = panel->AddComponent<RoomFinishPanel>();
  finish->backGround = W::Picture("Backdrop", panel, kFullScreen, {0, 0}, "RoomFinishBackdrop");
  finish->backGround->SetColor(kBackdropColour);
  GameObject* centre = W::Panel("Centre", panel, {700, 400}, kColour.popup, {0, 200});
  W::Label("Text", centre, T("RRen_RoomFinished"), {0, 0}, {660, 200}, kSize.titleFont, kColour.darkText);
  finish->centerParent = centre;
  engine::Ref<engine::GameObject>* trumpets[] = {&finish->trumpetLU, &finish->trumpetLD, &finish->trumpetRU,
                                                 &finish->trumpetRD};
  for (int i = 0; i < 4; ++i) {
    // The loop has to match the order of the four fields: i below 2 is left, an even i is up. So 0
    // lands at -420, 370 and 1 at -420, 30, while 2 and 3 mirror them on the right.
    const float side = i < 2 ? -1.0f : 1.0f;
    const float up = i % 2 == 0 ? 1.0f : -1.0f;
    engine::Image* horn = W::Picture("Trumpet" + std::to_string(i + 1), panel, {160, 160},
                                     {side * kTrumpetAt.x, 200 + up * kTrumpetAt.y}, kTrumpetSprite);
    horn->SetColor(kGoldColour);
    *trumpets[i] = horn->gameObject();
  }
  // The template stays inactive; DelayedNextRoomActivation clones it and switches the clone on.
  panel->SetActive(false);
  return panel;
}

// The edit window: its control on the page (with RRenConfigs.EditRooms on), one button over each
// bought task, its close control and the back control shown with it.
void EditWindow(NewRRScreen* screen, GameObject* page, GameObject* canvas) {
  engine::Ref<NewRRScreen> ref = screen;
  screen->editControl = W::Button("EditRoom", page, T("RRen_Edit"), {330, -120}, {150, 110}, kColour.button, [ref] {
    if (ref) ref->SwitchEditRoomWindow();
  }, kSize.smallFont)->gameObject();
  // UpdateInfo switches it on when editing is enabled and the player isn't in the league.
  screen->editControl->SetActive(false);
  GameObject* window = W::Box("EditRoomWindow", canvas, kFullScreen, {0, 0});
  screen->editWindw = window;
  GameObject* container = W::Box("EditButtons", window, kFullScreen, {0, 0});
  screen->editButtonsContainer = container->AddComponent<engine::CanvasGroup>();
  engine::Button* close = W::Button("Close", window, T("Close"), {NewRRScreen::kEditCloseFrom, 700}, {200, 100},
                                    kColour.red, [ref] {
                                      if (ref) ref->CloseEditWindow();
                                    }, kSize.smallFont);
  screen->closeButtonInsideEditWindow = RectTransform::Of(close->gameObject());
  // This one sits on the canvas and not in the window, so hiding the window doesn't hide it:
  // OpenEditRoomWindow and CloseEditWindow switch it themselves.
  screen->closeButtonInsideCustomizaionPanal =
      W::Button("Back", canvas, T("Close"), {-330, 700}, {200, 100}, kColour.button, [ref] {
        if (ref) ref->GoBackEditRoom();
      }, kSize.smallFont)->gameObject();
  screen->closeButtonInsideCustomizaionPanal->SetActive(false);
  // The template each bought task's button is cloned from.
  engine::Button* edit = W::Button("EditTask", window, T("RRen_EditTask"), {0, 0}, kEditButtonSize, kColour.play, {},
                                   kSize.smallFont);
  // Each clone gets its own press (a clone starts without listeners).
  edit->gameObject()->AddComponent<EditButton>();
  // The template lives beside the buttons' container and not in it, because CloseEditWindow
  // destroys the container's children. OpenEditRoomWindow switches each clone on.
  edit->gameObject()->SetActive(false);
  screen->editButton = edit->gameObject();
  window->SetActive(false);
}

// The room art's loading panel: its percentage and, after 10 s, its exit.
void LoadingPanel(GameObject* canvas) {
  // The component stays awake on its holder; the panel under it comes and goes.
  GameObject* holder = W::Box("RoomLoading", canvas, {700, 400}, {0, 0});
  auto* ui = holder->AddComponent<LoadingAssetsUI>();
  GameObject* panel = W::Panel("Panel", holder, {700, 400}, kColour.popup, {0, 0});
  ui->loadingPanel = panel->AddComponent<engine::CanvasGroup>();
  // ShowLoadingAssetsPanel fades from the current alpha, so the first showing needs a start at 0.
  ui->loadingPanel->SetAlpha(0);
  W::Label("Title", panel, T("RRen_Loading"), {0, 110}, {660, 90}, kSize.labelFont, kColour.darkText);
  ui->percetageText = W::Label("Percent", panel, "0%", {0, 10}, {300, 90}, kSize.titleFont, kColour.darkText);
  engine::Ref<LoadingAssetsUI> ref = ui;
  ui->exitButton = W::Button("Exit", panel, T("Close"), {0, -120}, {260, 100}, kColour.red, [ref] {
    if (ref) ref->OnClickExit();
  })->gameObject();
  ui->exitButton->SetActive(false);
  panel->SetActive(false);
}

// The coin shop's ticket section, shown with the expanded shop, and its two pop-ups.
void SkipItSection(GameObject* canvas) {
  // A missing shop or missing rows costs just this section and leaves a warning. Past that check
  // the shop is known to be there, which the last line of this function relies on.
  ShopManagement* shop = ShopManagement::Instance();
  engine::Transform* rows = shop ? shop->transform().Find(std::string("RowsView/") + ShopScreen::kRows) : nullptr;
  if (!rows) {
    engine::Log::Warning("[SkipIt] no coin shop rows; the ticket section is not built");
    return;
  }
  GameObject* section = W::Panel("SkipItSection", rows->gameObject(), kSkipItSize, kColour.block);
  auto* tickets = section->AddComponent<SkipItShop>();
  W::Picture("Ticket", section, {90, 90}, {-340, 60}, "SkipitsTealBox");
  tickets->SkipItCount = W::Label("Count", section, "x0", {-200, 60}, {180, 80}, kSize.labelFont, kColour.text);
  W::Label("Title", section, T("SkipIt_Title"), {150, 60}, {480, 80}, kSize.smallFont, kColour.text);
  engine::Ref<SkipItShop> ref = tickets;
  const char* packs[] = {"com.pemberlin.orbilune.skipit_1", "com.pemberlin.orbilune.skipit_2",
                         "com.pemberlin.orbilune.skipit_3", "com.pemberlin.orbilune.skipit_4"};
  for (int i = 0; i < 4; ++i) {
    // The closure takes its own copy of the id. PackTickets is dereferenced at once, so an id
    // added to this list must be known to it as well. The four buttons stand at x -315, -105, 105
    // and 315.
    const std::string id = packs[i];
    W::Button("Pack" + std::to_string(i + 1), section, "x" + std::to_string(*SkipItShop::PackTickets(id)),
              {-315 + 210 * static_cast<float>(i), -60}, {190, 100}, kColour.play, [ref, id] {
                if (ref) ref->BuySkipIT(id);
              }, kSize.smallFont);
  }
  tickets->FirstPopup = W::Popup("SkipItGift", canvas, T("SkipIt_GiftTitle"), T("SkipIt_GiftText"), T("SkipIt_Take"), [ref] {
    if (ref) ref->GiveFreeSkipIt();
  });
  tickets->OfferPopup = W::Popup("SkipItOffer", canvas, T("SkipIt_OfferTitle"), T("SkipIt_OfferText"), T("Close"), [ref] {
    if (ref) ref->CloseOffer();
  });
  section->SetActive(false);
  shop->SkipIt = section;
}

}  // namespace

// Builds the page under the menu's canvas, or nothing when the feature is off. The order follows
// the references: the loader and its camera, then the screen, then the widgets its fields point
// to. The presses hold a Ref to the screen and do nothing once it is gone.
void NewRRScreen::BuildInMenu(const MenuEvents::Places& places) {
  if (!ABTestManager::RRenConfigs.RRen) return;
  if (!places.canvas || !places.roomsPage) {
    engine::Log::Error("[Rooms] the menu gave no canvas or Rooms page; the renovation page is not built");
    return;
  }
  GameObject* page = places.roomsPage;
  GameObject* host = GameObject::Create("NewRRScreen", places.canvas);
  // The stage has no parent in the canvas: the rooms stand in the scene and are seen through
  // roomCamera, not as UI.
  GameObject* stage = GameObject::Create("RoomStage");
  RoomLoader* loader = stage->AddComponent<RoomLoader>();
  // The rooms' own camera, sized by the screen's shape; edit buttons stand where it shows a task.
  GameObject* lens = GameObject::Create("RoomCamera", stage);
  lens->transform().SetLocalPosition({0, 0, -10});
  auto* camera = lens->AddComponent<engine::Camera>();
  camera->orthographic = true;
  // The sizer is added after the camera and on the same object, because its Awake looks for one
  // there while its own field is still empty.
  lens->AddComponent<CameraSizeToScreenAspectView>()->camera = camera;
  loader->roomCamera = camera;
  NewRRScreen* screen = host->AddComponent<NewRRScreen>();
  screen->roomLoader = loader;
  engine::Ref<NewRRScreen> ref = screen;
  if (places.menu) {
    screen->topBar = places.menu->TopHud;
    screen->navBar = places.menu->BottomHud;
  }

  // The paint counter in the top bar, where the level's paint flies to.
  TopBar* bar = places.menu && places.menu->TopHud ? places.menu->TopHud->gameObject()->GetComponent<TopBar>() : nullptr;
  // A bar that already has a paint counter keeps it, so building again doesn't add a second one. A
  // bar that was found also means the menu is there, so PaintNav can be set below.
  if (bar && !bar->PaintNavText) {
    GameObject* paint = W::Panel("PaintLabel", bar->gameObject(), kPaintBlockSize, kColour.block, kPaintBlockAt);
    PaintIcons(paint, W::Picture("Paint", paint, {50, 50}, {-42, 0}, kPaintSprite), true);
    bar->PaintNavText = W::Label("Count", paint, "0", {26, 0}, {76, 90}, kSize.smallFont, kColour.text);  // clear of the icon
    bar->PaintNavText->SetBestFit(true);
    places.menu->PaintNav = engine::RectTransform::Of(paint);
  }

  screen->outerRoomName = W::Label("RoomName", page, T("Room"), {0, 230}, {860, 90}, kSize.labelFont, kColour.text);
  screen->outerProgresBar = ProgressBar(page, {0, 140}, screen->outerProgresBarText);
  // The task particles fly to this bar, and the landing's UpdateInfo is what fills it.
  screen->particalDestination = screen->outerProgresBar->gameObject();
  engine::Button* rooms = W::Button("RoomsButton", page, "", {0, -120}, {520, 150}, kColour.play, [ref] {
    if (ref) ref->OnClickRoomsButton();
  });
  screen->chest = rooms->gameObject();
  // Three labels share one spot on the button, so two start hidden and UpdateRoomsButton chooses
  // between them.
  screen->normalOuterButton = W::Label("Decorate", rooms->gameObject(), T("RRen_Decorate"), {0, 0}, {500, 130},
                                       kSize.labelFont, kColour.text)->gameObject();
  screen->newRoomOuterButton = W::Label("NextRoom", rooms->gameObject(), T("RRen_NextRoom"), {0, 0}, {500, 130},
                                        kSize.labelFont, kColour.text)->gameObject();
  screen->treausreRoomOuterButton = W::Label("TreasureRoom", rooms->gameObject(), T("RRen_TreasureRoom"), {0, 0},
                                             {500, 130}, kSize.labelFont, kColour.text)->gameObject();
  screen->newRoomOuterButton->SetActive(false);
  screen->treausreRoomOuterButton->SetActive(false);
  // Has the place and size of the rooms button, so in view mode a press there leaves the viewed
  // room.
  screen->exitViewButton = W::Button("ExitView", page, T("Close"), {0, -120}, {520, 150}, kColour.red, [ref] {
    if (ref) ref->ExitViewMode();
  })->gameObject();
  screen->exitViewButton->SetActive(false);
  screen->themedPrevArrow = W::Button("ThemedPrev", page, "<", {-380, 230}, {100, 100}, kColour.button, [ref] {
    if (ref) ref->OnClickThemedArrow(-1);
  })->gameObject();
  screen->themedNextArrow = W::Button("ThemedNext", page, ">", {380, 230}, {100, 100}, kColour.button, [ref] {
    if (ref) ref->OnClickThemedArrow(+1);
  })->gameObject();
  screen->themedPrevArrow->SetActive(false);
  screen->themedNextArrow->SetActive(false);
  screen->newTaskAvailableNotification = W::Panel("NewTask", rooms->gameObject(), {56, 56}, kColour.red, {250, 60});
  screen->newTaskAvailableNotification->SetActive(false);

  // The room-art service lives across scenes; the first menu makes it.
  if (!RemoteAssetsManager::Instance()) GameObject::Create("RemoteAssetsManager")->AddComponent<RemoteAssetsManager>();
  LoadingPanel(places.canvas);
  Map(page, loader);
  SkipItSection(places.canvas);

  // The task shop.
  GameObject* shop = W::Panel("RoomShop", places.canvas, kShopSize, kColour.popup, {0, -60});
  screen->roomShopPanal = shop;
  screen->title = W::Label("Title", shop, "", {0, 660}, {900, 100}, kSize.titleFont, kColour.darkText);
  screen->paintContainer = W::Box("PaintCounter", shop, {400, 80}, {0, 560});
  PaintIcons(screen->paintContainer.Get(), W::Picture("Paint", screen->paintContainer.Get(), {60, 60}, {-80, 0}, kPaintSprite),
             false);
  screen->paintCount = W::Label("Count", screen->paintContainer.Get(), "0", {40, 0}, {200, 80}, kSize.labelFont, kColour.darkText);
  screen->innerProgresBar = ProgressBar(shop, {0, 480}, screen->innerProgresBarText);
  screen->tasksWindow = W::Box("Tasks", shop, {kShopSize.x, 1100}, {0, -60});
  // The order in this list is the order from top to bottom; Start records the heights in the same
  // order for LayOutSlots.
  for (int i = 0; i < PurchaseTaskButton::kMaxDrops; ++i) screen->buyTasksButtons.emplace_back(Slot(screen->tasksWindow.Get(), i));
  screen->noPaintWindow = W::Box("NoPaint", shop, {kShopSize.x, 600}, {0, 0});
  W::Label("Text", screen->noPaintWindow.Get(), T("RRen_NotEnoughPaint"), {0, 80}, {860, 200}, kSize.labelFont, kColour.darkText);
  screen->noPaintWindow->SetActive(false);
  W::Button("Close", shop, T("Close"), {0, -650}, {300, 110}, kColour.red, [ref] {
    if (ref) ref->SwitchPurchaseWindow(false);
  });
  shop->SetActive(false);

  EditWindow(screen, page, places.canvas);
  screen->customizationPanal = Picker(places.canvas);
  screen->roomFinishWinScreen = CelebrationTemplate(places.canvas);
  screen->noInternetPanel = W::Popup("RoomNoInternet", places.canvas, T("RRen_NoInternetTitle"), T("No internet access"),
                                     T("Close"));
  GameObject* icon = W::Picture("PaintFlight", places.canvas, {90, 90}, {0, 0}, kPaintSprite)->gameObject();
  // The label must be called Text, because GivePaintAnimation finds it by that name to show or
  // hide the x2.
  W::Label("Text", icon, "x2", {50, 40}, {90, 60}, kSize.smallFont, kColour.text)->gameObject()->SetActive(false);
  icon->SetActive(false);
  screen->paintEffect = icon;
  GameObject* particle = W::Picture("TaskFlight", places.canvas, {60, 60}, {0, 0}, kPaintSprite)->gameObject();
  // FlyEffect clones this one for each flight, while the paint icon above is a single object that
  // is shown and hidden again.
  particle->SetActive(false);
  screen->taskPartical = particle;
}

// Closes one thing per call, the picker before the shop, and tells whether it closed something.
// With both open, the first two calls return true and the third false.
bool NewRRScreen::DismissForBot() {
  NewRRScreen* screen = Instance();
  if (!screen) return false;
  if (screen->customizationPanal && screen->customizationPanal->shown()) {
    screen->customizationPanal->CloseWindow();
    return true;
  }
  if (screen->roomShopPanal && screen->roomShopPanal->activeSelf()) {
    screen->SwitchPurchaseWindow(false);
    return true;
  }
  return false;
}
