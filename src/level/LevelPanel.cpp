#include "level/LevelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/TextAnchor.h"

namespace {

constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kCard{0.16f, 0.20f, 0.36f, 0.97f};
constexpr engine::Color kButton{0.98f, 0.67f, 0.15f, 1};
constexpr engine::Color kButtonText{0.12f, 0.08f, 0.02f, 1};
constexpr float kCardWidth = 860, kCardHeight = 1000;

engine::RectTransform* Box(engine::GameObject* go, float x, float y, float w, float h) {
  engine::RectTransform* rect = engine::RectTransform::Of(go);
  rect->SetSizeDeltaAndAnchoredPosition({w, h}, {x, y});
  return rect;
}

}  // namespace

engine::GameObject* LevelPanel::Make(engine::GameObject* parent, const std::string& name, const std::string& title) {
  engine::GameObject* panel = engine::GameObject::Create(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(panel);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  panel->AddComponent<engine::Image>()->SetColor(kDim);
  engine::GameObject* card = engine::GameObject::Create("Card", panel);
  Box(card, 0, 0, kCardWidth, kCardHeight);
  card->AddComponent<engine::Image>()->SetColor(kCard);
  MakeText(card, "Title", title, 0, kCardHeight / 2 - 130, kCardWidth - 60, 140, 80);
  return panel;
}

engine::GameObject* LevelPanel::Card(engine::GameObject* panel) {
  engine::Transform* card = panel ? panel->transform().Find("Card") : nullptr;
  return card ? card->gameObject() : panel;
}

engine::Text* LevelPanel::AddLine(engine::GameObject* panel, const std::string& name, const std::string& text, float y,
                                  float fontSize) {
  return MakeText(Card(panel), name, text, 0, y, kCardWidth - 60, fontSize * 1.6f, fontSize);
}

engine::GameObject* LevelPanel::AddButton(engine::GameObject* panel, const std::string& name, const std::string& label,
                                          float y, std::function<void()> onClick) {
  engine::GameObject* go = engine::GameObject::Create(name, Card(panel));
  Box(go, 0, y, kButtonWidth, kButtonHeight);
  go->AddComponent<engine::Image>()->SetColor(kButton);
  go->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  MakeText(go, "Label", label, 0, 0, kButtonWidth, kButtonHeight, 64, kButtonText);
  return go;
}

engine::Text* LevelPanel::MakeText(engine::GameObject* parent, const std::string& name, const std::string& text,
                                   float x, float y, float width, float height, float fontSize, engine::Color color) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  Box(go, x, y, width, height);
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  return label;
}
