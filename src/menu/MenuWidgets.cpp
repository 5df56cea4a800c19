/*
 * Builds the menu's interface objects in code on top of the AccountWidgets builders, adding
 * position, colour and font size from MenuStyle. Panel, Fill, Label and Button are the parts, and
 * Popup puts them together into a hidden dialog with its own closing behaviour. The objects are
 * created directly under the given parent, which therefore has to exist first.
 */
#include "menu/MenuWidgets.h"

#include "data/auth/AccountWidgets.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "menu/ExitBackAndroid.h"
#include "menu/MenuStyle.h"
#include "menu/PopUpExit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

GameObject* MenuWidgets::Panel(const std::string& name, GameObject* parent, Vector2 size, engine::Color color,
                               Vector2 position) {
  GameObject* panel = AccountWidgets::Panel(name, parent, size, color);
  RectTransform::Of(panel)->SetAnchoredPosition(position);
  return panel;
}

// Relies on the panel carrying an Image. White leaves the sprite's own colours untinted, and with
// the raycast target off a picture does not take presses meant for what lies under it.
engine::Image* MenuWidgets::Picture(const std::string& name, GameObject* parent, Vector2 size, Vector2 position,
                                   const std::string& sprite) {
  auto* image = Panel(name, parent, size, engine::Color::White(), position)->GetComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  return image;
}

// Takes no size: the empty size and the final `true` ask for a panel stretched over the parent.
GameObject* MenuWidgets::Fill(const std::string& name, GameObject* parent, engine::Color color) {
  GameObject* fill = AccountWidgets::Panel(name, parent, {}, color, true);
  RectTransform::Of(fill)->SetAnchoredPosition({0, 0});  // on the parent's box, whatever its pivot
  return fill;
}

// Has a rectangle but no Image, so it groups and places children without drawing anything.
GameObject* MenuWidgets::Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
  GameObject* box = GameObject::Create(name, parent);
  RectTransform* rect = RectTransform::Of(box);
  rect->SetSizeDeltaAndAnchoredPosition(size, position);
  return box;
}

engine::Text* MenuWidgets::Label(const std::string& name, GameObject* parent, std::string text, Vector2 position,
                                 Vector2 size, float fontSize, engine::Color color) {
  engine::Text* label = AccountWidgets::Label(name, parent, std::move(text), position, size, fontSize);
  label->SetColor(color);
  return label;
}

engine::Button* MenuWidgets::Button(const std::string& name, GameObject* parent, std::string label, Vector2 position,
                                    Vector2 size, engine::Color color, std::function<void()> onClick,
                                    float fontSize) {
  engine::Button* button = AccountWidgets::LabelledButton(name, parent, std::move(label), position, std::move(onClick), size);
  button->gameObject()->GetComponent<engine::Image>()->SetColor(color);
  // The caption is looked up among the children, and styling is skipped if there is none. A
  // fontSize of 0 or less selects the style's label font.
  if (engine::Text* text = button->gameObject()->GetComponentInChildren<engine::Text>()) {
    text->SetColor(MenuStyle::palette.text);
    text->SetFontSize(fontSize > 0 ? fontSize : MenuStyle::spacing.labelFont);
  }
  return button;
}

// The root is a full-size blocker and the visible box is its child, so hiding the root hides both.
// Title and button are placed from the box height: at 1000 they get y = 410 and y = -390.
GameObject* MenuWidgets::Popup(const std::string& name, GameObject* parent, std::string title, std::string text,
                               std::string closeLabel, std::function<void()> onClose) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  GameObject* root = Fill(name, parent, colours.blocker);
  GameObject* box = Panel("Box", root, sizes.popup, colours.popup);
  Label("Title", box, std::move(title), {0, sizes.popup.y / 2 - 90}, {sizes.popup.x - 60, 110}, sizes.titleFont,
        colours.darkText);
  Label("Text", box, std::move(text), {0, 20}, {sizes.popup.x - 80, 300}, sizes.labelFont, colours.darkText);
  auto* exit = root->AddComponent<PopUpExit>();
  exit->popup = root;
  // The handler holds a Ref, not a raw pointer, so a press after the exit component is gone skips
  // ExitPopUp. onClose runs after the exit, and may be empty.
  Button("CloseButton", box, std::move(closeLabel), {0, -sizes.popup.y / 2 + 110}, sizes.button, colours.button,
         [exit = engine::Ref<PopUpExit>(exit), onClose = std::move(onClose)] {
           if (exit) exit->ExitPopUp();
           if (onClose) onClose();
         });
  root->AddComponent<ExitBackAndroid>();
  // Left inactive once fully assembled; the caller activates the returned root to show it.
  root->SetActive(false);
  return root;
}

// Positive `edge` means the top, zero or negative the bottom. The anchors span the parent's width,
// so a width delta of 0 fills it, and the pivot sits on the same edge, so the height grows inward:
// edge 1 with height 200 covers the top 200 units.
void MenuWidgets::DockVertically(GameObject* box, int edge, float height) {
  RectTransform* rect = RectTransform::Of(box);
  float anchorY = edge > 0 ? 1.0f : 0.0f;
  rect->SetAnchors({0, anchorY}, {1, anchorY});
  rect->SetPivot({0.5f, anchorY});
  rect->SetSizeDelta({0, height});
  rect->SetAnchoredPosition({0, 0});
}
