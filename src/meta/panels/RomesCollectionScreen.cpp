/*
 * Shows the rooms map, scrolls it to the player's room and runs its jump buttons. OnEnable fetches
 * the record that the other methods rely on, loads the cards, starts the countdown in a themed
 * period and schedules the first scroll. Scrolling goes through SnapTo, which centres a card or
 * panel using DistanceFromCentre. Update uses the same distance to decide which jump buttons to
 * show, and fades them when the player stops touching. The rooms list runs from the bottom of the
 * map to the top, so its front is the lowest card.
 */
#include "meta/panels/RomesCollectionScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/UiTweens.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "menu/GameScenes.h"
#include "meta/panels/NewRRScreen.h"
#include "meta/panels/RemoteAssetsManager.h"
#include "meta/panels/RoomLoader.h"
#include "meta/panels/RoomMapItem.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomProgress.h"

using Game::Scripts::Data::RRenData;

namespace {

std::string TwoDigits(int n) { return n <= 9 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

// Gives a card index counted from 0. With 20 rooms, room 5 gives 4, its own card, while room 20
// gives 18, the card before the last. The result can be negative, so ScrollToItem clamps it.
int RomesCollectionScreen::ScrollTarget(int currentRoom, int maxRooms) {
  return currentRoom < maxRooms ? currentRoom - 1 : currentRoom - 2;
}

// Shows the two largest useful units: 2 days 3 hours reads "02d 03h", 5 hours 7 minutes reads "05h
// 07m". Once the end has passed, the negative parts are raised to 0 and the text reads "00m 00s".
std::string RomesCollectionScreen::CountdownText(engine::TimeSpan remaining) {
  if (remaining.Days() >= 1) return TwoDigits(remaining.Days()) + "d " + TwoDigits(remaining.Hours()) + "h";
  if (remaining.Hours() >= 1) return TwoDigits(remaining.Hours()) + "h " + TwoDigits(remaining.Minutes()) + "m";
  return TwoDigits(std::max(remaining.Minutes(), 0)) + "m " + TwoDigits(std::max(remaining.Seconds(), 0)) + "s";
}

// False while there is no record, so the scroll methods can ask at any time.
bool RomesCollectionScreen::InThemePeriod() const { return ReData && ReData->IsInThemePeriod(); }

void RomesCollectionScreen::OnEnable() {
  topMostPoint = TopTarget();
  if (!rooms.empty() && rooms.front()) bottomMostPoint = engine::RectTransform::Of(rooms.front()->gameObject());
  ReData = DataManager::Get<RRenData>();
  if (!ReData) {
    engine::Log::Error("[Rooms] no room record; the rooms map stays empty");
    return;
  }
  ABTestManager::ApplyThemedPeriod();
  const bool period = InThemePeriod();
  if (ThemUI) ThemUI->SetActive(period);
  if (period) {
    // A date that cannot be parsed falls back to a default DateTime instead of stopping the screen
    // from opening.
    StartDate = engine::DateTime::Parse(ABTestManager::RRenConfigs.ThemedStarDate2).value_or(engine::DateTime{});
    EndDate = engine::DateTime::Parse(ABTestManager::RRenConfigs.ThemedEndDate2).value_or(engine::DateTime{});
    StartCoroutine(Countdown());
  }
  const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
  RoomProgress::SyncSavedLists(*ReData, catalogue.rooms, catalogue.themedRoom);
  for (const auto& card : themedRoom) {
    if (card) card->LoadRoomUI(false);
  }
  for (const auto& card : rooms) {
    if (card) card->LoadRoomUI(false);
  }
  engine::Scheduler::After(kScrollDelay, [this] { ScrollToItem(); }, this);
  if (roomLoader) roomLoader->LoadCurrentRoom();
  // The room after the current one, fetched ahead once a run from here (themed rooms are built in).
  if (RemoteAssetsManager* remote = RemoteAssetsManager::Instance();
      remote && !remote->firstRomeCollectionStartUp && !ReData->IsInThemedMode()) {
    // LoadnextRooms starts one past the index it gets: in room 5 this passes 4, the current card,
    // and card 5 is fetched, which is room 6.
    remote->LoadnextRooms(ReData->CurrentRoom - 1, 1);
    // The flag is kept on the manager, which outlives the scene, so a newly built map screen still
    // sees that the fetch was made.
    remote->firstRomeCollectionStartUp = true;
  }
  if (morePaintInComingSoon) morePaintInComingSoon->SetActive(ReData->IsMaxRoomsUnlocked(false, false));
  if (ABTestManager::RRenConfigs.ChampionsLeague) {
    if (treasureRoomPanel) treasureRoomPanel->SetActive(true);
    // A running league shows only the finished rooms.
    if (ReData->inLeague && ReData->IsEndLeagueActive()) {
      // Cards hidden here stay off until ShowAllRooms turns them on again.
      for (const auto& card : rooms) {
        if (card) card->gameObject()->SetActive(card->state() == RoomMapItem::CardState::Completed);
      }
    }
  }
}

// Writes the text before the first wait, so the label is right as soon as the screen opens. The
// end is tested after each wait, and when it has passed the label keeps its last text.
engine::Routine RomesCollectionScreen::Countdown() {
  while (true) {
    const engine::TimeSpan remaining = EndDate - engine::DeviceClock::Now();
    if (TimerText) TimerText->SetText(CountdownText(remaining));
    co_await engine::WaitForSeconds{1.0};
    if (!(engine::DeviceClock::Now() < EndDate)) co_return;
  }
}

// The content position that would centre a card: a card at y -600 gives 600, less kThemedShift in
// a themed period. A bad index or an unset card gives 0.
float RomesCollectionScreen::ScrollPositionFor(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= rooms.size() || !rooms[static_cast<size_t>(index)]) return 0;
  float y = -engine::RectTransform::Of(rooms[static_cast<size_t>(index)]->gameObject())->anchoredPosition().y;
  if (InThemePeriod()) y -= kThemedShift;
  return y;
}

void RomesCollectionScreen::ScrollToItem() {
  if (!ReData || !Content || rooms.empty()) return;
  // Without a loader the number of cards stands in for the room limit.
  const int maxRooms = roomLoader ? roomLoader->MaxRooms : static_cast<int>(rooms.size());
  // The clamp covers the low end too: room 1 with a limit of 1 gives -1 from ScrollTarget and
  // lands on card 0.
  const int index = std::clamp(ScrollTarget(ReData->CurrentRoom, maxRooms), 0, static_cast<int>(rooms.size()) - 1);
  if (rooms[static_cast<size_t>(index)]) SnapTo(engine::RectTransform::Of(rooms[static_cast<size_t>(index)]->gameObject()), false);
}

// Signed distance of a row from the middle of the view: content at 500 and a row at -800 give
// -300. A missing item counts as centred, so Update hides the jump button that belongs to it.
float RomesCollectionScreen::DistanceFromCentre(const engine::RectTransform* item) const {
  if (!item || !Content) return 0;
  // Rows are children of the content, whose centre sits on the view's centre at position 0.
  return Content->anchoredPosition().y + item->anchoredPosition().y;
}

void RomesCollectionScreen::SnapTo(engine::RectTransform* target, bool smooth) {
  if (!target || !Content) return;
  const engine::Vector2 at = Content->anchoredPosition();
  // Taking the distance away centres the target: content at 500 with a distance of -300 moves to
  // 800, where a row at -800 has distance 0.
  const float y = at.y - DistanceFromCentre(target);
  // A snap still running would go on moving the content and fight the new position.
  engine::Tweens::Kill(Content.Get());
  if (smooth) {
    engine::UiTweens::AnchorPos(*Content, {at.x, y}, kSnapSeconds);
  } else {
    Content->SetAnchoredPosition({at.x, y});
  }
  // The themed section pushes the list down; a smooth move still ends on its own target.
  if (InThemePeriod()) {
    const engine::Vector2 now = Content->anchoredPosition();
    Content->SetAnchoredPosition({now.x, now.y - kThemedShift});
  }
}

// The highest thing on the map: the coming-soon panel if it is active, then the treasure room
// panel, then the last card. Null when none of them exists.
engine::RectTransform* RomesCollectionScreen::TopTarget() const {
  if (comingSoonPanel && comingSoonPanel->activeSelf()) return engine::RectTransform::Of(comingSoonPanel.Get());
  if (treasureRoomPanel && treasureRoomPanel->activeSelf()) return engine::RectTransform::Of(treasureRoomPanel.Get());
  return rooms.empty() || !rooms.back() ? nullptr : engine::RectTransform::Of(rooms.back()->gameObject());
}

void RomesCollectionScreen::SnapToTop() { SnapTo(TopTarget(), true); }

void RomesCollectionScreen::SnapToBottom() {
  if (!rooms.empty() && rooms.front()) SnapTo(engine::RectTransform::Of(rooms.front()->gameObject()), true);
}

// Decides about the jump buttons each frame. They can appear only while the player touches the
// screen; without a touch they are hidden or faded, never shown.
void RomesCollectionScreen::Update() {
  NewRRScreen* screen = NewRRScreen::Instance();
  // Only on the map itself (not while another room is being viewed).
  if (!ABTestManager::RRenConfigs.ChampionsLeague || (screen && screen->viewMode())) {
    ShowJumpButton(topSnapButton.Get(), topBtnComponent.Get(), topBtnText.Get(), false);
    ShowJumpButton(bottomSnapButton.Get(), bottomBtnComponent.Get(), bottomBtnText.Get(), false);
    return;
  }
  const bool touched = engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
  const bool topFar = std::abs(DistanceFromCentre(topMostPoint.Get())) > kJumpButtonReach;
  const bool bottomFar = std::abs(DistanceFromCentre(bottomMostPoint.Get())) > kJumpButtonReach;
  if (touched) {
    // The linger time counts from the last frame with a touch, so the buttons stay up during a
    // long drag.
    hideButtonsTimer = 0;
    ShowJumpButton(topSnapButton.Get(), topBtnComponent.Get(), topBtnText.Get(), topFar);
    ShowJumpButton(bottomSnapButton.Get(), bottomBtnComponent.Get(), bottomBtnText.Get(), bottomFar);
    return;
  }
  // Without a touch the content can still move, for example in a smooth snap, so a button goes
  // away once its target is within reach.
  if (!topFar) ShowJumpButton(topSnapButton.Get(), topBtnComponent.Get(), topBtnText.Get(), false);
  if (!bottomFar) ShowJumpButton(bottomSnapButton.Get(), bottomBtnComponent.Get(), bottomBtnText.Get(), false);
  hideButtonsTimer += engine::Time::deltaTime();
  if (hideButtonsTimer > kJumpButtonsLinger) FadeJumpButtons();
}

void RomesCollectionScreen::ShowJumpButton(engine::GameObject* button, engine::Button* picture, engine::Text* text,
                                           bool show) {
  if (!button) return;
  if (!show) {
    button->SetActive(false);
    return;
  }
  // Clearing the flag makes the end of a running fade do nothing, so it cannot hide a button that
  // was just shown again.
  fading_ = false;
  for (engine::Graphic* part : {static_cast<engine::Graphic*>(picture ? picture->GetComponent<engine::Image>() : nullptr),
                                static_cast<engine::Graphic*>(text)}) {
    if (!part) continue;
    // The fade has to be stopped before alpha is set, or it would pull the part back towards 0.
    engine::Tweens::Kill(part);
    part->SetAlpha(1);
  }
  button->SetActive(true);
}

void RomesCollectionScreen::FadeJumpButtons() {
  // One fade at a time; its end hides both buttons.
  if (fading_) return;
  // Stays true after the fade has ended, until a button is shown again. Update calls this on every
  // idle frame past the linger time, and the flag keeps it from starting new fades.
  fading_ = true;
  engine::Ref<RomesCollectionScreen> self = this;
  for (engine::Button* button : {topBtnComponent.Get(), bottomBtnComponent.Get()}) {
    if (engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr) {
      engine::UiTweens::Fade(*image, 0, kJumpButtonsFade);
    }
  }
  if (topBtnText) engine::UiTweens::Fade(*topBtnText, 0, kJumpButtonsFade);
  if (!bottomBtnText) return;
  // All the fades have the same length, so the end of this one serves for both buttons.
  engine::UiTweens::Fade(*bottomBtnText, 0, kJumpButtonsFade)->OnComplete([self] {
    if (!self || !self->fading_) return;
    if (self->topSnapButton) self->topSnapButton->SetActive(false);
    if (self->bottomSnapButton) self->bottomSnapButton->SetActive(false);
  });
}

// Loads the player's current room and asks for the next room's art ahead of time, then reloads the
// cards so that they follow the record. Themed cards are reloaded only during their period.
void RomesCollectionScreen::LoadRoom() {
  if (!ReData) return;
  if (roomLoader) roomLoader->LoadRoom(ReData->CurrentRoom, false);
  if (RemoteAssetsManager* remote = RemoteAssetsManager::Instance()) remote->LoadnextRooms(ReData->CurrentRoom - 1, 1);
  for (const auto& card : rooms) {
    if (card) card->LoadRoomUI(false);
  }
  if (InThemePeriod()) {
    for (const auto& card : themedRoom) {
      if (card) card->LoadRoomUI(false);
    }
  }
}

// Undoes the filter that OnEnable applies during a running league.
void RomesCollectionScreen::ShowAllRooms() {
  for (const auto& card : rooms) {
    if (card) card->gameObject()->SetActive(true);
  }
}

#ifdef ORBILUNE_DEBUG_BUILD
void RomesCollectionScreen::CheatSkipRooms(const std::string& field) {
  ReData = DataManager::Get<RRenData>();
  // Text that is not a number gives 0 and is refused below, as is a number larger than the count
  // of saved rooms.
  const int n = std::atoi(field.c_str());
  if (!ReData || n < 1 || static_cast<size_t>(n) > ReData->Rooms.size()) {
    engine::Log::Warning("[Rooms] room skip to \"" + field + "\" refused: no such room");
    return;
  }
  // Entering 3 completes the rooms at indexes 0 to 2, gives each of their tasks option 0 and makes
  // 3 the current room, at its first group.
  for (int r = 0; r < n; ++r) {
    auto& room = ReData->Rooms[static_cast<size_t>(r)];
    for (auto& task : room.Tasks) task.Option = 0;
    room.Completed = true;
  }
  ReData->CurrentRoom = n;
  ReData->CurrentGroup = 1;
  ReData->Save();
  // Saved first and then the menu scene is loaded, so its screens are built from the changed
  // record.
  engine::Scenes::LoadAsync(GameScenes::kMenuScene);
}
#endif
