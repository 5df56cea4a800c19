#pragma once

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
  std::optional<engine::DateTime> deliveryTime;
};

// The platform's local-notification layer. The desktop has none, so this stand-in keeps the
// channels it was given and reports itself ready one frame after it was asked to start, as a
// device layer does some time later.
class GameNotificationsManager : public engine::Component {
 public:
  void Initialize(std::vector<GameNotificationChannel> channels);
  bool Initialized() const { return initialized_; }
  bool InitializeStarted() const { return started_; }
  const std::vector<GameNotificationChannel>& Channels() const { return channels_; }

 private:
  std::vector<GameNotificationChannel> channels_;
  bool started_ = false;
  bool initialized_ = false;
};
