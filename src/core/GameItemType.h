#pragma once

// The item named in an item transaction.
enum class GameItemType {
  BoosterBoom = 0,
  BoosterRocket = 1,
  BoosterShuffle = 2,
  Coin = 3,
  Stars = 4,
  Energy = 5,
  Paint = 6,
};
