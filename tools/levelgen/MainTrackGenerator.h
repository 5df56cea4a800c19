#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/LevelInfo.h"

// Lays out the main track's definitions ("DOTS/{n}") on a difficulty curve: boards grow, colours
// and the element kinds come in as the track goes on (each kind on the level whose tutorial
// explains it), and every definition is kept only when the autoplay bot wins it in enough of its
// trial seeds with a share of the moves that fits the definition's difficulty. A definition
// depends only on the track's seed and its number, so any one can be made again alone, and a
// designer may hand-edit any file afterwards.
class MainTrackGenerator {
 public:
  static constexpr int kLevels = 1135;
  static constexpr uint64_t kSeed = 20261229;
  static constexpr int kTrialSeeds = 5;
  static constexpr int kWinsNeeded = 3;
  // Layouts tried for one number before the easiest one is kept as it is.
  static constexpr int kMaxAttempts = 12;

  // The share of its moves a won play may use: a Normal level leaves room, a Superhard one is
  // won with the last few moves.
  struct Band {
    double low = 0;
    double high = 1;
    bool Holds(double share) const { return share >= low && share <= high; }
  };
  static Band BandFor(LevelDifficulty difficulty);

  // The bot's plays of one definition, one per trial seed (1 .. kTrialSeeds).
  struct Trial {
    std::vector<bool> won;
    std::vector<int> movesUsed;
    int moves = 0;
    // Plays won with a share of the moves inside the band.
    int FittingWins(Band band) const;
    int Wins() const;
    // The moves the won plays used, fewest first.
    std::vector<int> WonMovesUsed() const;
    double MedianShare() const;
  };

  struct Made {
    LevelInfo info;
    Trial trial;
    int attempts = 0;
    bool fits = false;  // enough fitting wins (else the closest layout is kept, logged)
  };

  // The difficulty of definition n: a multiple of five on the saga is never hard, nor the
  // first definition or a tutorial's level.
  static LevelDifficulty DifficultyFor(int n);
  // A candidate layout of definition n (its moves are a generous bound until Make fits them).
  static LevelInfo Layout(int n, uint64_t seed, int attempt);
  // The bot plays the definition as the main track plays it, once per trial seed.
  static Trial Play(const LevelInfo& info);
  // Lays out, plays and fits the moves of definition n.
  static Made Make(int n, uint64_t seed = kSeed);

  // The file's text: one member a line, each tile on a line of its own with only the fields
  // that differ from a new tile's, so that a designer can read and edit it.
  static std::string Text(const LevelInfo& info);

  // The main-track tutorial that shows on definition n, if any: its traced cells (x, z).
  static std::vector<std::pair<int, int>> TracedCells(int n);
};
