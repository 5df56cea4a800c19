#pragma once

#include <string>
#include <vector>

// The picture of each reward kind, as the reward layer shows it: every screen that draws a
// reward item looks it up here, so one kind has one look everywhere.
class CollectionRewardLooks {
 public:
  // One sprite per `CollectionRewardType`, in the kinds' order.
  static const std::vector<std::string>& Sprites();
  // The kind's sprite; a plain white box for a kind out of range.
  static std::string Sprite(int kind);
};
