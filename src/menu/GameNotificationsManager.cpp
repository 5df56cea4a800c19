/*
 * Keeps the list of pending notifications and mirrors it in a file, so that it outlives the
 * process. Awake loads the file, scheduling adds an entry and stores the list, and both scheduling
 * and reading first drop entries whose delivery time has passed. Initialize only records the
 * channels and raises the ready flag a little later.
 */
#include "menu/GameNotificationsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/Json.h"

namespace {
constexpr engine::LogTag kLogTag{"Notifications"};
}  // namespace

namespace {

// One pending notification as the file keeps it; the delivery time in local ticks.
struct StoredNotification {
  // -1 stands for a notification without an id; Store writes it and Load leaves the id unset for
  // it.
  int id = -1;
  std::string title;
  std::string body;
  int64_t deliveryTicks = 0;
  bool reschedule = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoredNotification, id, title, body, deliveryTicks, reschedule)

struct StoredPending {
  std::vector<StoredNotification> pending;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoredPending, pending)

}  // namespace

void GameNotificationsManager::Awake() { Load(); }

void GameNotificationsManager::Initialize(std::vector<GameNotificationChannel> channels) {
  if (started_) {
    engine::Log::Warning(kLogTag, "the notification layer is already started; ignored");
    return;
  }
  started_ = true;
  channels_ = std::move(channels);
  // Readiness comes through the scheduler and not inside this call, and on unscaled time, so a
  // paused time scale does not hold it back.
  engine::Scheduler::After(0, [this] { initialized_ = true; }, this, {.name = "NotificationsReady", .unscaled = true});
}

PendingNotification& GameNotificationsManager::ScheduleNotification(GameNotification notification) {
  DropDelivered();
  scheduledLog_.push_back(notification);
  pending_.push_back({std::move(notification), false});
  // The caller gets a reference into a std::list, which stays valid while other entries are added
  // or removed. It ends when DropDelivered removes this very entry.
  PendingNotification& entry = pending_.back();
  // The entry's flags may still change in the caller; stored again at the end of the frame.
  engine::Scheduler::CancelNamed(this, "NotificationsStore");
  // With the earlier call of this name cancelled, several notifications scheduled in one frame
  // share a single late store.
  engine::Scheduler::After(0, [this] { Store(); }, this, {.name = "NotificationsStore", .unscaled = true});
  // Stored right away as well, so the entry is on file even if the process ends before the late
  // store runs.
  Store();
  return entry;
}

const std::list<PendingNotification>& GameNotificationsManager::PendingNotifications() {
  DropDelivered();
  return pending_;
}

void GameNotificationsManager::DropDelivered() {
  engine::DateTime now = engine::DeviceClock::Now();
  size_t before = pending_.size();
  std::erase_if(pending_, [now](const PendingNotification& p) {
    // An entry due exactly now already counts as delivered.
    return p.notification.deliveryTime && p.notification.deliveryTime->Ticks() <= now.Ticks();
  });
  // The file is rewritten only when something was dropped, so plain reads of the list cost no
  // write.
  if (pending_.size() != before) Store();
}

void GameNotificationsManager::Load() {
  std::optional<std::string> text = engine::DataFolder::ReadAllText(kPendingFile);
  // No file simply means nothing is pending and passes without a warning, unlike a file that
  // cannot be parsed.
  if (!text) return;
  std::optional<StoredPending> stored = engine::Json::FromText<StoredPending>(*text, "pending notifications");
  if (!stored) {
    engine::Log::Warning(kLogTag, "the pending notifications could not be read; starting with none");
    return;
  }
  for (const StoredNotification& s : stored->pending) {
    PendingNotification& p = pending_.emplace_back();
    if (s.id >= 0) p.notification.id = s.id;
    p.notification.title = s.title;
    p.notification.body = s.body;
    p.notification.deliveryTime.emplace(s.deliveryTicks, engine::DateTimeKind::Local);
    p.reschedule = s.reschedule;
  }
}

void GameNotificationsManager::Store() const {
  StoredPending stored;
  for (const PendingNotification& p : pending_) {
    stored.pending.push_back({p.notification.id.value_or(-1), p.notification.title, p.notification.body,
                              p.notification.deliveryTime ? p.notification.deliveryTime->Ticks() : 0, p.reschedule});
  }
  // A failed write is only logged; the list in memory stays as it is, and the next Store writes it
  // whole again.
  if (!engine::DataFolder::WriteAllText(kPendingFile, engine::Json::ToText(stored))) {
    engine::Log::Warning(kLogTag, "the pending notifications could not be stored");
  }
}
