#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What each store product gives, for the whole game. Products are named by their short name
// after the common prefix ("coin200" is "com.pemberlin.orbilune.coin200").
class ShopProductTable {
 public:
  static constexpr std::string_view kPrefix = "com.pemberlin.orbilune.";

  // How a completion moves the purchase count: by one, or straight to 3.
  enum class Count { PlusOne, SetThree };
  // Who gives the product's goods.
  enum class Grant {
    Nothing,     // an identifier no feature sells: only the common steps
    Bundle,      // coins, boosters, paint and pre-game minutes from this table (coin packs too)
    PiggyBank,   // breaks the piggy bank
    Wheel,       // one spin of the daily wheel
    Collectors,  // the collectors-luck offer
    Sale,        // the sale item's registered step
    Caller,      // the buyer's completion callback (adventure deal, skip-it tickets)
  };

  struct Product {
    std::string_view shortName;
    Grant grant = Grant::Nothing;
    int tier = 0;
    Count count = Count::PlusOne;
    int boosters = 0;      // bombs, rockets and shuffles each
    bool coins = false;    // EconomyConfig.Shop_<short name>
    int paint = 0;
    int preGameMinutes = 0;
    int firstPurchaseLevel = 0;  // "PlayerBuyingLevel" written by the grant (0: untouched)
    bool firstLevelBeforeCoins = false;
    bool unlimitedLives = false;  // 24 hours from the purchase
    bool grantedOnRestore = false;
  };

  // Every product the game sells, in table order.
  static std::span<const Product> All();
  // The product of an identifier; an unknown one grants nothing, tier 0, +1.
  static Product Find(std::string_view productId);
  // The short name, or the whole text when it lacks the prefix.
  static std::string_view ShortName(std::string_view productId);
  static std::string Id(std::string_view shortName) { return std::string(kPrefix) + std::string(shortName); }
  // EconomyConfig.Shop_<short name> for the bundles and coin packs that have one.
  static std::optional<int> ConfiguredCoins(std::string_view productId);
  // The attribution price point's token name (2, 5, 7, 10), or 0 for none.
  static int PricePoint(std::string_view productId);
  // Tier of a sale size ("mini" .. "grand"), 0 for an unknown one.
  static int SaleTier(std::string_view size);
};
