#include "data/auth/AccountWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

GameObject* AccountWidgets::Panel(const std::string& name, GameObject* parent, Vector2 size, engine::Color color,
                                  bool stretch) {
  GameObject* panel = GameObject::Create(name, parent);
  RectTransform* rect = RectTransform::Of(panel);
  if (stretch) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
  } else {
    rect->SetSizeDelta(size);
  }
  panel->AddComponent<engine::Image>()->SetColor(color);
  return panel;
}

engine::Text* AccountWidgets::Label(const std::string& name, GameObject* parent, std::string text, Vector2 position,
                                    Vector2 size, float fontSize) {
  GameObject* object = GameObject::Create(name, parent);
  RectTransform* rect = RectTransform::Of(object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  engine::Text* label = object->AddComponent<engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* AccountWidgets::LabelledButton(const std::string& name, GameObject* parent, std::string label,
                                               Vector2 position, std::function<void()> onClick, Vector2 size) {
  GameObject* object = Panel(name, parent, size, engine::Color{0.2f, 0.55f, 0.9f, 1});
  RectTransform::Of(object)->SetAnchoredPosition(position);
  engine::Button* button = object->AddComponent<engine::Button>();
  if (onClick) button->onClick.AddListener(std::move(onClick));
  Label("Label", object, std::move(label), {0, 0}, size, 44);
  return button;
}
