#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "menu/ChestType.h"
#include "menu/GiftType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class RewardItem;
class RewardLayer;

// The view of one showing of the reward layer: the chest or the gift, the grid of nine cells
// and the single cell, the header and the open, collect and video buttons. Built in code as the
// template "RewardPopup".
class RewardPopup : public engine::Component {
 public:
  static constexpr const char* kTemplate = "RewardPopup";
  static constexpr int kCells = 9;
  using ChestPictures = std::array<std::string, 3>;  // base, top, open
  using GiftPictures = std::array<std::string, 2>;   // base, top

  engine::Ref<engine::Text> HeaderText;
  bool isGift = true;
  engine::Ref<engine::GameObject> openNow, collectNow, RV, opePart;
  engine::Ref<engine::GameObject> Gift;
  engine::Ref<engine::Image> GiftBase, GiftTop;
  engine::Ref<engine::GameObject> Chess;
  engine::Ref<engine::Image> ChessTop, ChessBase, ChessOpen;
  ChestPictures CloudChest_0, CloudChest_1, CloudChest_2, VovoriVizaChest_0, VovoriVizaChest_1, VovoriVizaChest_2,
      BlitzBattleChest, EpisodeRaceChest_0, EpisodeRaceChest_1, EpisodeRaceChest_2;
  GiftPictures RurorOrozudGift_0, RurorOrozudGift_1, RurorOrozudGift_2, TrophyTournamentGift_0,
      TrophyTournamentGift_1, TrophyTournamentGift_2, TrophyTournamentGift_3, SuperSaleGift, VuzaZidGift_0,
      VuzaZidGift_1, VuzaZidGift_2, VuzaZidGift_3;
  std::vector<engine::Ref<RewardItem>> rewards;  // the grid cells
  engine::Ref<RewardItem> OneReward;
  engine::Ref<RewardLayer> Rewlayer;
  engine::Ref<engine::GameObject> rewardsGrid;

  // --- buttons ---
  void OpenGift();
  void CollectRewards();
  void OpenRV(engine::GameObject* pressed);
  void SetChest();
  void SetLayer(RewardLayer* layer);

  // The picture lists of a type, in skin order (empty: the template's own pictures).
  std::vector<ChestPictures> ChestLists(ChestType type) const;
  std::vector<GiftPictures> GiftLists(GiftType type) const;

  // The place of grid cell i (of `count` shown) in the grid.
  static engine::Vector2 CellPosition(int i);
  // A new cell under the parent (hidden).
  static RewardItem* MakeCell(const std::string& name, engine::GameObject* parent, engine::Vector2 position);
  // Registers the template (once per process).
  static void RegisterTemplate();
};
