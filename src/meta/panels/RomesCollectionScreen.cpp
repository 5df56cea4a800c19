#include "meta/panels/RomesCollectionScreen.h"

#include <algorithm>
#include <cstdio>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/time/DeviceClock.h"
#include "meta/panels/RemoteAssetsManager.h"
#include "meta/panels/RoomLoader.h"
#include "meta/panels/RoomMapItem.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomProgress.h"

using Game::Scripts::Data::RRenData;

namespace {

std::string TwoDigits(int n) { return n <= 9 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

int RomesCollectionScreen::ScrollTarget(int currentRoom, int maxRooms) {
  return currentRoom < maxRooms ? currentRoom - 1 : currentRoom - 2;
}

std::string RomesCollectionScreen::CountdownText(engine::TimeSpan remaining) {
  if (remaining.Days() >= 1) return TwoDigits(remaining.Days()) + "d " + TwoDigits(remaining.Hours()) + "h";
  if (remaining.Hours() >= 1) return TwoDigits(remaining.Hours()) + "h " + TwoDigits(remaining.Minutes()) + "m";
  return TwoDigits(std::max(remaining.Minutes(), 0)) + "m " + TwoDigits(std::max(remaining.Seconds(), 0)) + "s";
}

bool RomesCollectionScreen::InThemePeriod() const { return ReData && ReData->IsInThemePeriod(); }

void RomesCollectionScreen::OnEnable() {
  ReData = DataManager::Get<RRenData>();
  if (!ReData) {
    engine::Log::Error("[Rooms] no room record; the rooms map stays empty");
    return;
  }
  ABTestManager::ApplyThemedPeriod();
  const bool period = InThemePeriod();
  if (ThemUI) ThemUI->SetActive(period);
  if (period) {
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
  if (roomLoader) roomLoader->LoadRoom(ReData->CurrentRoom, false);
  // The room after the current one, fetched ahead once a run from here.
  if (RemoteAssetsManager* remote = RemoteAssetsManager::Instance(); remote && !remote->firstRomeCollectionStartUp) {
    remote->LoadnextRooms(ReData->CurrentRoom - 1, 1);
    remote->firstRomeCollectionStartUp = true;
  }
  if (morePaintInComingSoon) morePaintInComingSoon->SetActive(ReData->IsMaxRoomsUnlocked(false, false));
  if (ABTestManager::RRenConfigs.ChampionsLeague) {
    if (treasureRoomPanel) treasureRoomPanel->SetActive(true);
    // A running league shows only the finished rooms.
    if (ReData->inLeague && ReData->IsEndLeagueActive()) {
      for (const auto& card : rooms) {
        if (card) card->gameObject()->SetActive(card->state() == RoomMapItem::CardState::Completed);
      }
    }
  }
}

engine::Routine RomesCollectionScreen::Countdown() {
  while (true) {
    const engine::TimeSpan remaining = EndDate - engine::DeviceClock::Now();
    if (TimerText) TimerText->SetText(CountdownText(remaining));
    co_await engine::WaitForSeconds{1.0};
    if (!(engine::DeviceClock::Now() < EndDate)) co_return;
  }
}

float RomesCollectionScreen::ScrollPositionFor(int index) const {
  // Card 0 sits at the bottom of the content, each next one a step higher.
  float y = -kCardStep * static_cast<float>(std::max(index, 0));
  if (InThemePeriod()) y -= kThemedShift;
  return y;
}

void RomesCollectionScreen::ScrollToItem() {
  if (!ReData || !Content) return;
  const int maxRooms = roomLoader ? roomLoader->MaxRooms : static_cast<int>(rooms.size());
  const int index = ScrollTarget(ReData->CurrentRoom, maxRooms);
  const engine::Vector2 at = Content->anchoredPosition();
  Content->SetAnchoredPosition({at.x, ScrollPositionFor(index)});
}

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

void RomesCollectionScreen::ShowAllRooms() {
  for (const auto& card : rooms) {
    if (card) card->gameObject()->SetActive(true);
  }
}
