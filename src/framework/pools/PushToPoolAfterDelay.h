#pragma once

#include "engine/core/Component.h"

// On a pooled clone: sends its object back to its pool DespawnAfter seconds of game time
// after each enabling (as Pop activates it); deactivation drops the pending return.
class PushToPoolAfterDelay : public engine::Component {
 public:
  float DespawnAfter = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PushBack();
};
