#include "menu/GameNotificationsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

void GameNotificationsManager::Initialize(std::vector<GameNotificationChannel> channels) {
  if (started_) {
    engine::Log::Warning("[Notifications] the notification layer is already started; ignored");
    return;
  }
  started_ = true;
  channels_ = std::move(channels);
  engine::Scheduler::After(0, [this] { initialized_ = true; }, this, {.name = "NotificationsReady", .unscaled = true});
}
