/*
 * Shows one of four looks according to the option saved for another room's task. Each time the
 * object is enabled, a coroutine waits for the end of the frame, hides the looks, reads the saved
 * option and turns on the one that LookFor returns.
 */
#include "meta/rooms/CarryOverAsset.h"

#include <string>

#include "data/DataManager.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using Game::Scripts::Data::RoomData;
using Game::Scripts::Data::RRenData;

void CarryOverAsset::OnEnable() { StartCoroutine(ShowSavedLook()); }

engine::GameObject* CarryOverAsset::LookFor(int option) const {
  switch (option) {
    case 3: return option3.Get();
    case 2: return option2.Get();
    case 1: return option1.Get();
    // Takes -1 for an unbought task and 0 for a bare one alike.
    default: return defaultOption.Get();
  }
}

engine::Routine CarryOverAsset::ShowSavedLook() {
  co_await engine::EndOfFrame{};
  for (const auto& look : {defaultOption, option1, option2, option3}) {
    if (look) look->SetActive(false);
  }
  int option = -1;
  const RRenData* data = DataManager::Get<RRenData>();
  const std::vector<RoomData>* list = data ? (themed ? &data->ThemedRooms_2 : &data->Rooms) : nullptr;
  const size_t room = static_cast<size_t>(sourceRoom - 1);
  const size_t task = static_cast<size_t>(sourceTaskID - 1);
  // The numbers count from 1. A 0 would wrap to a huge index after the subtraction, so both are
  // checked before the entry is read.
  if (list && sourceRoom >= 1 && room < list->size() && sourceTaskID >= 1 && task < (*list)[room].Tasks.size()) {
    option = (*list)[room].Tasks[task].Option;
  } else {
    engine::Log::Warning("[Rooms] a carried-over look names task " + std::to_string(sourceTaskID) + " of room " +
                         std::to_string(sourceRoom) + ", which has no saved entry; the default look shows");
  }
  if (engine::GameObject* look = LookFor(option)) look->SetActive(true);
}
