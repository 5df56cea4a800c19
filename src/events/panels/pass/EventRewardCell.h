#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}
class CollectionRewardVisualizer;

// The reward widget of the quests and the wheel: one item as its picture and amount, or a
// bundle as a gift, with the "+N" label that floats up when it is granted in place.
class EventRewardCell {
 public:
  static CollectionRewardVisualizer* Build(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                           float cell);
};
