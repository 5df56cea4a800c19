/*
 * Answers lookups by store product id: what a product grants and its tier, its configured coins,
 * and its price point. The lookups reduce the id to its short name first, so the full store id and
 * the bare name give the same result. Fixed products sit in a constant table, sale offers are
 * recognised by how their name is built, and coin amounts are read from the economy configuration
 * on each call. An unknown id is not an error; each lookup has its own neutral answer for it.
 */
#include "shop/ShopProductTable.h"

#include <array>

#include "data/ABTestManager.h"

namespace {

using P = ShopProductTable::Product;
using G = ShopProductTable::Grant;
using C = ShopProductTable::Count;

// shortName, grant, tier, count, boosters, coins, paint, minutes, first level, level first, lives, restore
constexpr std::array kProducts = {
    P{"coin200", G::Bundle, 1, C::PlusOne, 0, true, 0, 0, 1, true},
    P{"coin500", G::Bundle, 2, C::PlusOne, 0, true, 0, 0, 4, true},
    P{"coin2000", G::Bundle, 4, C::SetThree, 0, true},
    P{"coin4000", G::Bundle, 5, C::SetThree, 0, true},
    P{"coin8000", G::Bundle, 7, C::SetThree, 0, true},
    P{"beginnerspackage", G::Bundle, 1, C::PlusOne, 1, true, 5, 15, 3, false},
    P{"yummy", G::Bundle, 1, C::SetThree, 1, true, 5, 15},
    P{"sweet", G::Bundle, 1, C::PlusOne, 2, true, 10, 30},
    P{"tasty", G::Bundle, 2, C::PlusOne, 2, true, 15, 60},
    P{"master", G::Bundle, 2, C::SetThree, 2, true, 10, 30},
    P{"mega", G::Bundle, 2, C::SetThree, 2, true, 15, 60},
    P{"super", G::Bundle, 3, C::SetThree, 3, true, 20, 120, 0, false, true},
    P{"legendary", G::Bundle, 4, C::SetThree, 6, true, 50, 180},
    P{"deluxe", G::Bundle, 4, C::PlusOne, 20, false, 40, 180},
    P{"divine", G::Bundle, 5, C::PlusOne, 30, true, 80, 360},
    P{"giant", G::Bundle, 6, C::SetThree, 12, true, 100, 360},
    P{"champion", G::Bundle, 8, C::SetThree, 28, true, 200, 720},
    P{"piggybank", G::PiggyBank},
    P{"piggybank2", G::PiggyBank},
    P{"piggybank3", G::PiggyBank},
    P{"wheelofluckgoldspin", G::Wheel, 0, C::PlusOne, 0, false, 0, 0, 0, false, false, true},
    P{"deradovuvizire", G::Collectors, 0, C::PlusOne, 0, false, 0, 0, 0, false, false, true},
    P{"tinyadventureoffer", G::Caller},
    P{"miniadventureoffer", G::Caller},
    P{"smalladventureoffer", G::Caller},
    P{"mediumadventureoffer", G::Caller},
    P{"bigadventureoffer", G::Caller},
    P{"skipit_1", G::Caller},
    P{"skipit_2", G::Caller},
    P{"skipit_3", G::Caller},
    P{"skipit_4", G::Caller},
};

struct SaleSize {
  std::string_view size;
  int tier;
};
// Matched by exact name, so the order is free. Tiers may repeat (tiny and medium are both 2) but
// must stay above 0, because SaleTier returns 0 for an unknown size.
constexpr std::array<SaleSize, 8> kSaleSizes = {{{"mini", 1},
                                                 {"tiny", 2},
                                                 {"medium", 2},
                                                 {"big", 3},
                                                 {"super", 4},
                                                 {"mega", 5},
                                                 {"ultra", 6},
                                                 {"grand", 8}}};

// substr clamps the length, so a text shorter than head compares unequal instead of throwing.
bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

}  // namespace

// The result is a view into the caller's characters and is valid only as long as they are.
std::string_view ShopProductTable::ShortName(std::string_view productId) {
  return StartsWith(productId, kPrefix) ? productId.substr(kPrefix.size()) : productId;
}

int ShopProductTable::SaleTier(std::string_view size) {
  for (const SaleSize& s : kSaleSizes) {
    if (s.size == size) return s.tier;
  }
  return 0;
}

// Sale offers are not in this span, since Find builds them on demand.
std::span<const ShopProductTable::Product> ShopProductTable::All() { return kProducts; }

// For a sale offer or an unknown id the returned product's shortName points into productId, so
// that text must outlive the product.
ShopProductTable::Product ShopProductTable::Find(std::string_view productId) {
  std::string_view name = ShortName(productId);
  for (const Product& p : kProducts) {
    if (p.shortName == name) return p;
  }
  // "supersale" or "marketsale", a size, "offer".
  for (std::string_view sale : {std::string_view("supersale"), std::string_view("marketsale")}) {
    constexpr std::string_view kOffer = "offer";
    // The strict size check leaves at least one character for the size and keeps the subtraction
    // below from wrapping: "supersaleoffer" has 14 characters, exactly 9 + 5, and is rejected.
    if (StartsWith(name, sale) && name.size() > sale.size() + kOffer.size() &&
        name.substr(name.size() - kOffer.size()) == kOffer) {
      // "supersalebigoffer" has 17 characters: 17 - 9 - 5 = 3 from position 9 gives "big", tier 3.
      std::string_view size = name.substr(sale.size(), name.size() - sale.size() - kOffer.size());
      // An unlisted size yields 0 and falls through to the plain product at the end.
      if (int tier = SaleTier(size)) {
        return Product{name, Grant::Sale, tier};
      }
    }
  }
  return Product{name};
}

// Empty means no amount is configured for the name, which differs from a configured 0. A table row
// with its coins flag set needs an entry here too.
std::optional<int> ShopProductTable::ConfiguredCoins(std::string_view productId) {
  const EconomyConfig& c = ABTestManager::EconomyConfig;
  struct Entry {
    std::string_view name;
    int32_t value;
  };
  // Built on each call, so a changed configuration shows at the next lookup.
  const std::array<Entry, 16> entries = {{{"yummy", c.Shop_yummy},
                                          {"sweet", c.Shop_sweet},
                                          {"tasty", c.Shop_tasty},
                                          {"divine", c.Shop_divine},
                                          {"beginnerspackage", c.Shop_beginnerspackage},
                                          {"master", c.Shop_master},
                                          {"mega", c.Shop_mega},
                                          {"super", c.Shop_super},
                                          {"legendary", c.Shop_legendary},
                                          {"giant", c.Shop_giant},
                                          {"champion", c.Shop_champion},
                                          {"coin200", c.Shop_coin200},
                                          {"coin500", c.Shop_coin500},
                                          {"coin2000", c.Shop_coin2000},
                                          {"coin4000", c.Shop_coin4000},
                                          {"coin8000", c.Shop_coin8000}}};
  std::string_view name = ShortName(productId);
  for (const Entry& e : entries) {
    if (e.name == name) return e.value;
  }
  return std::nullopt;
}

// Whole names are compared, so "piggybank" gives 5 but "piggybank2" gives 0, meaning no price
// point. The nonzero results match the keys of ShopManager's priceTokens.
int ShopProductTable::PricePoint(std::string_view productId) {
  std::string_view name = ShortName(productId);
  if (name == "coin200" || name == "yummy" || name == "lockedoffer1") return 2;
  if (name == "coin500" || name == "piggybank" || name == "master") return 5;
  if (name == "mega") return 7;
  if (name == "super") return 10;
  return 0;
}
