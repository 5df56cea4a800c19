#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Texts with inline markup: <color=#RRGGBB> (or #RRGGBBAA, or a plain colour name) ... </color>, <b>, <i>, <u>, <s>
// and <size=N>. Any other text in angle brackets is plain text.
class RichText {
 public:
  struct Run {
    std::string text;
    std::optional<Color> color;  // none: the widget's own colour
  };

  static std::string Strip(std::string_view text);
  // The text cut where its colour changes; nested colours return to the outer one.
  static std::vector<Run> Runs(std::string_view text);
  // "#RRGGBB", "#RRGGBBAA" or one of black, blue, green, orange, purple, red, white, yellow.
  static std::optional<Color> ParseColor(std::string_view value);
  static std::optional<Color> ParseHexColor(std::string_view hex);
};

}  // namespace engine
