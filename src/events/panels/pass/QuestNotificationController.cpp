/*
 * Runs the life of a single quest toast and keeps its manager's count in step. Build returns it
 * inactive with empty texts; activating it runs OnEnable, which adds one to the count and
 * schedules DestroyNotification. That method takes the one back and destroys the object, with
 * counted_ pairing the two steps.
 */
#include "events/panels/pass/QuestNotificationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "events/panels/pass/QuestsNotificationsManager.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using W = MenuWidgets;

namespace {
const MenuStyle::Palette& kColour = MenuStyle::palette;
constexpr engine::Color kToast{0.16f, 0.68f, 0.32f, 0.95f};
}  // namespace

QuestNotificationController* QuestNotificationController::Build(engine::GameObject* parent, engine::Vector2 position,
                                                                 QuestsNotificationsManager* manager) {
  engine::GameObject* box = W::Panel("QuestNotification", parent, kSize, kToast, position);
  // Switched off before the component is added, so OnEnable cannot run until Manager is set and
  // the toast is really shown.
  box->SetActive(false);
  box->GetComponent<engine::Image>()->SetRaycastTarget(false);
  auto* toast = box->AddComponent<QuestNotificationController>();
  toast->Manager = manager;
  const MenuStyle::Spacing& size = MenuStyle::spacing;
  toast->NotificationText = W::Label("NotificationText", box, "", {-90, 0}, {600, 120}, size.smallFont, kColour.text);
  toast->QuestProgressText = W::Label("QuestProgressText", box, "", {320, 0}, {160, 120}, size.labelFont, kColour.text);
  return toast;
}

void QuestNotificationController::OnEnable() {
  // Enabling the same toast again must neither count it twice nor start a second timer.
  if (counted_) return;
  counted_ = true;
  if (Manager) Manager->UpdateNotificationCount(1);
  engine::Scheduler::After(kShowTime, [this] { DestroyNotification(); }, this);
}

void QuestNotificationController::DestroyNotification() {
  // Subtracts only what OnEnable added; a toast that was never enabled leaves the count alone, and
  // clearing counted_ keeps a repeated call from subtracting again.
  if (counted_ && Manager) Manager->UpdateNotificationCount(-1);
  counted_ = false;
  engine::Objects::Destroy(gameObject());
}
