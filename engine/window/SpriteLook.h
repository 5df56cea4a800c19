#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// The game's art lives outside the program, so the window draws each sprite as a plain shape
// read from the words of its name: "Ball_Red" is a red circle, "cellBg" a square, "LoopRing" a
// ring, "rocket_cross" a plus sign, "QuestGiftPinkBox" a box tied with a ribbon. The colour word gives the base colour (white without one);
// the tint multiplies it, so art coloured by its tint (a piece in its kind's colour) names none.
struct SpriteLook {
  enum class Shape { Circle, Ring, Rect, Diamond, Cross, Gift };

  Shape shape = Shape::Circle;
  Color color = Color::White();

  static SpriteLook Of(std::string_view spriteName, Shape fallback);
  // "BallRed_2x" -> ball, red, 2, x.
  static std::vector<std::string> Words(std::string_view name);
};

}  // namespace engine
