#pragma once

#include <array>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
struct Quest;

// The toast shown the moment a weekly quest reaches its target (once a quest and week), stacked
// under the toasts still on screen, and in the level scene a reminder of the quest closest to
// done. One lives in each scene: the menu's events table builds the menu's, and the level
// scene's is built when that scene has loaded (the level knows nothing of the events' panels).
// The quest store reaches the last one registered through its notifications listener.
class QuestsNotificationsManager : public SingletonMB<QuestsNotificationsManager> {
 public:
  static constexpr float NOTIFICATION_STACK_SPAN = 176.0f;
  static constexpr double kReminderTime = 3.0;
  static constexpr engine::Vector2 kToastPlace{0, 640};

  std::vector<Quest> DailyQuests;  // no daily list is authored
  engine::Ref<engine::GameObject> QuestNotification;  // where the toasts start; they are made beside it
  int NotificationCount = 0;
  engine::Ref<engine::GameObject> QuestReminder;
  engine::Ref<engine::Text> QuestReminderText;
  bool IsMenuScene = false;
  std::array<int, 3> LV_ExclusionLevels{7, 12, 17};

  // The manager over a scene's canvas.
  static QuestsNotificationsManager* Build(engine::GameObject* canvas, bool isMenuScene);
  // The one the store reports to; null before one registered.
  static QuestsNotificationsManager* Registered();

  void CheckAndDisplayNotifications(int QuestIndex, bool IsDailyQuest);
  void ShowQuestsReminder();
  void ShowQuestsReminder(float Delay);
  void UpdateNotificationCount(int NotificationDeltaCount);
  // The toasts on screen, oldest first.
  std::vector<engine::GameObject*> Toasts() const;

  // Points the level scene at its own manager once it has loaded (every start does this).
  static void ListenToLevelScene();

 protected:
  void OnEnable() override;

 private:
  void Toast(const std::string& text, int target);
  bool started_ = false;
};
