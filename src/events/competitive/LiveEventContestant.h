#pragma once

#include <string>

// One contestant of a live event: the player is index 0, named "*"; the others are generated.
struct LiveEventContestant {
  static constexpr const char* PLAYER_HANDLER = "*";

  int Index = 0;
  std::string Name;
  int Progress = 0;
  bool operator==(const LiveEventContestant&) const = default;
  bool IsPlayer() const { return Name == PLAYER_HANDLER; }
};
