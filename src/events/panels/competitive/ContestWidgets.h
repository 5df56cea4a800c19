#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "menu/MenuEvents.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The pieces every contest's menu views share: the HUD indicator (ribbon, timer, rank label with
// its medal, the notification dot) and a panel over the menu with its title and timer.
class ContestWidgets {
 public:
  struct Indicator {
    engine::Ref<engine::GameObject> root, bud, rankLabel, rankMedal;
    engine::Ref<engine::Text> rankText, ribbon, timer;

    // The 1-based place on the rank label, its medal for first place; or neither (the text kept).
    void ShowPlace(bool shown, int place) const;
    void ShowBud(bool shown) const;
    void SetRibbon(const std::string& text) const;
    // Where the "+N" flight lands.
    engine::Transform* FlightTarget() const;
  };
  struct Panel {
    engine::Ref<engine::GameObject> fill;  // the blocker shown and hidden as the panel
    engine::GameObject* box = nullptr;
  };

  // A hidden indicator under the HUD column, pressed through onPress.
  static Indicator MakeIndicator(const std::string& name, engine::GameObject* hud, engine::Color colour,
                                 std::function<void()> onPress);
  // The hidden "+N" label over the indicator that the live event's flight copies.
  static engine::GameObject* MakeFlight(engine::GameObject* indicator, engine::Color colour);
  // A hidden panel over the canvas with the title key's text along its top and, given timers,
  // a timer text under it (added to timers).
  static Panel MakePanel(const std::string& name, engine::GameObject* canvas, engine::Vector2 size,
                         const std::string& titleKey, std::vector<engine::Ref<engine::Text>>* timers);
  // A panel's close button.
  static void CloseButton(engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size,
                          std::function<void()> close);
  // A start panel's two buttons at height y: the start on the right, the close on the left.
  static void StartButtons(engine::GameObject* box, float y, const std::string& startName, const std::string& startKey,
                           std::function<void()> start, std::function<void()> close);
  // A click that hides the owner's panel while the owner lives: toggle(false).
  template <class T>
  static std::function<void()> Closes(T* owner, void (T::*toggle)(bool)) {
    return [self = engine::Ref<T>(owner), toggle] {
      if (self) (self.Get()->*toggle)(false);
    };
  }
  // The menu events table's row of a contest: its manager on an object of the canvas, then its views.
  template <class Manager>
  static void AddManager(const MenuEvents::Places& places, const char* name,
                         void (Manager::*buildWidgets)(const MenuEvents::Places&)) {
    if (!places.canvas || !places.menu) {
      engine::Log::Warning(std::string("[Contests] ") + name + " not built: the menu gave no canvas or manager");
      return;
    }
    Manager* manager = engine::GameObject::Create(name, places.canvas)->AddComponent<Manager>();
    (manager->*buildWidgets)(places);
  }
  // The saga bot's press past a contest's views: the first step that applies is pressed.
  struct Press {
    bool applies;
    std::function<void()> press;
  };
  static bool PressFirst(std::initializer_list<Press> steps);
  // The feature switch and the level from which the contest is on for the player.
  static bool Reached(bool featureOn, int featureStartLevel);
};
