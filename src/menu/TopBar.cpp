/*
 * Places the bar's blocks from a table of four layouts, picked by the settings button's state and
 * the avatar customization setting.
 */
#include "menu/TopBar.h"

#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/RectTransform.h"

namespace {

void Place(engine::RectTransform* rect, float x, float width) {
  if (!rect) return;
  engine::Vector2 at = rect->anchoredPosition();
  rect->SetAnchoredPosition({x, at.y});
  rect->SetSizeDelta({width, rect->sizeDelta().y});
}

}  // namespace

TopBar::Layout TopBar::LayoutFor(bool settingsShown, bool avatarCustomization) {
  if (settingsShown) {
    // Read x as the centre of a block: here the lives span -356 to -100 and the coins -24 to 232,
    // with the separators at -66 and 266. Change the numbers of a row together.
    return avatarCustomization ? Layout{-88, 224, 180, 224, 36, false, 0} : Layout{-228, 256, 104, 256, -66, true, 266};
  }
  return avatarCustomization ? Layout{-64, 256, 256, 256, 88, false, 0} : Layout{-188, 288, 188, 288, 0, false, 0};
}

void TopBar::ToggleSettingButton(bool IsActive) {
  const Layout layout = LayoutFor(IsActive, ABTestManager::AvatarCustomizationConfig.AvatarCustomization);
  Place(LivesLabel.Get(), layout.livesX, layout.livesWidth);
  Place(CoinsLabel.Get(), layout.coinsX, layout.coinsWidth);
  if (Separators.size() > 0 && Separators[0]) {
    engine::RectTransform* first = Separators[0].Get();
    first->SetAnchoredPosition({layout.separator0X, first->anchoredPosition().y});
  }
  if (Separators.size() > 1 && Separators[1]) {
    engine::RectTransform* second = Separators[1].Get();
    // A hidden separator keeps its last x; the 0 in the other layouts is not applied.
    if (layout.separator1Shown) second->SetAnchoredPosition({layout.separator1X, second->anchoredPosition().y});
    second->gameObject()->SetActive(layout.separator1Shown);
  }
  if (SettingsButton) SettingsButton->SetActive(IsActive);
}

// Only switches the indicator on; with the setting off it keeps the state it already has.
void TopBar::OnEnable() {
  if (ABTestManager::AvatarCustomizationConfig.AvatarCustomization && AvatarCustomizationIndicator) {
    AvatarCustomizationIndicator->SetActive(true);
  }
}
