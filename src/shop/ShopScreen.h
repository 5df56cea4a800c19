#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}
class ShopManagement;

// The shop screen built in code: the rows of every coin pack and bundle, the layouts of each
// first-purchase level and buying tier, the two badges, the expand and collapse buttons and
// the coin-for-booster packs of builds without store purchases. The same screen serves the
// menu's shop page and the level's shop overlay.
class ShopScreen {
 public:
  static constexpr const char* kRowsView = "RowsView";  // the masked, scrolling view of the rows
  static constexpr const char* kRows = "ShopRows";
  static constexpr const char* kExpandButton = "ShopExpand";
  static constexpr const char* kCollapseButton = "ShopCollapse";
  static constexpr const char* kFps = "Fps";  // the developer's frame rate, when switched on
  static constexpr const char* kChinaPack1 = "ChinaPack1";
  static constexpr const char* kChinaPack2 = "ChinaPack2";

  // Which rows (short product names) each layout holds.
  struct Layout {
    std::vector<std::string_view> shown;  // entry 0 carries MostPopular, entry 1 BestOffer
    std::vector<std::string_view> hidden;
  };
  static const std::vector<std::string_view>& AllRows();
  static Layout FirstPurchaseLayout(int level);  // 1, 3 or 4
  static std::vector<std::string_view> TierLayout(int tier);  // 1..8
  static const std::vector<std::string_view>& NewOffers();
  // The player-facing name of a coin pack or bundle ("Mega pack"); empty for other products.
  static std::string Title(std::string_view shortName);
  // The row object's name of a product.
  static std::string RowName(std::string_view shortName) { return "Row_" + std::string(shortName); }

  // Builds the screen in `area` (a box of about 1080 x 1580); the manager starts with it.
  static ShopManagement* Build(engine::GameObject* area, bool isGameScene);
};
