#pragma once

#include <string>
#include <vector>

#include "board/LevelInfo.h"

// A picture of the main track at a glance: one column per definition, left to right. The lower
// band's bar is the bot's win rate over its trial seeds; the upper band's bar the median share of
// the moves its wins used. Normal levels are blue, Hard orange, Superhard red; a level that fits
// no band is grey.
class TrackPicture {
 public:
  struct Column {
    LevelDifficulty difficulty = LevelDifficulty::Normal;
    double winRate = 0;
    double movesShare = 0;
    bool fits = true;
  };
  static constexpr int kColumnWidth = 2;
  static constexpr int kBandHeight = 100;

  static bool Write(const std::string& path, const std::vector<Column>& columns);
};
