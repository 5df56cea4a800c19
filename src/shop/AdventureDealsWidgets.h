#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The menu's button of the weekend adventure deal: the drawn theme's face and the time left in
// the weekend, filled when it starts. Shown and hidden by AdventureDealsManager.
class AdventureDealsWidgets : public engine::Component {
 public:
  static constexpr const char* kButton = "AdventureDealButton";

  std::vector<engine::Ref<engine::GameObject>> themes;  // one face per theme
  engine::Ref<engine::Text> TimerText;

  void OpenDeal();

  // The hidden button under `parent` (a side panel of the home page).
  static AdventureDealsWidgets* Build(engine::GameObject* parent);

 protected:
  void Start() override;
};
