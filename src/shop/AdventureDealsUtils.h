#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class AdventureDealsTiered { Unknown = -1, Tiny = 0, Mini = 1, Small = 2, Medium = 3, Big = 4 };
enum class AdventureDealsThemes { Unknown = -1, MayanRuins = 0, Egypt = 1, GrandCanyon = 2, EasterIsland = 3 };

// The weekend adventure deal's tiers: what each tier costs and gives.
class AdventureDealsUtils {
 public:
  static constexpr int kTierCount = 5;
  static constexpr int kTopTier = kTierCount - 1;
  static constexpr int kThemeCount = 4;

  static const std::array<std::string, kTierCount> BundleIDs;
  static constexpr std::array<std::string_view, kTierCount> BundleOff{"90% off", "75% off", "75% off", "50% off",
                                                                       "35% off"};
  static constexpr std::array<int, kTierCount> BundleCoins{500, 1500, 2750, 4500, 13000};
  static constexpr std::array<int, kTierCount> BundleLives{60, 60, 180, 360, 720};
  static constexpr std::array<std::string_view, kTierCount> BundleLivesString{"1h", "1h", "3h", "6h", "12h"};
  static constexpr std::array<int, kTierCount> BundleBoosters{60, 60, 120, 180, 360};
  static constexpr std::array<std::string_view, kTierCount> BundleBoostersString{"1h", "1h", "2h", "3h", "6h"};
  static constexpr std::array<int, kTierCount> BundleRocket{1, 2, 3, 4, 8};
  static constexpr std::array<int, kTierCount> BundlePreBoosters{1, 2, 3, 4, 8};

  // The pre-game booster a tier gives while that feature is on: rockets at tier 1, colour
  // clears at 3 and 4, bombs at 0 and 2.
  enum class PreGameKind { Rocket = 0, Bomb = 1, ColorClear = 2 };
  static PreGameKind PreGameKindOf(int tier);
  // The tier whose product this is; nullopt for any other product.
  static std::optional<int> TierOf(std::string_view productId);

  // A theme's look: its name and the pictures of its backdrop and emblem.
  struct ThemeArt {
    const char* name;
    const char* backdrop;
    const char* emblem;
  };
  static const ThemeArt& ThemeArtOf(int theme);
};
