#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The account pop-ups' widgets with their own defaults, over the one panel builder (positions in
// the units of a 1080 x 1920 reference canvas, from the parent's centre).
class AccountWidgets {
 public:
  // A box with a plain background; `stretch` makes it cover the whole parent (a blocker).
  static engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                   engine::Color color, bool stretch = false);
  static engine::Text* Label(const std::string& name, engine::GameObject* parent, std::string text,
                             engine::Vector2 position, engine::Vector2 size = {800, 120}, float fontSize = 48);
  // A button with a label child named "Label"; onClick (may be empty) is its first listener.
  static engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, std::string label,
                                        engine::Vector2 position, std::function<void()> onClick = {},
                                        engine::Vector2 size = {380, 140});
};
