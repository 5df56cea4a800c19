#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class QuestsNotificationsManager;

// A quest completion toast: counted by its manager while it is on screen, gone after kShowTime.
// One made inside a hidden manager never shows, so it is never counted.
class QuestNotificationController : public engine::Component {
 public:
  static constexpr double kShowTime = 2.5;
  static constexpr engine::Vector2 kSize{820, 150};

  engine::Ref<engine::Text> NotificationText, QuestProgressText;
  engine::Ref<QuestsNotificationsManager> Manager;

  void DestroyNotification();
  // A hidden toast under parent at position.
  static QuestNotificationController* Build(engine::GameObject* parent, engine::Vector2 position,
                                            QuestsNotificationsManager* manager);

 protected:
  void OnEnable() override;

 private:
  bool counted_ = false;
};
