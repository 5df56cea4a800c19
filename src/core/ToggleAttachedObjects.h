#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Objects elsewhere in the scene that come and go with this component: shown when it is enabled,
// hidden when it is disabled, destroyed with it.
class ToggleAttachedObjects : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> AttachedObjects;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowAll(bool show);
};
