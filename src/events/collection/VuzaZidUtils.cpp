/*
 * Keeps a ten-tier win track with a limited number of allowed losses, and adapts its difficulty to
 * how earlier runs ended. Wins raise a stored progress that is measured against a rising threshold
 * list, and losses use up coffees until progress drops back to the last tier reached. A balance
 * index selects the threshold list and gift list together. ApplyBalance moves the stored index
 * after a run, by rules held in NextBalance, which touches no storage.
 */
#include "events/collection/VuzaZidUtils.h"

#include <algorithm>

#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "engine/util/TextFormat.h"

using engine::Prefs;

namespace {

using T = CollectionRewardType;
// Lists, not initializer lists: a list chosen by ?: must outlive its full expression.
using Items = std::vector<CollectionRewardData::Item>;

// Gift skins of tiers 1 to 10.
constexpr int kSkins[VuzaZidUtils::TIERS_COUNT] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3};

// Tiers 1 to 6 and 8 come in a plain and a rich family; 7, 9 and 10 are each list's own.
std::vector<CollectionRewardData> TierGifts(bool rich, int coins7, int paint9, int coins10) {
  // Rows are in tier order, and a row's position decides its skin below. The rich flag changes
  // seven of them, for example two rockets instead of one at tier 1, while the three number
  // parameters fill tiers 7, 9 and 10.
  const std::vector<Items> tiers = {
      rich ? Items{{T::Rocket, 2}} : Items{{T::Rocket, 1}},
      rich ? Items{{T::SkipIts, 2}} : Items{{T::SkipIts, 1}},
      rich ? Items{{T::UnlimitedLives, 15}, {T::UnlimitedRockets, 15}} : Items{{T::UnlimitedLives, 15}},
      rich ? Items{{T::ExperiencePoints, 25}, {T::Paints, 5}} : Items{{T::Paints, 2}},
      rich ? Items{{T::Bomb, 2}, {T::Rocket, 2}, {T::Shuffle, 2}} : Items{{T::Bomb, 1}, {T::Shuffle, 1}},
      rich ? Items{{T::ExperiencePoints, 25}, {T::SkipIts, 2}} : Items{{T::ExperiencePoints, 15}, {T::SkipIts, 1}},
      Items{{T::Coins, coins7}},
      rich ? Items{{T::UnlimitedLives, 15}, {T::UnlimitedBombs, 15}, {T::UnlimitedRockets, 15}, {T::UnlimitedShuffles, 15}}
           : Items{{T::UnlimitedLives, 15}, {T::UnlimitedRockets, 15}},
      Items{{T::Paints, paint9}},
      Items{{T::Coins, coins10}},
  };
  std::vector<CollectionRewardData> gifts;
  for (const Items& items : tiers) {
    // The size before the push is the index of the tier being added, so tiers must not have more
    // rows than kSkins.
    gifts.push_back(CollectionRewardData::Bundle(CollectionBundleType::Gift, kSkins[gifts.size()], items));
  }
  return gifts;
}

bool InRange(int index) {
  return index >= VuzaZidUtils::BALANCE_LOWEST_INDEX && index <= VuzaZidUtils::BALANCE_HIGHEST_INDEX;
}

constexpr int kMissesToStepDown = 3;

}  // namespace

// clang-format off
const std::vector<int>& VuzaZidUtils::Levels_20() { static const std::vector<int> t{1, 3, 5, 7, 9, 11, 13, 15, 17, 20}; return t; }
// Thresholds are total wins, not wins per tier: here tier 1 is reached at 2, tier 2 at 4 and tier
// 10 at 30. Each list must stay in rising order, because GetFixedProgress does a binary search on
// it.
const std::vector<int>& VuzaZidUtils::Levels_30() { static const std::vector<int> t{2, 4, 6, 9, 12, 15, 18, 22, 26, 30}; return t; }
const std::vector<int>& VuzaZidUtils::Levels_40() { static const std::vector<int> t{2, 5, 8, 11, 15, 19, 23, 28, 33, 40}; return t; }
const std::vector<int>& VuzaZidUtils::Levels_50() { static const std::vector<int> t{3, 7, 11, 15, 20, 25, 30, 36, 42, 50}; return t; }
const std::vector<int>& VuzaZidUtils::Levels_60() { static const std::vector<int> t{3, 8, 13, 18, 24, 30, 36, 43, 50, 60}; return t; }
const std::vector<int>& VuzaZidUtils::Levels_80() { static const std::vector<int> t{3, 9, 15, 21, 29, 37, 45, 55, 65, 80}; return t; }
const std::vector<int>& VuzaZidUtils::Levels_100() { static const std::vector<int> t{5, 10, 15, 25, 35, 45, 55, 70, 85, 100}; return t; }
const std::vector<int>& VuzaZidUtils::Levels_120() { static const std::vector<int> t{5, 10, 20, 30, 40, 50, 65, 80, 100, 120}; return t; }
const std::vector<int>& VuzaZidUtils::Levels_160() { static const std::vector<int> t{5, 15, 25, 40, 55, 70, 90, 110, 135, 160}; return t; }
const std::vector<int>& VuzaZidUtils::Levels_200() { static const std::vector<int> t{5, 15, 25, 40, 60, 80, 105, 130, 165, 200}; return t; }

// The three numbers are the coins of tier 7, the paints of tier 9 and the coins of tier 10: 100,
// 10 and 250 in this list.
const std::vector<CollectionRewardData>& VuzaZidUtils::Rewards_Lowest() { static const auto r = TierGifts(false, 100, 10, 250); return r; }
const std::vector<CollectionRewardData>& VuzaZidUtils::Rewards_Low() { static const auto r = TierGifts(false, 150, 20, 300); return r; }
const std::vector<CollectionRewardData>& VuzaZidUtils::LaunchRewards() { static const auto r = TierGifts(true, 250, 20, 500); return r; }
const std::vector<CollectionRewardData>& VuzaZidUtils::Rewards_Medium() { static const auto r = TierGifts(true, 400, 30, 800); return r; }
const std::vector<CollectionRewardData>& VuzaZidUtils::Rewards_High() { static const auto r = TierGifts(true, 500, 30, 1000); return r; }
const std::vector<CollectionRewardData>& VuzaZidUtils::Rewards_Higher() { static const auto r = TierGifts(true, 500, 30, 1250); return r; }
const std::vector<CollectionRewardData>& VuzaZidUtils::Rewards_Highest() { static const auto r = TierGifts(true, 500, 30, 1500); return r; }
// clang-format on

std::pair<const std::vector<int>&, const std::vector<CollectionRewardData>&> VuzaZidUtils::GetBalanceData(
    int BalanceIndex) {
  // The longer list doubles the final threshold in each case, for example 20 to 40 and 100 to 200,
  // while the gifts stay the same.
  const bool longer = ABTestManager::VuzaZidConfig.LongerDuration;
  switch (BalanceIndex) {
    case BALANCE_LOWEST_INDEX:
      return {longer ? Levels_40() : Levels_20(), Rewards_Lowest()};
    case BALANCE_LOW_INDEX:
      return {longer ? Levels_60() : Levels_30(), Rewards_Low()};
    case BALANCE_MEDIUM_INDEX:
      return {longer ? Levels_100() : Levels_50(), Rewards_Medium()};
    case BALANCE_HIGH_INDEX:
      return {longer ? Levels_120() : Levels_60(), Rewards_High()};
    case BALANCE_HIGHER_INDEX:
      return {longer ? Levels_160() : Levels_80(), Rewards_Higher()};
    case BALANCE_HIGHEST_INDEX:
      return {longer ? Levels_200() : Levels_100(), Rewards_Highest()};
    default:
      // Serves the launch index and also any index not named above, so an unknown stored value
      // still gets usable lists. The references in the pair point to function statics and outlive
      // the call.
      return {longer ? Levels_80() : Levels_40(), LaunchRewards()};
  }
}

std::string VuzaZidUtils::ClaimedKey(int tier) {
  // Gives each tier its own key; if formatting yields no text, the pattern itself is used as the
  // key.
  return engine::TextFormat::Format(FARM_DAYS_REWARD_CLAIMED, {std::to_string(tier)}).value_or(FARM_DAYS_REWARD_CLAIMED);
}

int VuzaZidUtils::GetProgress() { return Prefs::GetInt(FARM_DAYS_PROGRESS); }
void VuzaZidUtils::SetProgress(int Progress) { Prefs::SetInt(FARM_DAYS_PROGRESS, Progress); }

void VuzaZidUtils::IncreaseProgress() {
  // Adds one win without a cap at the last threshold; GetFixedProgress copes with larger values by
  // returning that threshold.
  SetProgress(GetProgress() + 1);
  SetPlayIndicatorAnimation(true);
}

// With thresholds 2, 5, 8 and a progress of 7, a loss takes one coffee. If it was the last one,
// progress goes back to 5 and the coffees are refilled. At a progress of exactly 5 nothing is
// taken.
void VuzaZidUtils::DecreaseCoffees() {
  const int fixed = GetFixedProgress();
  if (GetProgress() == fixed) return;  // nothing earned since the tier: the loss costs nothing
  int coffees = GetCoffees() - 1;
  if (coffees <= 0) {
    // The setback, written as its end state only: no 0 coffees is ever left behind.
    SetProgress(fixed);
    coffees = MAXIMUM_COFFEES_COUNT;
  }
  SetCoffees(coffees);
}

int VuzaZidUtils::GetFixedProgress() {
  const std::vector<int>& thresholds = GetBalanceData(VuzaZidBalanceIndex).first;
  const int progress = GetProgress();
  // The thresholds rise, so the last one at or below the progress is the tier reached.
  auto above = std::upper_bound(thresholds.begin(), thresholds.end(), progress);
  // With thresholds 2, 5, 8, a progress of 7 finds 8 and steps back to 5, and a progress of 5
  // gives 5. Below the first threshold there is no element to step back to, hence the 0.
  return above == thresholds.begin() ? 0 : *(above - 1);
}

// Falls back to the full count, so a player with nothing stored yet starts with all coffees.
int VuzaZidUtils::GetCoffees() { return Prefs::GetInt(FARM_DAYS_COFFEES, MAXIMUM_COFFEES_COUNT); }
void VuzaZidUtils::SetCoffees(int Coffees) { Prefs::SetInt(FARM_DAYS_COFFEES, Coffees); }
int VuzaZidUtils::GetPreviousCoffees() { return Prefs::GetInt(FARM_DAYS_PREVIOUS_COFFEES, MAXIMUM_COFFEES_COUNT); }
void VuzaZidUtils::SetPreviousCoffees(int Coffees) { Prefs::SetInt(FARM_DAYS_PREVIOUS_COFFEES, Coffees); }
void VuzaZidUtils::SetRewardClaimed(int RewardIndex, bool IsClaimed) {
  // Writing and reading both build the key through ClaimedKey, so callers must use the same tier
  // numbering for both.
  Prefs::SetInt(ClaimedKey(RewardIndex), IsClaimed ? 1 : 0);
}
bool VuzaZidUtils::IsRewardClaimed(int RewardIndex) { return Prefs::GetInt(ClaimedKey(RewardIndex)) == 1; }
void VuzaZidUtils::SetPlayIndicatorAnimation(bool PlayAnimation) {
  Prefs::SetInt(FARM_DAYS_PLAY_INDICATOR_ANIMATION, PlayAnimation ? 1 : 0);
}
bool VuzaZidUtils::GetPlayIndicatorAnimation() { return Prefs::GetInt(FARM_DAYS_PLAY_INDICATOR_ANIMATION) == 1; }

// Works on a copy and returns it, so the rules can be run without changing what is stored. A miss
// clears the win streak and a finish clears the lose streak, so at most one of the two is above 0
// after a call.
VuzaZidUtils::Balance VuzaZidUtils::NextBalance(Balance balance, bool finished) {
  if (!finished) {
    balance.WinStreak = 0;
    ++balance.LoseStreak;
    // At the lowest index (or an unknown one) misses go on counting, to no effect.
    if (balance.LoseStreak == kMissesToStepDown && InRange(balance.Index) && balance.Index > BALANCE_LOWEST_INDEX) {
      // Clearing the count means the next step down takes three more misses in a row.
      --balance.Index;
      balance.LoseStreak = 0;
    }
    return balance;
  }
  // The rule below looks at the streak before this finish, so 0 means a first finish and 2 a
  // third. At the launch index the streak goes 1, 2, and the third finish moves up.
  const int before = balance.WinStreak;
  balance.LoseStreak = 0;
  ++balance.WinStreak;
  // The launch index is left upwards only by a third finish in a row; the others rise at once.
  const bool stepsUp = before == 0   ? InRange(balance.Index) && balance.Index != LAUNCH_BALANCE_INDEX &&
                                         balance.Index != BALANCE_HIGHEST_INDEX
                       : before == 2 ? balance.Index == LAUNCH_BALANCE_INDEX
                                     : false;
  if (stepsUp) {
    ++balance.Index;
    // Starting again from 0 lets the very next finish raise the index once more, until the highest
    // one is reached. There the streak just goes on counting.
    balance.WinStreak = 0;
  }
  return balance;
}

VuzaZidUtils::Balance VuzaZidUtils::GetBalance() {
  // With nothing stored, the index starts at the launch balance and not at 0.
  return {Prefs::GetInt(kWinStreak), Prefs::GetInt(kLoseStreak), Prefs::GetInt(kBalanceIndex, LAUNCH_BALANCE_INDEX)};
}

void VuzaZidUtils::ApplyBalance(bool finished) {
  // Call it once per ended run, because each call counts as one more finish or miss. The new state
  // is worked out in full before the three entries are written.
  Balance next = NextBalance(GetBalance(), finished);
  Prefs::SetInt(kWinStreak, next.WinStreak);
  Prefs::SetInt(kLoseStreak, next.LoseStreak);
  Prefs::SetInt(kBalanceIndex, next.Index);
}
