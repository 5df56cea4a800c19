/*
 * Supplies the fixed data of a 20-step ladder: what each step gives and how much progress it
 * takes, in a plain and a pre-game booster variant. Tables() assembles everything once, when
 * Ladder() is first called, and the resulting LadderProgress is shared by later callers. Position
 * is the only link between a reward and its progress amount, so the lists must keep equal lengths
 * and the same order.
 */
#include "events/collection/VovoriVizaUtils.h"

namespace {

using T = CollectionRewardType;
CollectionRewardData One(T type, int value) { return CollectionRewardData::Single(type, value); }
CollectionRewardData Chest(int skin, std::initializer_list<CollectionRewardData::Item> items) {
  return CollectionRewardData::Bundle(CollectionBundleType::Chest, skin, items);
}

LadderProgress::Tables Tables() {
  LadderProgress::Tables tables;
  // Listed from the first step to the last; the chests with skins 0, 1 and 2 stand at steps 4, 12
  // and 19.
  tables.Rewards = {
      One(T::Coins, 100),
      One(T::Bomb, 1),
      One(T::UnlimitedLives, 30),
      Chest(0, {{T::Coins, 150}, {T::ExperiencePoints, 50}, {T::Paints, 5}, {T::UnlimitedBombs, 10}}),
      One(T::UnlimitedRockets, 15),
      One(T::Coins, 200),
      One(T::UnlimitedLives, 30),
      One(T::Rocket, 1),
      One(T::SkipIts, 2),
      One(T::Shuffle, 1),
      One(T::ExperiencePoints, 100),
      Chest(1, {{T::Coins, 200},
                {T::Paints, 12},
                {T::UnlimitedLives, 60},
                {T::UnlimitedRockets, 20},
                {T::UnlimitedShuffles, 30}}),
      One(T::UnlimitedBombs, 30),
      One(T::Rocket, 1),
      One(T::ExperiencePoints, 200),
      One(T::Coins, 600),
      One(T::SkipIts, 2),
      One(T::UnlimitedLives, 60),
      Chest(2, {{T::Coins, 100},
                {T::Bomb, 1},
                {T::Shuffle, 1},
                {T::ExperiencePoints, 100},
                {T::Paints, 20},
                {T::UnlimitedLives, 60}}),
      One(T::Coins, 4000),
  };
  // Has 20 steps like the plain table, with the chests moved to steps 3, 9 and 19.
  tables.RewardsPreGameBoosters = {
      One(T::Coins, 100),
      One(T::Bomb, 1),
      Chest(0, {{T::Coins, 150}, {T::Paints, 5}, {T::UnlimitedPreGameRocket, 30}}),
      One(T::X2Reward, 15),
      One(T::UnlimitedLives, 30),
      One(T::UnlimitedBombs, 30),
      One(T::SkipIts, 2),
      One(T::Rocket, 2),
      Chest(1, {{T::Coins, 200},
                {T::Shuffle, 1},
                {T::Paints, 12},
                {T::UnlimitedLives, 30},
                {T::UnlimitedShuffles, 30}}),
      One(T::X2Reward, 30),
      One(T::UnlimitedRockets, 30),
      One(T::UnlimitedPreGameColorClear, 45),
      One(T::Rocket, 2),
      One(T::UnlimitedLives, 60),
      One(T::SkipIts, 2),
      One(T::X2Reward, 30),
      One(T::Coins, 600),
      One(T::UnlimitedPreGameBomb, 60),
      Chest(2, {{T::Bomb, 2}, {T::Rocket, 2}, {T::Shuffle, 2}, {T::Paints, 20}, {T::UnlimitedLives, 120}}),
      One(T::Coins, 4000),
  };
  // Amounts per step and not totals, so they need not rise: step 6 takes 200 and step 7 only 96.
  tables.ProgressPerReward = {12, 20, 120, 200, 160, 200, 96, 144, 176, 224,
                              96, 400, 160, 240, 320, 400, 200, 96, 400, 1200};
  tables.ProgressPerRewardPreGameBoosters = tables.ProgressPerReward;
  // Must follow the copy, which would otherwise overwrite it. Only the last step is dearer in this
  // variant, 2400 instead of 1200.
  tables.ProgressPerRewardPreGameBoosters.back() = 2400;
  return tables;
}

}  // namespace

const LadderProgress& VovoriVizaUtils::Ladder() {
  // Tables() runs only for the first call; later calls skip the construction and return the same
  // ladder.
  static const LadderProgress ladder(ROCKET_RUSH_PROGRESS, ROCKET_RUSH_ACCUMULATED_PROGRESS, Tables());
  return ladder;
}
