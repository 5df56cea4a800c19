/*
 * Turns notification requests into entries of a buffer and hands them to the platform layer from
 * coroutines. A request passes the on/off switch, waits in AddStep for the layer and the buffer,
 * is appended, and starts a SchedulingPass that empties the buffer from the front. The switch is
 * kept in Prefs and is off when nothing is stored.
 */
#include "menu/NotificationsManager.h"

#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "menu/NotificationsUtils.h"

namespace {
constexpr engine::LogTag kLogTag{"Notifications"};
}  // namespace

void NotificationsManager::OnEnable() {
  engine::Objects::DontDestroyOnLoad(gameObject());
  // The delay in StartPeriodic lets the stored switch be read on the next line before the periodic
  // requests test it.
  StartCoroutine(StartPeriodic());
  NotificationsEnabled = engine::Prefs::GetInt(kNotificationsEnabled, 0) == 1;
}

engine::Routine NotificationsManager::StartPeriodic() {
  co_await engine::WaitForSeconds{kPeriodicDelay};
  CreatePeriodicNotifications();
}

void NotificationsManager::Initialize() {
  // Created even without a layer, but AddStep needs both, so requests keep waiting while the layer
  // is absent.
  NotificationsBuffer.emplace();
  if (!GameNotificationsManager) {
    engine::Log::Warning(kLogTag, "no notification layer; nothing will be scheduled");
    return;
  }
  GameNotificationsManager->Initialize({{ChannelId, kChannelName, kChannelDescription}});
}

void NotificationsManager::CreatePeriodicNotifications() {
  struct Periodic {
    int id;
    double hours;
  };
  static constexpr Periodic kPeriodic[] = {{NotificationsUtils::DAY_1_NOTIFICATION_ID, 24},
                                           {NotificationsUtils::DAY_3_NOTIFICATION_ID, 72},
                                           {NotificationsUtils::DAY_7_NOTIFICATION_ID, 168},
                                           {NotificationsUtils::DAY_14_NOTIFICATION_ID, 336}};
  // Ids are fixed, so calling this again while a notice is pending leaves that notice at its
  // earlier delivery time.
  for (const Periodic& p : kPeriodic) {
    CreateNotification(p.id, Localization::GetTranslation("Not_Title"), Localization::GetTranslation("Not_Body"),
                       engine::TimeSpan::FromHours(p.hours));
  }
}

void NotificationsManager::CreateNotification(int Id, const std::string& Title, const std::string& Body,
                                              engine::TimeSpan TimeToDelivery) {
  // The switch is tested at the moment of the request; the later steps do not look at it again.
  if (!NotificationsEnabled) return;
  engine::DateTime deliveryTime = engine::DeviceClock::Now().Add(TimeToDelivery);
  StartCoroutine(AddStep(Id, Title, Body, deliveryTime));
}

bool NotificationsManager::LayerReady() const { return GameNotificationsManager && GameNotificationsManager->Initialized(); }

// The strings are taken by value because the coroutine outlives the caller's references once it
// suspends.
engine::Routine NotificationsManager::AddStep(int id, std::string title, std::string body,
                                              engine::DateTime deliveryTime) {
  // A request made before the layer is ready keeps its delivery time and tries once a frame.
  while (!LayerReady() || !NotificationsBuffer) co_await engine::EndOfFrame{};
  GameNotification notification = GameNotificationsManager->CreateNotification();
  notification.id = id;
  notification.title = std::move(title);
  notification.body = std::move(body);
  notification.deliveryTime = deliveryTime;
  NotificationsBuffer->push_back(std::move(notification));
  StartCoroutine(SchedulingPass());
}

// Handles at most one entry per frame and ends when the buffer is empty after the wait. Several
// passes may overlap, since each AddStep starts one; taking and erasing the front happen with no
// suspension between them, so no entry is handled twice.
engine::Routine NotificationsManager::SchedulingPass() {
  while (true) {
    if (LayerReady() && NotificationsBuffer && !NotificationsBuffer->empty()) {
      // Copied out first, because the erase invalidates the front element.
      GameNotification first = NotificationsBuffer->front();
      NotificationsBuffer->erase(NotificationsBuffer->begin());
      // Tests whether an id is present, not its value: id 0, the day-1 notice, is still checked
      // against the pending ones. A notification without an id is scheduled unchecked.
      if (!first.id || !IsScheduled(*first.id)) {
        GameNotificationsManager->ScheduleNotification(std::move(first)).reschedule = true;
      }
    }
    co_await engine::EndOfFrame{};
    if (!NotificationsBuffer || NotificationsBuffer->empty()) co_return;
  }
}

void NotificationsManager::ToggleNotifications(bool IsEnabled) {
  NotificationsEnabled = IsEnabled;
  engine::Prefs::SetInt(kNotificationsEnabled, IsEnabled ? 1 : 0);
}

void NotificationsManager::AskAuthorization() {
  if (NotificationsEnabled) return;
  StartCoroutine(PermissionStep());
  CreatePeriodicNotifications();
}

engine::Routine NotificationsManager::PermissionStep() {
  // The desktop asks nothing; a device's permission prompt would show here.
  co_await engine::NextFrame{};
}

// Compares with the layer's pending list, not the buffer, so an entry still waiting there does not
// count.
bool NotificationsManager::IsScheduled(int Id) {
  if (!GameNotificationsManager) return false;
  for (const PendingNotification& p : GameNotificationsManager->PendingNotifications()) {
    if (p.notification.id == Id) return true;
  }
  return false;
}
