#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The menu's colours and sizes, named once: every menu screen and pop-up is built from these
// (in the units of the 1080 x 1920 reference canvas). The buttons keep the account pop-ups'
// blue so that the two read as one game.
struct MenuPalette {
  engine::Color background{0.11f, 0.16f, 0.27f, 1};
  engine::Color page{0.15f, 0.22f, 0.35f, 1};
  engine::Color bar{0.08f, 0.11f, 0.19f, 1};
  engine::Color block{0.21568628f, 0.32156864f, 0.39607844f, 1};  // a label block of the top bar
  engine::Color tabIdle{0.21568628f, 0.32156864f, 0.39607844f, 1};     // [55, 82, 101]
  engine::Color tabChosen{0.25882354f, 0.5411765f, 0.7372549f, 1};     // [66, 138, 188]
  engine::Color marker{1.0f, 0.80f, 0.25f, 1};
  engine::Color button{0.2f, 0.55f, 0.9f, 1};
  engine::Color play{0.16f, 0.68f, 0.32f, 1};
  engine::Color text{1, 1, 1, 1};
  engine::Color darkText{0.08f, 0.11f, 0.19f, 1};
  engine::Color coin{1.0f, 0.80f, 0.20f, 1};
  engine::Color heart{0.90f, 0.25f, 0.35f, 1};
  engine::Color red{0.92f, 0.22f, 0.20f, 1};
  engine::Color blocker{0, 0, 0, 0.6f};
  engine::Color popup{0.95f, 0.93f, 0.88f, 1};
};

struct MenuSpacing {
  engine::Vector2 reference{1080, 1920};
  float topBarHeight = 150;
  float bottomBarHeight = 190;
  engine::Vector2 tabIdle{148, 110};    // BotBanner.wSelectValue_S x 110
  engine::Vector2 tabChosen{250, 110};  // BotBanner.wSelectValue x 110
  float tabTitleRise = 74;
  engine::Vector2 playButton{560, 190};
  engine::Vector2 button{380, 140};
  engine::Vector2 popup{860, 700};
  float titleFont = 72;
  float labelFont = 52;
  float smallFont = 38;
};

struct MenuStyle {
  using Palette = MenuPalette;
  using Spacing = MenuSpacing;
  static constexpr Palette palette{};
  static constexpr Spacing spacing{};
};
