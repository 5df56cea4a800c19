#pragma once

// Mode of the level being played, kept by CreatRandomLevel.
enum class LevelMode {
  Normal = 0,
  Draw = 1,
  Dots = 2,
  collection_procedural = 3,
  MiniGame2 = 4,
  Variation = 5,
  Snake = 6,
};
