#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "menu/GameNotificationsManager.h"

// The one place through which the game schedules local notifications; kept across scene loads.
// Off until the player switches them on. A request waits for the platform layer to be ready,
// passes through the buffer in order, and is dropped when a notice with its id is still
// pending, so a pending notice is never replaced or moved. Ids: NotificationsUtils.
class NotificationsManager : public SingletonMB<NotificationsManager> {
 public:
  static constexpr const char* kNotificationsEnabled = "NotificationsEnabled";
  static constexpr const char* kChannelName = "Default Game Channel";
  static constexpr const char* kChannelDescription = "Generic notifications";
  static constexpr double kPeriodicDelay = 0.1;

  engine::Ref<::GameNotificationsManager> GameNotificationsManager;  // the platform layer
  bool NotificationsEnabled = false;
  std::string ChannelId = "main_channel";
  // Notifications made on the layer and not yet handed to it; created by Initialize.
  std::optional<std::vector<GameNotification>> NotificationsBuffer;

  // Creates the empty buffer and starts the platform layer with the one channel. Called once
  // by the start-up.
  void Initialize();
  // A notice delivered at local now + TimeToDelivery; nothing while notifications are off.
  void CreateNotification(int Id, const std::string& Title, const std::string& Body, engine::TimeSpan TimeToDelivery);
  void ToggleNotifications(bool IsEnabled);
  bool IsNotificationsEnabled() const { return NotificationsEnabled; }
  // Asked after a won level: with notifications off, the platform's permission step and the
  // periodic notices (dropped, since they are off); the switch itself stays as it is.
  void AskAuthorization();
  // The four re-engagement notices, 24, 72, 168 and 336 hours from now.
  void CreatePeriodicNotifications();
  bool IsScheduled(int Id);

 protected:
  void OnEnable() override;

 private:
  engine::Routine StartPeriodic();
  engine::Routine AddStep(int id, std::string title, std::string body, engine::DateTime deliveryTime);
  engine::Routine SchedulingPass();
  engine::Routine PermissionStep();
  bool LayerReady() const;
};
