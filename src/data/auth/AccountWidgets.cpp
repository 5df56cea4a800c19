/*
 * Forwards the account pop-ups' widget requests to PanelWidgets, filling in the shared palette's
 * text and button colours so that these pop-ups follow the common panel style.
 */
#include "data/auth/AccountWidgets.h"

#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/present/ui/Button.h"

using engine::GameObject;
using engine::Vector2;

GameObject* AccountWidgets::Panel(const std::string& name, GameObject* parent, Vector2 size, engine::Color color,
                                  bool stretch) {
  // A stretched panel takes its extent from the parent, so size is ignored in that case.
  return stretch ? PanelWidgets::Fill(name, parent, color) : PanelWidgets::Panel(name, parent, size, color);
}

engine::Text* AccountWidgets::Label(const std::string& name, GameObject* parent, std::string text, Vector2 position,
                                    Vector2 size, float fontSize) {
  return PanelWidgets::Label(name, parent, std::move(text), position, size, fontSize, PanelStyle::palette.text);
}

engine::Button* AccountWidgets::LabelledButton(const std::string& name, GameObject* parent, std::string label,
                                               Vector2 position, std::function<void()> onClick, Vector2 size) {
  // The label and the listener arrive by value and are moved on, so neither may be used here after
  // this call.
  return PanelWidgets::Button(name, parent, std::move(label), position, size, PanelStyle::palette.button,
                              std::move(onClick), 44);
}
