/*
 * Turns a kind into its name through a table in enumerator order, shifted by one because the
 * values begin at -1.
 */
#include "board/PlayerType.h"

#include <array>
#include <string_view>

namespace {
// Entry i names value i - 1, so the 41 entries cover -1 to 39 and a new enumerator needs its name
// at the matching place.
constexpr std::array<std::string_view, 41> kNames = {
    "Unknown",      "PlayerBlue", "PlayerGreen", "PlayerPurple",
    "PlayerRed",    "PlayerYellow", "Box",       "Wall",
    "Boom",         "Random",     "Box2",        "Ice",
    "Ice2",         "Pearl",      "Water",       "Cloud",
    "Owl",          "Chick",      "OneSideBlock", "Joker",
    "PaintBall",    "Empty",      "Switch",      "Clover",
    "FlyingBoom",   "RocketItem", "ColorClearItem", "Grass",
    "Sheep",        "Doll",       "Sponge",      "Tube",
    "Bull",         "BACKGROUND_ITEMS____________", "UNUSED_ITEMS________________", "Beehive",
    "Oven",         "ChickDull",  "Jam",         "Log",
    "Count"};
}  // namespace

std::string PlayerTypeName(PlayerType type) {
  int value = static_cast<int>(type);
  // This test keeps the index below within 0 to 40; a value of 40 comes back as "40".
  if (!IsPlayerTypeValue(value)) return std::to_string(value);
  return std::string(kNames[static_cast<size_t>(value - kPlayerTypeFirst)]);
}
