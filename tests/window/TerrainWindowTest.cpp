/*
 * Builds two small terrains, cuts a circle out of one and paints a circle into the other, then
 * reads the rendered pixels back at chosen world points. Each probe compares a pixel with the
 * colour that the terrain's material name gives through SpriteLook, or with the camera's
 * background where nothing should be drawn. The clip must come before the step, since the picture
 * is read from the frame that step draws.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "WindowTest.h"
#include "engine/window/SceneRenderer.h"
#include "minigames/terrain/BrushOutline.h"
#include "minigames/terrain/DestructibleBlock.h"
#include "minigames/terrain/DestructibleTerrain.h"
#include "minigames/terrain/IClip.h"

using namespace engine;

namespace {

constexpr Color kBackground{0.05f, 0.05f, 0.2f, 1};

// The round brush handed to ExecuteClip. It keeps only centre and radius, in the terrain's local
// units, and leaves the bounds, outline and overlap answers to BrushOutline.
struct Circle : IClip {
  Vector2 c;
  float r;
  Circle(Vector2 centre, float radius) : c(centre), r(radius) {}
  ClipBounds GetBounds() override { return BrushOutline::CircleBounds(c, r); }
  ClipperLib::Path GetVertices() override {
    ClipperLib::Path out;
    BrushOutline::Circle(c, r, 24, out);
    return out;
  }
  bool CheckBlockOverlapping(Vector2 p, float size) override { return BrushOutline::CircleOverlaps(c, r, p, size); }
};

class TerrainWindowTest : public WindowTest {
 protected:
  // With dig true the terrain starts solid and clips remove ground; with dig false it starts empty
  // and clips add paint. The object stays inactive while the fields are filled in, so activation
  // already finds the block size, mode and material set.
  DestructibleTerrain* MakeTerrain(bool dig, Vector3 at, const char* material) {
    GameObject* go = GameObject::Create(dig ? "Ground" : "Paint");
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto* t = go->AddComponent<DestructibleTerrain>();
    t->blockSize = 0.5f;
    t->simplifyEpsilonPercent = 1;
    t->Dig = dig;
    t->material = Material(material);
    go->SetActive(true);
    return t;
  }
};

// The terrain's run-time meshes in the window: the ground in its material's colour with the dug
// hole showing what is behind, and a painted stroke in front of it.
TEST_F(TerrainWindowTest, DugGroundAndPaintAreDrawnFromTheirMeshes) {
  MakeCamera(kBackground);
  DestructibleTerrain* ground = MakeTerrain(true, {-2.125f, -4.5f, 0}, "GroundBrown");
  DestructibleTerrain* paint = MakeTerrain(false, {-2.125f, 0.5f, -0.5f}, "PaintRed");
  // Local to the terrain: (2.125, 2.125) added to the ground's position (-2.125, -4.5) is the
  // world point (0, -2.375) probed below. In the same way the paint's dot lands at (-1.125, 2.5).
  Circle hole({2.125f, 2.125f}, 0.7f);
  ground->ExecuteClip(hole);
  paint->ballID = 1;
  Circle dot({1.0f, 2.0f}, 0.5f);
  paint->ExecuteClip(dot);
  Step();
  PixelImage image = window.ReadPixels();
  if (const char* keep = std::getenv("ORBILUNE_SHOTS")) window.Screenshot(std::string(keep) + "/terrain_window.png");
  Color brown = SpriteLook::Of("GroundBrown", SpriteLook::Shape::Rect).color;
  Color red = SpriteLook::Of("PaintRed", SpriteLook::Shape::Rect).color;
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({-1.5f, -4, 0})), brown));
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({1.5f, -1, 0})), brown)) << "blocks meet without seams";
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({0, -2.375f, 0})), kBackground)) << "the hole";
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({-1.125f, 2.5f, 0})), red));
  EXPECT_TRUE(ColorNear(image.AtScreenPoint(ScreenOf({1.0f, 3.5f, 0})), kBackground)) << "empty blocks draw nothing";
  EXPECT_GT(window.scene()->counts().meshTriangles, 50);
}

}  // namespace
