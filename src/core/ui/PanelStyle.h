#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The colours and sizes of every screen and pop-up, named once (in the units of the 1080 x 1920
// reference canvas): the menu's pages, the shop's panels and the level's pop-ups and bar. The
// buttons keep the account pop-ups' blue so that the two read as one game. Every colour that
// carries white text is dark enough for it (a contrast of 4.5:1 at least).
struct PanelPalette {
  engine::Color background{0.11f, 0.16f, 0.27f, 1};
  engine::Color page{0.15f, 0.22f, 0.35f, 1};
  engine::Color bar{0.08f, 0.11f, 0.19f, 1};
  engine::Color block{0.21568628f, 0.32156864f, 0.39607844f, 1};  // a label block of the top bar
  engine::Color tabIdle{0.21568628f, 0.32156864f, 0.39607844f, 1};     // [55, 82, 101]
  engine::Color tabChosen{0.16f, 0.42f, 0.60f, 1};
  engine::Color marker{1.0f, 0.80f, 0.25f, 1};
  engine::Color button{0.10f, 0.42f, 0.78f, 1};
  engine::Color play{0.10f, 0.50f, 0.22f, 1};
  engine::Color text{1, 1, 1, 1};
  engine::Color darkText{0.08f, 0.11f, 0.19f, 1};
  engine::Color coin{1.0f, 0.80f, 0.20f, 1};
  engine::Color heart{0.90f, 0.25f, 0.35f, 1};
  engine::Color red{0.78f, 0.15f, 0.14f, 1};
  engine::Color blocker{0, 0, 0, 0.6f};
  engine::Color popup{0.95f, 0.93f, 0.88f, 1};
  engine::Color clear{1, 1, 1, 0};  // takes touches, shows nothing

  // The level scene: its pop-up cards, their buttons and the bar over the board.
  engine::Color card{0.16f, 0.20f, 0.36f, 0.97f};
  engine::Color cardButton{0.98f, 0.67f, 0.15f, 1};
  engine::Color cardButtonText{0.12f, 0.08f, 0.02f, 1};
  engine::Color hudBar{0.11f, 0.15f, 0.33f, 0.94f};
  engine::Color hudSlot{1, 1, 1, 0.16f};
  engine::Color hudLabel{0.80f, 0.86f, 1.0f, 1};
  // Legible on the light background and on the board's dark cells alike.
  engine::Color floating{0.90f, 0.35f, 0.05f, 1};
  engine::Color error{1.0f, 0.35f, 0.30f, 1};
  engine::Color armed{1, 0.85f, 0.2f, 1};  // a booster ready to place
  // The out-of-moves offer.
  engine::Color alarm{0.85f, 0.20f, 0.25f, 1};
  engine::Color badge{0.10f, 0.50f, 0.22f, 1};
  engine::Color video{0.35f, 0.60f, 0.95f, 1};
  engine::Color coinBar{0.10f, 0.10f, 0.18f, 0.95f};
  engine::Color gold{1.0f, 0.85f, 0.25f, 1};
  engine::Color decline{0.55f, 0.55f, 0.6f, 1};
  engine::Color lossList{0.10f, 0.12f, 0.25f, 1};
};

struct PanelSpacing {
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
  // A title's band at the top of a pop-up box, and the margin of its texts.
  float titleBand = 110;
  float titleInset = 90;
  float textMargin = 60;

  // The level scene's pop-up card and its buttons.
  engine::Vector2 card{860, 1000};
  engine::Vector2 cardButton{560, 150};
  float cardTitleInset = 130;
  float cardTitleFont = 80;
  float cardButtonFont = 64;
};

struct PanelStyle {
  using Palette = PanelPalette;
  using Spacing = PanelSpacing;
  static constexpr Palette palette{};
  static constexpr Spacing spacing{};
};
