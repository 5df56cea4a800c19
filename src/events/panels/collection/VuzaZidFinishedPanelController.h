#pragma once

#include "engine/core/Component.h"

// The weekday tier event's "all tiers reached" panel: a tap closes it, but not in its first 2 s.
class VuzaZidFinishedPanelController : public engine::Component {
 public:
  static constexpr double kLockSeconds = 2;
  bool CanBeDestroyed = false;

  void AllowDestroy() { CanBeDestroyed = true; }
  // The panel's tap.
  void Destroy();

 protected:
  void OnEnable() override;
};
