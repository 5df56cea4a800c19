/*
 * Turns a reward kind's number into a sprite name by using it as an index into one shared table,
 * built on first use.
 */
#include "core/CollectionRewardLooks.h"

#include "core/CollectionRewardType.h"

const std::vector<std::string>& CollectionRewardLooks::Sprites() {
  static const std::vector<std::string> sprites = {
      "CoinYellowCircle",   "BombBlackCircle",       "RocketOrangeCross",          "ShuffleCyanDiamond",
      "XpPurpleDiamond",    "PaintPinkCircle",       "LivesRedCircle",             "SkipitsTealBox",
      "BombBlackCircle",    "RocketOrangeCross",     "ShuffleCyanDiamond",         "PiggyPinkRound",
      "X2RewardYellowDiamond", "PreGameRocketOrangeDiamond", "PreGameBoomGreyDiamond", "PreGameClearGreenDiamond",
      "PreGameRocketOrangeDiamond", "PreGameBoomGreyDiamond", "PreGameClearGreenDiamond"};
  // A changed kind count stops the build here; the new name belongs at the kind's own index.
  static_assert(kCollectionRewardTypeCount == 19, "one sprite per reward kind");
  return sprites;
}

std::string CollectionRewardLooks::Sprite(int kind) {
  const std::vector<std::string>& sprites = Sprites();
  // Kind 4 gives XpPurpleDiamond; -1 or 19 falls back to the white box.
  return kind >= 0 && kind < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(kind)] : "RewardWhiteBox";
}
