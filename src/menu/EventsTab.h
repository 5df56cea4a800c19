#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The events page of the bottom navigation: while it is shown it checks every 0.1 s and shows
// its coming-soon label exactly when none of the event widgets in Content is active.
class EventsTab : public SingletonMB<EventsTab> {
 public:
  static constexpr double kCheckEvery = 0.1;

  engine::Ref<engine::GameObject> Content;
  engine::Ref<engine::GameObject> ComingSoonLabel;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WatchContent();
  void Refresh();
};
