#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The widgets every menu screen is made of, on top of the account pop-ups' widgets and in the
// colours and sizes of MenuStyle (positions from the parent's centre, reference units).
class MenuWidgets {
 public:
  static engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                   engine::Color color, engine::Vector2 position = {});
  // A picture of the sprite in its own colours that lets touches through.
  static engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                engine::Vector2 position, const std::string& sprite);
  // Covers the whole parent.
  static engine::GameObject* Fill(const std::string& name, engine::GameObject* parent, engine::Color color);
  // An empty box (a container or a landing place).
  static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                 engine::Vector2 position = {});
  static engine::Text* Label(const std::string& name, engine::GameObject* parent, std::string text,
                             engine::Vector2 position, engine::Vector2 size, float fontSize, engine::Color color);
  // A button in the given colour with its label (child "Label") in the style's text colour.
  static engine::Button* Button(const std::string& name, engine::GameObject* parent, std::string label,
                                engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                std::function<void()> onClick = {}, float fontSize = 0);
  // A hidden pop-up template: a blocker over the parent, a box with a title, a text and a close
  // button that hides it (also closed by the back key); onClose (may be empty) runs after.
  static engine::GameObject* Popup(const std::string& name, engine::GameObject* parent, std::string title,
                                   std::string text, std::string closeLabel, std::function<void()> onClose = {});
  // Anchors a box to the top (edge > 0) or the bottom (edge < 0) of its parent, full width.
  static void DockVertically(engine::GameObject* box, int edge, float height);
};
