#pragma once

#include <functional>
#include <string>

#include "core/PlacementType.h"

// The one place each reward kind is credited to (the ledger, league experience, room paint,
// skip-it tickets, the piggy bank, the timed items), and a reading of that place's balance
// that tells whether a credit reached the disk.
class RewardSinks {
 public:
  struct Credit {
    PlacementType placement = PlacementType::FreeChest;
    std::string subPlacement;
    bool bypassAnimation = false;
    // An extra the reward layer adds (a badge or a video): no menu side effects, and the
    // experience and double-rewards kinds credit nothing.
    bool extra = false;
  };

  static void Grant(int kind, int value, const Credit& credit);
  // The balance the kind goes to, as text ("" when it cannot be read).
  static std::string Balance(int kind);
  // Kinds kept in the preference store (timed items): saved there after a credit.
  static bool IsTimed(int kind);

  // The piggy bank's credit, set by the piggy bank while it exists; without it piggy-bank coins
  // are dropped (logged).
  static inline std::function<void(int coins)> piggyBank;
};
