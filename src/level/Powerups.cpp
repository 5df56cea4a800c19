#include "level/Powerups.h"

#include "core/FMODAudioManager.h"
#include "data/ABTestManager.h"
#include "events/pass/QuestsUtils.h"

void Powerups::AddRocket(engine::Vector3 /*position*/, bool isFree) {
  FMODAudioManager* audio = FMODAudioManager::Instance();
  if (!isFree) {
    // Spending a bought rocket belongs to the bar's buttons.
    if (audio) audio->PlayRocketPlacementEvent();
    return;
  }
  // Weekly quest 1 comes with the weekly quests.
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(kFreeRocketQuest, 1);
  if (audio) audio->PlayRocketFeverEvent();
}

void Powerups::AddRocketFill() {
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayRocketPlacementEvent();
}
