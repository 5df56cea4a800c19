#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "WindowTest.h"
#include "board/BoardScene.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "data/ABTestManager.h"
#include "engine/window/SpriteLook.h"
#include "level/LevelLoader.h"

using namespace engine;

namespace {

// Level 28 of the saga holds every static obstacle and cell layer: walls, boxes, tubes and a
// one-side block among the pieces, ice, water, a switch, clouds and grass under (or over) them.
class ElementLayersWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ABTestManager::ResetConfigs();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    WindowTest::TearDown();
  }
  static Color Drawn(const std::string& sprite, Color tint) {
    Color base = SpriteLook::Of(sprite, SpriteLook::Shape::Circle).color;
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, 1};
  }
  static Color LayerLook(const char* field) {
    const PieceKindTable& table = PieceKindTable::Default();
    std::optional<BoardArt::Look> look = table.ArtOf(table.LayerTemplate(field));
    return look ? Drawn(look->sprite, look->color) : Color::Clear();
  }
  static Color PieceLook(PlayerType kind) {
    const PieceKind* k = PieceKindTable::Default().Find(kind);
    return k ? Drawn(k->sprite, k->Col) : Color::Clear();
  }
  // Near the cell's corner: inside its layer, outside the round piece on it.
  Color CornerOf(const GameBoardManager& board, int x, int z) {
    return image_.AtScreenPoint(ScreenOf(board.CellCenter(x, z) + Vector3{0.34f, 0, 0.34f}));
  }
  // The ice is see-through: it lies over the plain cell.
  static Color IceLook() {
    const PieceKindTable& table = PieceKindTable::Default();
    std::optional<BoardArt::Look> ice = table.ArtOf(table.LayerTemplate("icePrefab"));
    std::optional<BoardArt::Look> cell = table.ArtOf(table.cellTemplate());
    Color i = Drawn(ice->sprite, ice->color), c = Drawn(cell->sprite, cell->color);
    float a = ice->color.a;
    return {i.r * a + c.r * (1 - a), i.g * a + c.g * (1 - a), i.b * a + c.b * (1 - a), 1};
  }
  Color CentreOf(const GameBoardManager& board, int x, int z) {
    return image_.AtScreenPoint(ScreenOf(board.CellCenter(x, z)));
  }
  PixelImage image_;
};

TEST_F(ElementLayersWindowTest, EveryKindShowsWhereTheLevelPutsIt) {
  std::optional<LevelInfo> info = LevelLoader::Load("Levels/28");
  ASSERT_TRUE(info);
  GameBoardManager* board = BoardScene::Build(*info);
  StepSeconds(1.2);  // water and grass art come within a second
  image_ = window.ReadPixels();
  if (const char* out = std::getenv("ORBILUNE_SHOT")) window.Screenshot(out);
  struct Where {
    int x, z;
    Color look;
    bool corner;
    const char* what;
  };
  const Where cases[] = {
      {0, 5, IceLook(), true, "ice"},                      {5, 0, IceLook(), true, "ice"},
      {0, 4, LayerLook("waterPrefab"), true, "water"},     {0, 3, LayerLook("switchPrefab"), true, "switch"},
      {5, 2, LayerLook("GooPrefab"), true, "grass"},       {0, 2, LayerLook("cloudPrefab"), false, "cloud"},
      {2, 0, LayerLook("cloudPrefab"), false, "cloud"},    {1, 4, PieceLook(PlayerType::Wall), false, "wall"},
      {2, 3, PieceLook(PlayerType::Box), false, "box"},    {1, 1, PieceLook(PlayerType::Tube), false, "tube"},
      {4, 1, PieceLook(PlayerType::OneSideBlock), false, "one-side block"},
  };
  for (const Where& w : cases) {
    Color seen = w.corner ? CornerOf(*board, w.x, w.z) : CentreOf(*board, w.x, w.z);
    EXPECT_TRUE(ColorNear(seen, w.look, 0.08f)) << w.what << " at " << w.x << "," << w.z;
  }
  // The kinds stand apart from each other.
  EXPECT_FALSE(Near(PieceLook(PlayerType::Tube), PieceLook(PlayerType::OneSideBlock), 0.15f));
  EXPECT_FALSE(Near(PieceLook(PlayerType::Tube), PieceLook(PlayerType::Wall), 0.15f));
}

}  // namespace
