/*
 * Renders terrains to images and samples single pixels to check the fill colours by owner, the
 * block grid and the collider chains. The picture has 100 pixels to the unit, so 4.25 units give
 * 425, and row 0 is at the top; a point's row is therefore 424 minus its height in pixels. Keep
 * writes a picture as a PNG and reads it back.
 */
#include "minigames/terrain/TerrainDump.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/util/PngReader.h"
#include "minigames/terrain/TerrainFixture.h"

namespace {

class TerrainDumpTest : public TerrainFixture {
 protected:
  // Kept for a person to look at when ORBILUNE_SHOTS names a folder.
  void Keep(const DestructibleTerrain& t, const std::string& name) {
    std::string path = dataDir().str() + "/" + name;
    if (const char* keep = std::getenv("ORBILUNE_SHOTS")) path = std::string(keep) + "/" + name;
    ASSERT_TRUE(TerrainDump::Write(path, t));
    auto back = engine::PngReader::Read(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 425);
  }
  static bool Near(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
  }
};

TEST_F(TerrainDumpTest, PaintedAndDugTerrainsShowFillByOwnerChainsAndGrid) {
  DestructibleTerrain* painted = MakeTerrain(false);
  painted->ballID = 1;
  ShapeClip a = ShapeClip::Capsule({0.5f, 0.6f}, {3.6f, 2.9f}, 0.3f);
  painted->ExecuteClip(a);
  painted->ballID = 2;
  ShapeClip b = ShapeClip::Capsule({0.6f, 3.7f}, {3.7f, 3.7f}, 0.25f);
  painted->ExecuteClip(b);
  engine::PixelImage p = TerrainDump::Render(*painted);
  ASSERT_EQ(p.width, 425);
  ASSERT_EQ(p.height, 425);
  // The stroke climbs 2.3 over a run of 3.1, so at x = 2.05 its middle is at 0.6 + 1.55 * 2.3 /
  // 3.1 = 1.75.
  engine::Color first = p.At(205, 424 - 175);   // on the first stroke, inside block (2, 2)
  engine::Color second = p.At(200, 424 - 370);  // on the second
  engine::Color empty = p.At(60, 424 - 300);
  EXPECT_FALSE(Near(first, second)) << "owners have their own colours";
  EXPECT_FALSE(Near(first, empty));
  EXPECT_TRUE(Near(p.At(85, 424 - 300), {0.75f, 0.75f, 0.8f, 1})) << "the grid";
  Keep(*painted, "terrain_painted.png");

  DestructibleTerrain* dug = MakeTerrain(true);
  ShapeClip hole = ShapeClip::Circle({2.125f, 2.125f}, 0.6f);
  dug->ExecuteClip(hole);
  ShapeClip tunnel = ShapeClip::Capsule({2.125f, 2.125f}, {3.9f, 0.6f}, 0.4f);
  dug->ExecuteClip(tunnel);
  engine::PixelImage d = TerrainDump::Render(*dug);
  EXPECT_TRUE(Near(d.At(212, 424 - 212), {0.96f, 0.96f, 0.93f, 1})) << "the hole is empty";
  EXPECT_TRUE(Near(d.At(40, 424 - 400), {0.55f, 0.38f, 0.22f, 1})) << "ground without an owner";
  bool rim = false;
  // The hole's lowest point is 2.125 - 0.6 = 1.525, so ten rows round pixel 152 are searched. The
  // tunnel's middle line passes 0.455 from it, more than the radius of 0.4, and leaves this rim
  // standing.
  for (int row = 424 - 157; row <= 424 - 148; ++row) rim = rim || Near(d.At(212, row), {0.1f, 0.1f, 0.12f, 1});
  EXPECT_TRUE(rim) << "the hole's bottom rim is drawn as a chain";
  Keep(*dug, "terrain_dug.png");
}

}  // namespace
