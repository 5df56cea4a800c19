#pragma once

#include <vector>

#include "menu/CollectionReward.h"

// What the end of a league period pays: the gift of a league reached for the first time and the
// coins by rank. Each goes through the grant journal with the mark that says it was paid, so a
// kill between the credit and the mark neither pays twice nor offers again what was paid.
class LeaguesUtils {
 public:
  // League i's gift bundle (none for Bronze, where the player starts).
  static CollectionReward Rewards(int league);
  // The gift's items after the level rules (below level 100 no skip-its).
  static std::vector<CollectionRewardItem> GiftItems(int league);
  // Grants the league's gift unless it was granted; true when this call granted it.
  static bool ClaimLeagueUpGift(int league);
  // Pays the coins by rank still owed from the last settling; the coins paid.
  static int PayOwedCoins();
  // The rewards panel: what is still owed of the league's gift and the coins by rank, once.
  static int ClaimLeagueReward(int league);
};
