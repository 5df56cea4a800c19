#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

// The one builder of panels, pop-ups and bars: every screen of the menu, the shop and the level
// is made of these, in the colours and sizes of PanelStyle (positions from the parent's centre,
// reference units).
class PanelWidgets {
 public:
  static engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                   engine::Color color, engine::Vector2 position = {});
  // A box showing the sprite in the tint (takes touches).
  static engine::GameObject* Sprite(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                    engine::Vector2 position, const std::string& sprite,
                                    engine::Color tint = engine::Color{1, 1, 1, 1});
  // A picture of the sprite in its own colours that lets touches through.
  static engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                engine::Vector2 position, const std::string& sprite);
  // The sprite, tinted, as the look of an object that already has its place (takes touches).
  static engine::Image* Skin(engine::GameObject* go, const std::string& sprite,
                             engine::Color tint = engine::Color{1, 1, 1, 1});
  // Covers the whole parent.
  static engine::GameObject* Fill(const std::string& name, engine::GameObject* parent, engine::Color color);
  // An empty box (a container or a landing place).
  static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                 engine::Vector2 position = {});
  // An empty box over the whole parent (a group shown and hidden as one).
  static engine::GameObject* Group(const std::string& name, engine::GameObject* parent);
  // Makes a box cover its parent.
  static engine::RectTransform* Stretch(engine::GameObject* go);
  // Pins a box at a point of its parent (anchor {0..1, 0..1}), offset by position.
  static engine::RectTransform* Pin(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 position);
  // A label lets touches through unless it is to take them (a text over the board).
  static engine::Text* Label(const std::string& name, engine::GameObject* parent, std::string text,
                             engine::Vector2 position, engine::Vector2 size, float fontSize, engine::Color color,
                             bool takesTouches = false);
  // Lets touches through the object's picture or text to what lies under it.
  static void LetTouchesThrough(engine::GameObject* go);
  // A button in the given colour with its label (child "Label") in the style's text colour.
  static engine::Button* Button(const std::string& name, engine::GameObject* parent, std::string label,
                                engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                std::function<void()> onClick = {}, float fontSize = 0);
  // The label (child "Label") of a button, or null.
  static engine::Text* LabelOf(engine::GameObject* button);
  // A click that runs the owner's method while the owner lives (a screen's buttons outlive
  // nothing they call).
  template <class T>
  static std::function<void()> Calls(T* owner, void (T::*method)()) {
    return [self = engine::Ref<T>(owner), method] {
      if (self) (self.Get()->*method)();
    };
  }
  // A row whose children keep their own sizes, side by side `spacing` apart, centred.
  static engine::GameObject* Row(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                 engine::Vector2 position, float spacing);
  // Stacks the box's children from its top, `spacing` apart, and fits its height to them.
  static engine::VerticalLayoutGroup* Stack(engine::GameObject* box, float spacing);
  // A pop-up's frame: a box of the given size and colour with its title along the top band.
  static engine::GameObject* Frame(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                   engine::Color color, std::string title, engine::Color titleColor);
  // A hidden pop-up template: a blocker over the parent, a box with a title, a text and a close
  // button that hides it (also closed by the back key); onClose (may be empty) runs after.
  static engine::GameObject* Popup(const std::string& name, engine::GameObject* parent, std::string title,
                                   std::string text, std::string closeLabel, std::function<void()> onClose = {});
  // Anchors a box to the top (edge > 0) or the bottom (edge < 0) of its parent, full width.
  static void DockVertically(engine::GameObject* box, int edge, float height);
};
