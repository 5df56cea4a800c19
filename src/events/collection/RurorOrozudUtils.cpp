/*
 * Builds the two reward tables and two progress tables of a 25-step ladder and hands them, with
 * the two storage keys, to one shared LadderProgress. Ladder() is the way in: its first call runs
 * Tables(), and later calls return the same object. The four tables are parallel by step, so a
 * step inserted in or removed from one has to be matched in the others.
 */
#include "events/collection/RurorOrozudUtils.h"

namespace {

using T = CollectionRewardType;
CollectionRewardData One(T type, int value) { return CollectionRewardData::Single(type, value); }
CollectionRewardData Gift(int skin, std::initializer_list<CollectionRewardData::Item> items) {
  return CollectionRewardData::Bundle(CollectionBundleType::Gift, skin, items);
}

LadderProgress::Tables Tables() {
  LadderProgress::Tables tables;
  // One entry per step, in climbing order; the gifts with skins 0, 1 and 2 stand at steps 4, 12
  // and 24.
  tables.Rewards = {
      One(T::Coins, 100),
      One(T::Bomb, 1),
      One(T::UnlimitedLives, 30),
      Gift(0, {{T::Coins, 150}, {T::ExperiencePoints, 50}, {T::Paints, 5}, {T::UnlimitedBombs, 10}}),
      One(T::UnlimitedRockets, 10),
      One(T::Shuffle, 1),
      One(T::UnlimitedLives, 30),
      One(T::Rocket, 1),
      One(T::SkipIts, 2),
      One(T::UnlimitedBombs, 20),
      One(T::ExperiencePoints, 100),
      Gift(1, {{T::Coins, 200}, {T::Shuffle, 2}, {T::Paints, 12}, {T::UnlimitedLives, 30}, {T::UnlimitedShuffles, 20}}),
      One(T::UnlimitedRockets, 30),
      One(T::Rocket, 1),
      One(T::ExperiencePoints, 50),
      One(T::Coins, 600),
      One(T::SkipIts, 2),
      One(T::Bomb, 2),
      One(T::UnlimitedBombs, 60),
      One(T::Shuffle, 2),
      One(T::UnlimitedLives, 60),
      One(T::Rocket, 3),
      One(T::UnlimitedRockets, 60),
      Gift(2, {{T::Coins, 600},
               {T::Rocket, 3},
               {T::ExperiencePoints, 100},
               {T::Paints, 30},
               {T::UnlimitedLives, 120},
               {T::SkipIts, 2}}),
      One(T::Coins, 4000),
  };
  // Keeps the same 25 steps, but its gifts stand at steps 3, 10 and 24.
  tables.RewardsPreGameBoosters = {
      One(T::Coins, 100),
      One(T::Bomb, 1),
      Gift(0, {{T::Coins, 150}, {T::Paints, 5}, {T::UnlimitedPreGameRocket, 30}}),
      One(T::X2Reward, 15),
      One(T::UnlimitedLives, 30),
      One(T::UnlimitedBombs, 30),
      One(T::SkipIts, 2),
      One(T::X2Reward, 30),
      One(T::Rocket, 2),
      Gift(1, {{T::Coins, 200}, {T::Shuffle, 1}, {T::Paints, 12}, {T::UnlimitedLives, 30}, {T::UnlimitedShuffles, 30}}),
      One(T::UnlimitedBombs, 30),
      One(T::X2Reward, 30),
      One(T::UnlimitedPreGameColorClear, 45),
      One(T::Rocket, 2),
      One(T::UnlimitedLives, 60),
      One(T::X2Reward, 30),
      One(T::SkipIts, 2),
      One(T::Rocket, 2),
      One(T::Coins, 600),
      One(T::X2Reward, 30),
      One(T::UnlimitedPreGameBomb, 60),
      One(T::Shuffle, 2),
      One(T::UnlimitedRockets, 60),
      Gift(2, {{T::Bomb, 2}, {T::Rocket, 2}, {T::Shuffle, 2}, {T::Paints, 30}, {T::UnlimitedLives, 120}, {T::SkipIts, 2}}),
      One(T::Coins, 4000),
  };
  // Each amount belongs to its own step and is no running total, since the amounts fall as well as
  // rise: 320 at step 6 is followed by 120 at step 7.
  tables.ProgressPerReward = {20,  60,  80,  200, 240, 320, 120, 200, 260, 360, 180, 600, 240,
                              340, 520, 600, 340, 140, 840, 540, 250, 440, 400, 1000, 4000};
  // Copied once the plain list is filled, so the two lists differ in the last step alone: 8000
  // here against 4000.
  tables.ProgressPerRewardPreGameBoosters = tables.ProgressPerReward;
  tables.ProgressPerRewardPreGameBoosters.back() = 8000;
  return tables;
}

}  // namespace

const LadderProgress& RurorOrozudUtils::Ladder() {
  // A function static is built once, on the first call, so the returned reference stays valid for
  // callers that keep it.
  static const LadderProgress ladder(GREEN_GALORE_PROGRESS, GREEN_GALORE_ACCUMULATED_PROGRESS, Tables());
  return ladder;
}
