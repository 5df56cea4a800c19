#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The on-screen log of the developer mode: each line stays 5 s. Silent and hidden unless the
// developer mode is on (see DebugHack).
class ScreenDebuger : public engine::Component {
 public:
  static ScreenDebuger* Instance() { return instance_.Get(); }

  engine::Ref<engine::GameObject> container;
  // Template of a line: an object with a Text.
  engine::Ref<engine::GameObject> textPrefab;

  void AddText(const std::string& txt);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<ScreenDebuger> instance_;
};
