/*
 * Applies and saves the look picked for one task at a time. InitlaizePanel sets currentTask, the
 * choice and gold handlers work on it, and CloseWindow clears it, so a press or a video result
 * that comes after closing changes nothing. FinishCustomization hands the task to NewRRScreen
 * before it closes the picker.
 */
#include "meta/panels/CustomizationPanal.h"

#include "data/DataManager.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Image.h"
#include "menu/AdsGameManager.h"
#include "meta/panels/NewRRScreen.h"
#include "meta/rooms/RRTask.h"

namespace {

void SaveRooms() {
  if (auto* data = DataManager::Get<Game::Scripts::Data::RRenData>()) data->Save();
}

}  // namespace

bool CustomizationPanal::shown() const { return gameObject()->activeSelf(); }

void CustomizationPanal::InitlaizePanel(RRTask* task, bool showCloseButton) {
  if (!task) {
    engine::Log::Warning("[Rooms] the picker was asked to open for no task");
    return;
  }
  if (finishCustomizationBtn) finishCustomizationBtn->SetActive(showCloseButton);
  gameObject()->SetActive(true);
  currentTask = task;
  const engine::Ref<engine::Image> choices[] = {firstChoice, secondChoice, ThirdChoice};
  for (size_t i = 0; i < 3; ++i) {
    // A choice for which the task has no sprite keeps its present picture.
    if (choices[i] && i < task->optionSprites.size()) choices[i]->SetSprite(task->optionSprites[i]);
  }
  if (rvItem) rvItem->SetActive(false);
  if (lockItem) lockItem->SetActive(false);
}

void CustomizationPanal::OnClickSetFurniture(int i) {
  if (!currentTask) return;
  Game::Scripts::Data::TaskData* saved = currentTask->taskData();
  if (!saved) {
    engine::Log::Error("[Rooms] the picker's task has no saved entry; the look is not kept");
    return;
  }
  if (i == kGoldLook && !saved->goldItem) return;
  // saved->Option still holds the old look here, so this must come before SaveOption replaces it.
  currentTask->SetObjectOption(i, saved->Option, kLookSeconds);
  currentTask->SaveOption(i);
  SaveRooms();
}

void CustomizationPanal::RVGoldItem(SkipItButton* skipItButton) {
  if (dontShowRv) {
    RVDone(true);
    return;
  }
  AdsGameManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &CustomizationPanal::RVDone), kGoldPlacement,
                                    skipItButton);
}

void CustomizationPanal::RVDone(bool watched) {
  if (!watched || !currentTask) return;
  Game::Scripts::Data::TaskData* saved = currentTask->taskData();
  if (!saved) return;
  // The unlock is set before the look is applied, because OnClickSetFurniture refuses look 3 while
  // goldItem is false.
  saved->goldItem = true;
  SaveRooms();
  if (rvItem) rvItem->SetActive(false);
  if (lockItem) lockItem->SetActive(false);
  OnClickSetFurniture(kGoldLook);
}

void CustomizationPanal::FinishCustomization() {
  NewRRScreen* screen = NewRRScreen::Instance();
  if (screen) {
    // CloseWindow clears currentTask, so the effect has to be started first.
    screen->FlyEffect(currentTask.Get());
    screen->SwitchHomeUI(true);
  }
  CloseWindow();
}

void CustomizationPanal::CloseWindow() {
  currentTask = nullptr;
  gameObject()->SetActive(false);
}
