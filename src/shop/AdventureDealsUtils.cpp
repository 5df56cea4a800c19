/*
 * Maps a deal's product to its tier, and a tier or theme to its booster kind or pictures, from
 * fixed tables.
 */
#include "shop/AdventureDealsUtils.h"

// The position of an id is its tier, so the order must match the other tier tables: the third id
// is tier 2, with 2750 coins.
const std::array<std::string, AdventureDealsUtils::kTierCount> AdventureDealsUtils::BundleIDs{
    "com.pemberlin.orbilune.tinyadventureoffer", "com.pemberlin.orbilune.miniadventureoffer",
    "com.pemberlin.orbilune.smalladventureoffer", "com.pemberlin.orbilune.mediumadventureoffer",
    "com.pemberlin.orbilune.bigadventureoffer"};

AdventureDealsUtils::PreGameKind AdventureDealsUtils::PreGameKindOf(int tier) {
  if (tier == 1) return PreGameKind::Rocket;
  return tier >= 3 ? PreGameKind::ColorClear : PreGameKind::Bomb;
}

std::optional<int> AdventureDealsUtils::TierOf(std::string_view productId) {
  for (int t = 0; t < kTierCount; ++t) {
    if (BundleIDs[static_cast<size_t>(t)] == productId) return t;
  }
  return std::nullopt;
}

const AdventureDealsUtils::ThemeArt& AdventureDealsUtils::ThemeArtOf(int theme) {
  static constexpr ThemeArt kArt[kThemeCount] = {
      {"MayanRuins", "MayanRuinsJungleGreenPanel", "MayanTempleYellowDiamond"},
      {"Egypt", "EgyptDesertYellowPanel", "EgyptPyramidOrangeDiamond"},
      {"GrandCanyon", "GrandCanyonRockOrangePanel", "GrandCanyonSunRedCircle"},
      {"EasterIsland", "EasterIslandSeaCyanPanel", "EasterIslandStoneGreyBox"},
  };
  // A theme outside 0 to 3 gets the first theme's art.
  return kArt[theme >= 0 && theme < kThemeCount ? theme : 0];
}
