#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class GameObject;
class Component;
}  // namespace engine

// What the collection events' menu components share: stored flags with their defaults, the
// reward pictures, the panels' sheet and the scheduling of a notice.
class CollectionEventKit {
 public:
  // The stored value; a missing entry gets the default, written back at once.
  static int ReadOrWrite(const char* key, int fallback);
  // The picture of a reward kind (the reward layer's looks).
  static std::string RewardSprite(int kind);
  // A hidden full-screen blocker on the canvas with a panel on it (`box`).
  static engine::GameObject* Sheet(const std::string& name, engine::GameObject* canvas, engine::Vector2 size,
                                   engine::Color colour, engine::GameObject** box);
  // A notice `left` from now, cut to whole seconds; nothing when that moment has passed.
  static void ScheduleNotice(int id, const char* titleKey, const char* bodyKey, engine::TimeSpan left);
  // A won level's flight as a menu effect: the floating icon shows, 0.6 s later jumps onto the
  // indicator and bursts there (under the owner, the event's manager), goes back home hidden,
  // `landed` runs, the effect ends.
  static void FlyToIndicator(engine::Component* owner, engine::GameObject* icon, engine::GameObject* indicator,
                             std::function<void()> landed);
};
