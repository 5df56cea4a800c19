/*
 * Builds the deal's button with one hidden face per theme and, once it starts, reveals the face of
 * the theme the manager holds. The button itself is left hidden; the manager chooses the theme
 * before switching it on, so Start reads a settled value. A tap goes back to the manager, which
 * opens the panel.
 */
#include "shop/AdventureDealsWidgets.h"

#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Graphic.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "shop/AdventureDealsManager.h"
#include "shop/AdventureDealsUtils.h"

using engine::GameObject;
using W = PanelWidgets;

void AdventureDealsWidgets::Start() {
  const AdventureDealsManager* deals = AdventureDealsManager::Instance();
  const int theme = deals ? deals->currentTheme : 0;
  for (size_t i = 0; i < themes.size(); ++i) {
    if (themes[i]) themes[i]->SetActive(static_cast<int>(i) == theme);
  }
  if (TimerText && deals) TimerText->SetText(deals->GetTimerString());
}

void AdventureDealsWidgets::OpenDeal() {
  if (AdventureDealsManager* deals = AdventureDealsManager::Instance()) deals->OpenPopupDeal();
}

AdventureDealsWidgets* AdventureDealsWidgets::Build(GameObject* parent) {
  const PanelStyle::Palette& colour = PanelStyle::palette;
  const PanelStyle::Spacing& size = PanelStyle::spacing;
  GameObject* root = W::Box(kButton, parent, {160, 220}, {0, 300});
  auto* widgets = root->AddComponent<AdventureDealsWidgets>();
  // The tap handler holds a checked reference, so a tap after the component is gone does nothing.
  engine::Ref<AdventureDealsWidgets> self = widgets;
  W::Button("Face", root, "", {0, 20}, {150, 170}, colour.block, [self] {
    if (self) self->OpenDeal();
  });
  for (int t = 0; t < AdventureDealsUtils::kThemeCount; ++t) {
    const AdventureDealsUtils::ThemeArt& art = AdventureDealsUtils::ThemeArtOf(t);
    engine::Image* face = W::Picture(art.name, root, {140, 160}, {0, 20}, art.backdrop);
    W::Picture("Emblem", face->gameObject(), {90, 90}, {0, 18}, art.emblem);
    face->gameObject()->SetActive(false);
    // Faces are added in theme order because Start compares their index with the theme number.
    widgets->themes.push_back(face->gameObject());
  }
  engine::Text* title = W::Label("Title", root, "Deal", {0, -40}, {150, 50}, size.smallFont, colour.text);
  // The labels ignore touches so that they don't block taps meant for the button beneath.
  title->SetRaycastTarget(false);
  GameObject* frame = W::Panel("TimerFrame", root, {170, 50}, colour.bar, {0, -90});
  W::LetTouchesThrough(frame);
  widgets->TimerText = W::Label("Timer", frame, "", {0, 0}, {170, 48}, size.smallFont * 0.8f, colour.text);
  widgets->TimerText->SetRaycastTarget(false);
  root->SetActive(false);
  return widgets;
}
