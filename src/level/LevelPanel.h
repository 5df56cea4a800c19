#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The level scene's card pop-ups over the one panel builder: full-screen pop-ups with a title,
// text lines and buttons, and texts, in PanelStyle's level colours and sizes (1080x1920 units).
class LevelPanel {
 public:
  // A dimmed full-screen pop-up under parent, with a card holding the title.
  static engine::GameObject* Make(engine::GameObject* parent, const std::string& name, const std::string& title);
  // A line of text on the card, y from the card's centre.
  static engine::Text* AddLine(engine::GameObject* panel, const std::string& name, const std::string& text, float y,
                               float fontSize = 56);
  static engine::GameObject* AddButton(engine::GameObject* panel, const std::string& name, const std::string& label,
                                       float y, std::function<void()> onClick);
  // A text widget of the given box, centred on (x, y) from its parent's centre.
  static engine::Text* MakeText(engine::GameObject* parent, const std::string& name, const std::string& text,
                                float x, float y, float width, float height, float fontSize,
                                engine::Color color = engine::Color::White());
  // The card of a pop-up (where its lines and buttons sit).
  static engine::GameObject* Card(engine::GameObject* panel);
};
