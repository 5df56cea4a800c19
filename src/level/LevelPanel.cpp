/*
 * Builds the level scene's pop-ups on PanelWidgets. Make creates a full-screen blocker with a
 * child named "Card", and AddLine and AddButton take that outer panel and look the card up again
 * through Card on each call. Callers therefore keep passing what Make returned, and the y they
 * give counts from the card's centre.
 */
#include "level/LevelPanel.h"

#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Text.h"

using W = PanelWidgets;

namespace {

const PanelStyle::Palette& kColour = PanelStyle::palette;
const PanelStyle::Spacing& kSize = PanelStyle::spacing;

}  // namespace

engine::GameObject* LevelPanel::Make(engine::GameObject* parent, const std::string& name, const std::string& title) {
  engine::GameObject* panel = W::Fill(name, parent, kColour.blocker);
  engine::GameObject* card = W::Panel("Card", panel, kSize.card, kColour.card);
  MakeText(card, "Title", title, 0, kSize.card.y / 2 - kSize.cardTitleInset, kSize.card.x - kSize.textMargin, 140,
           kSize.cardTitleFont);
  return panel;
}

engine::GameObject* LevelPanel::Card(engine::GameObject* panel) {
  // Finds the child by the name Make gives it, so the two strings must match. A panel without such
  // a child serves as its own card, and a null panel gives null.
  engine::Transform* card = panel ? panel->transform().Find("Card") : nullptr;
  return card ? card->gameObject() : panel;
}

engine::Text* LevelPanel::AddLine(engine::GameObject* panel, const std::string& name, const std::string& text, float y,
                                  float fontSize) {
  // The box is 1.6 times the font size high, so the default 56 gets 89.6 units, room for one line.
  return MakeText(Card(panel), name, text, 0, y, kSize.card.x - kSize.textMargin, fontSize * 1.6f, fontSize);
}

engine::GameObject* LevelPanel::AddButton(engine::GameObject* panel, const std::string& name, const std::string& label,
                                          float y, std::function<void()> onClick) {
  engine::GameObject* go = W::Panel(name, Card(panel), kSize.cardButton, kColour.cardButton, {0, y});
  go->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  MakeText(go, "Label", label, 0, 0, kSize.cardButton.x, kSize.cardButton.y, kSize.cardButtonFont,
           kColour.cardButtonText);
  return go;
}

engine::Text* LevelPanel::MakeText(engine::GameObject* parent, const std::string& name, const std::string& text,
                                   float x, float y, float width, float height, float fontSize, engine::Color color) {
  // The level's texts keep taking touches, so a press on one does not reach what lies under it.
  return W::Label(name, parent, text, {x, y}, {width, height}, fontSize, color, true);
}
