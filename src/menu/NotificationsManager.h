#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "menu/GameNotificationsManager.h"

// The one place through which the game schedules local notifications; kept across scene loads.
// (The least the start-up needs: the player's switch, the buffer and the one channel.)
class NotificationsManager : public SingletonMB<NotificationsManager> {
 public:
  static constexpr const char* kNotificationsEnabled = "NotificationsEnabled";
  static constexpr const char* kChannelName = "Default Game Channel";
  static constexpr const char* kChannelDescription = "Generic notifications";

  engine::Ref<::GameNotificationsManager> GameNotificationsManager;  // the platform layer
  bool NotificationsEnabled = false;
  std::string ChannelId = "main_channel";
  // Notifications made on the layer and not yet handed to it; created by Initialize.
  std::optional<std::vector<GameNotification>> NotificationsBuffer;

  // Creates the empty buffer and starts the platform layer with the one channel. Called once
  // by the start-up.
  void Initialize();
  bool IsNotificationsEnabled() const { return NotificationsEnabled; }

 protected:
  void OnEnable() override;
};
