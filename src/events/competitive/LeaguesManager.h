#pragma once

#include "core/SingletonMB.h"

// The league side of a level: the only way league experience is gained. (Points go onto the
// player record; level-ups, the leaderboard and their panels come with the leagues.)
class LeaguesManager : public SingletonMB<LeaguesManager> {
 public:
  // Adds points to the player record and saves it; noEffect skips the menu's flight.
  void AddExperiencePoints(int points, bool noEffect = false);
};
