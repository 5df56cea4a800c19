/*
 * Polls from OnEnable until OnDisable stops the routine by name; the first check comes one
 * interval after enabling.
 */
#include "menu/EventsTab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
constexpr const char* kWatch = "EventsTab.Watch";
}

void EventsTab::OnEnable() { StartCoroutine(WatchContent(), kWatch); }

void EventsTab::OnDisable() { StopCoroutine(kWatch); }

engine::Routine EventsTab::WatchContent() {
  while (true) {
    co_await engine::WaitForSeconds{kCheckEvery};
    Refresh();
  }
}

void EventsTab::Refresh() {
  if (!ComingSoonLabel) return;
  // A missing Content counts as nothing active, so the label shows. The scan ends at the first
  // active child.
  bool anyActive = false;
  if (engine::GameObject* content = Content.Get()) {
    engine::Transform& t = content->transform();
    for (int i = 0; i < t.childCount() && !anyActive; ++i) anyActive = t.GetChild(i)->gameObject()->activeSelf();
  }
  ComingSoonLabel->SetActive(!anyActive);
}
