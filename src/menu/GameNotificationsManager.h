#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/DateTime.h"

struct GameNotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

// A local notification as the platform layer keeps it.
struct GameNotification {
  std::optional<int> id;
  std::string title;
  std::string body;
  std::optional<engine::DateTime> deliveryTime;  // device local time
};

// A scheduled notification waiting for its delivery time.
struct PendingNotification {
  GameNotification notification;
  bool reschedule = false;
};

// The platform's local-notification layer. The desktop has none, so this stand-in keeps the
// channels it was given, reports itself ready one frame after it was asked to start (as a
// device layer does some time later), and keeps what it is given to schedule: the pending
// list lives in "notifications.json" of the data folder so that it lasts across launches as on
// a device, and a notification leaves it once the device clock reaches its delivery time.
// Nothing is shown; every hand-over is recorded for tests.
class GameNotificationsManager : public engine::Component {
 public:
  static constexpr const char* kPendingFile = "notifications.json";

  void Initialize(std::vector<GameNotificationChannel> channels);
  bool Initialized() const { return initialized_; }
  bool InitializeStarted() const { return started_; }
  const std::vector<GameNotificationChannel>& Channels() const { return channels_; }

  GameNotification CreateNotification() const { return {}; }
  // Adds the notification to the pending list; the entry stays valid until it is delivered.
  PendingNotification& ScheduleNotification(GameNotification notification);
  // The notifications not yet delivered by the device clock.
  const std::list<PendingNotification>& PendingNotifications();
  // Everything handed over for scheduling, in order (kept for tests).
  const std::vector<GameNotification>& ScheduledLog() const { return scheduledLog_; }

 protected:
  void Awake() override;

 private:
  void DropDelivered();
  void Load();
  void Store() const;

  std::vector<GameNotificationChannel> channels_;
  std::list<PendingNotification> pending_;
  std::vector<GameNotification> scheduledLog_;
  bool started_ = false;
  bool initialized_ = false;
};
