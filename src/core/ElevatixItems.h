#pragma once

// Inventory item ids of the live-operations service.
enum class ElevatixItems {
  Unknown = -1,
  Coin = 644,
  Boom = 645,
  Rocket = 646,
  Shuffle = 647,
  SkipIt = 648,
  Paint = 649,
};
