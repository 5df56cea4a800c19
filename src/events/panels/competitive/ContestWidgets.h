#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The pieces every contest's menu views share: the HUD indicator (ribbon, timer, rank label with
// its medal, the notification dot) and a panel over the menu with its title and timer.
class ContestWidgets {
 public:
  struct Indicator {
    engine::Ref<engine::GameObject> root, bud, rankLabel, rankMedal;
    engine::Ref<engine::Text> rankText, ribbon, timer;
  };
  struct Panel {
    engine::Ref<engine::GameObject> fill;  // the blocker shown and hidden as the panel
    engine::GameObject* box = nullptr;
  };

  // A hidden indicator under the HUD column, pressed through onPress.
  static Indicator MakeIndicator(const std::string& name, engine::GameObject* hud, engine::Color colour,
                                 std::function<void()> onPress);
  // A hidden panel over the canvas with the title key's text along its top and, given timers,
  // a timer text under it (added to timers).
  static Panel MakePanel(const std::string& name, engine::GameObject* canvas, engine::Vector2 size,
                         const std::string& titleKey, std::vector<engine::Ref<engine::Text>>* timers);
  // The saga bot's press past a contest's views: the first step that applies is pressed.
  struct Press {
    bool applies;
    std::function<void()> press;
  };
  static bool PressFirst(std::initializer_list<Press> steps);
  // The feature switch and the level from which the contest is on for the player.
  static bool Reached(bool featureOn, int featureStartLevel);
};
