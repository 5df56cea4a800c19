#pragma once

#include "engine/util/Random.h"

// The leaderboards' draws (rival names and flags, rank moves, climb times, rivals' rates) come
// from a sequence of their own: showing a leaderboard leaves the shared sequence, which deals the
// boards and drives the saga bot, where it was. While a LeaguesRandom lives, engine::Random's
// draws are the leagues' (scripted draws still come first); scopes nest. Each App starts the
// leagues' sequence afresh from the same seed.
class LeaguesRandom {
 public:
  static constexpr int kSeed = 7;

  LeaguesRandom();
  ~LeaguesRandom();
  LeaguesRandom(const LeaguesRandom&) = delete;
  LeaguesRandom& operator=(const LeaguesRandom&) = delete;

  // Starts the leagues' sequence again (every App start).
  static void Reset();

 private:
  static engine::Random::Generator& Own();
  static inline int depth_ = 0;
};
