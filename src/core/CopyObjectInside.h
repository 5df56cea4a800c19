#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// 0.1 s after each enable, replaces its copy of `target` with a fresh one under this object.
class CopyObjectInside : public engine::Component {
 public:
  static constexpr double kCopyDelay = 0.1;

  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> child;  // the current copy

 protected:
  void OnEnable() override;

 private:
  void Copy();
};
