#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The on-screen log of the developer mode: each line stays 5 s. Silent and hidden unless the
// developer mode is on (see DebugHack).
class ScreenDebuger : public SingletonMB<ScreenDebuger> {
 public:
  // Found from its Awake on, the first one only (see SingletonMB).
  static constexpr bool kPublishesItself = true;

  engine::Ref<engine::GameObject> container;
  // Template of a line: an object with a Text.
  engine::Ref<engine::GameObject> textPrefab;

  void AddText(const std::string& txt);

 protected:
  void Awake() override;
  void OnDestroySpecific() override;
};
