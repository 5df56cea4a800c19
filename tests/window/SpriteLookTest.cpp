/*
 * Pins how a sprite's name alone decides its look: the name is cut into lower-case words, and
 * those words pick a shape and a colour. A caller's fallback covers a name with no shape word, and
 * white one with no colour word.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/window/SpriteLook.h"

using namespace engine;
using Shape = SpriteLook::Shape;

namespace {

// A capital, a digit or a separator starts a new word. In "UIPanelBg" the last capital of the run
// "UIP" goes to "panel", and the double space makes no empty word.
TEST(SpriteLookTest, NamesSplitIntoLowerCaseWords) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"BallRed_2x", {"ball", "red", "2", "x"}},
      {"UIPanelBg", {"ui", "panel", "bg"}},
      {"cell-blue  tile", {"cell", "blue", "tile"}},
      {"", {}},
  };
  for (const auto& [name, words] : cases) EXPECT_EQ(SpriteLook::Words(name), words) << name;
}

TEST(SpriteLookTest, ShapeAndColourComeFromTheFirstWordsThatNameThem) {
  const Color red = SpriteLook::Of("red", Shape::Rect).color;
  const Color blue = SpriteLook::Of("blue", Shape::Rect).color;
  struct Case {
    const char* name;
    Shape fallback;
    Shape shape;
    Color color;
  };
  const std::vector<Case> cases = {
      {"Ball_Red", Shape::Rect, Shape::Circle, red},
      {"cellBlueRed", Shape::Circle, Shape::Rect, blue},
      {"LoopRing", Shape::Rect, Shape::Ring, Color::White()},
      {"gem_red", Shape::Rect, Shape::Diamond, red},
      {"rocket_cross", Shape::Circle, Shape::Cross, Color::White()},
      {"QuestGiftRedBox", Shape::Circle, Shape::Gift, red},  // the gift before the box
      {"Selected", Shape::Circle, Shape::Circle, Color::White()},  // "red" inside a word is no colour
      {"icon", Shape::Rect, Shape::Rect, Color::White()},
  };
  for (const Case& c : cases) {
    SpriteLook look = SpriteLook::Of(c.name, c.fallback);
    EXPECT_EQ(look.shape, c.shape) << c.name;
    EXPECT_EQ(look.color, c.color) << c.name;
  }
  // Were both colour words unknown, red and blue would both be white and the table could not tell
  // them apart.
  EXPECT_NE(red, blue);
}

}  // namespace
