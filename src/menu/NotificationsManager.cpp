#include "menu/NotificationsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"

void NotificationsManager::OnEnable() {
  engine::Objects::DontDestroyOnLoad(gameObject());
  NotificationsEnabled = engine::Prefs::GetInt(kNotificationsEnabled, 0) == 1;
}

void NotificationsManager::Initialize() {
  NotificationsBuffer.emplace();
  if (!GameNotificationsManager) {
    engine::Log::Warning("[Notifications] no notification layer; nothing will be scheduled");
    return;
  }
  GameNotificationsManager->Initialize({{ChannelId, kChannelName, kChannelDescription}});
}
