#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The bar at the top of the menu: the lives and coin blocks, the settings button and the
// avatar indicator, and the places coins, lives and paint fly to.
class TopBar : public SingletonMB<TopBar> {
 public:
  engine::Ref<engine::RectTransform> LivesLabel;
  engine::Ref<engine::RectTransform> CoinsLabel;
  std::vector<engine::Ref<engine::RectTransform>> Separators;  // entries 0 and 1 are used
  engine::Ref<engine::GameObject> SettingsButton;
  engine::Ref<engine::GameObject> AvatarCustomizationIndicator;
  engine::Ref<engine::RectTransform> CoinIcon;
  engine::Ref<engine::RectTransform> LiveIcon;
  engine::Ref<engine::Text> PaintNavText;

  // Shows or hides the settings button and lays the blocks out again for it.
  void ToggleSettingButton(bool IsActive);

  // One layout of the bar: local x and width of each block (y and heights stay).
  struct Layout {
    float livesX, livesWidth, coinsX, coinsWidth, separator0X;
    bool separator1Shown;
    float separator1X;
  };
  static Layout LayoutFor(bool settingsShown, bool avatarCustomization);

 protected:
  void OnEnable() override;
};
