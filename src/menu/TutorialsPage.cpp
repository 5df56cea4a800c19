#include "menu/TutorialsPage.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using W = MenuWidgets;

GameObject* TutorialsPage::Build(GameObject* parent, std::function<void()> onBack) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  GameObject* page = W::Fill("TutorialsPanel", parent, colours.blocker);
  GameObject* card = W::Panel("Box", page, {960, 1680}, colours.popup);
  W::Label("Title", card, "Tutorials", {0, 750}, {900, 110}, MenuStyle::spacing.titleFont, colours.darkText);
  W::Button("BackButton", card, "Back", {0, -760}, {380, 110}, colours.button, std::move(onBack));
  return page;
}
