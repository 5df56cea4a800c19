#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

// One row of the weekly quests: the quest's text, a bar of its progress, "shown/target" and a
// checkmark once it is complete. Progress beyond the target is shown as the target.
class QuestController : public engine::Component {
 public:
  static constexpr engine::Vector2 kSize{860, 105};

  engine::Ref<engine::Text> QuestText;
  engine::Ref<engine::Slider> QuestProgressSlider;
  engine::Ref<engine::GameObject> SliderFill;
  engine::Ref<engine::Text> QuestProgressText;
  engine::Ref<engine::GameObject> Checkmark;
  bool IsCompleted = false;

  void UpdateQuest(const std::string& text, int progress, int target);

  // A row under parent (hidden until it is filled).
  static QuestController* Build(engine::GameObject* parent, const std::string& name, engine::Vector2 position);
  // A progress bar that takes no presses, from 0 to maxValue.
  static engine::Slider* MakeBar(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                 engine::Vector2 position, float maxValue);
};
