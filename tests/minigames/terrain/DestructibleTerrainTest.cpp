/*
 * Checks how a terrain divides itself into square blocks, digs or paints them with brushes, and
 * keeps each block's outlines, mesh and colliders in step. A test wakes a terrain through the
 * fixture, sets ballID where ownership matters, passes brushes to ExecuteClip and reads the blocks
 * back. Outlines are integers of 100000 to the world unit. The default terrain has 5 x 5 blocks of
 * 0.85, so it spans 4.25 and block (2, 2) covers 1.7 to 2.55 both ways.
 */
#include "minigames/terrain/DestructibleTerrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "minigames/terrain/BlockSimplification.h"
#include "minigames/terrain/DestructibleBlock.h"
#include "minigames/terrain/TerrainFixture.h"

using engine::Vector2;

namespace {

class DestructibleTerrainTest : public TerrainFixture {};

TEST_F(DestructibleTerrainTest, SceneValuesAreScaledWhenTheTerrainWakes) {
  struct Case {
    float blockSize;
    int resolution;
    float size;
    int64_t scaled;
    int blocks;
    float width;
    int64_t epsilon;
  };
  // Waking multiplies the block size by 1.7 and divides the resolution by it, dropping the
  // fraction, so the total size can shrink: 3 blocks of 1.0 give 3 / 1.7 = 1.76, hence one block
  // of 1.7.
  const Case cases[] = {
      {0.5f, 10, 0.85f, 85000, 5, 4.25f, 500},  // 10 / 1.7 = 5.88 runs as 5
      {0.25f, 17, 0.425f, 42500, 10, 4.25f, 250},
      {1.0f, 3, 1.7f, 170000, 1, 1.7f, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resolution);
    DestructibleTerrain* t = MakeTerrain(true, {}, c.blockSize, c.resolution);
    EXPECT_FLOAT_EQ(t->blockSize, c.size);
    EXPECT_EQ(t->blockSizeScaled, c.scaled);
    EXPECT_EQ(t->resolutionX, c.blocks);
    EXPECT_EQ(t->resolutionY, c.blocks);
    EXPECT_NEAR(t->width, c.width, 1e-5f);
    EXPECT_NEAR(t->height, c.width, 1e-5f);
    // One percent of the size before waking: 0.5 is 50000 units and gives 500, where the widened
    // 0.85 would give 850. The value is not held per terrain, so the terrain woken last decides
    // it.
    EXPECT_EQ(BlockSimplification::epsilon, c.epsilon) << "epsilon comes from the block size set in the scene";
    ASSERT_EQ(t->blocks.size(), static_cast<size_t>(c.blocks * c.blocks));
  }
}

TEST_F(DestructibleTerrainTest, BlocksStartFullWhenDiggingAndEmptyWhenPainting) {
  DestructibleTerrain* dig = MakeTerrain(true);
  DestructibleTerrain* paint = MakeTerrain(false);
  const int64_t s = 85000;
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 5; ++y) {
      const DestructibleBlock* b = dig->blocks[static_cast<size_t>(5 * y + x)];
      EXPECT_EQ(b->gameObject()->name(), "Block_" + std::to_string(x) + "_" + std::to_string(y));
      ASSERT_EQ(b->polygons.size(), 1u);
      // Outlines are in terrain coordinates, not relative to the block, and run counter-clockwise
      // from the top left corner. Points are compared exactly, so another start or direction would
      // fail.
      ClipperLib::Path square{{x * s, (y + 1) * s}, {x * s, y * s}, {(x + 1) * s, y * s}, {(x + 1) * s, (y + 1) * s}};
      EXPECT_EQ(b->polygons[0], square);
      EXPECT_NEAR(FaceArea(*b), 0.85 * 0.85, 1e-4);
      const DestructibleBlock* e = paint->blocks[static_cast<size_t>(5 * y + x)];
      ASSERT_EQ(e->polygons.size(), 1u);
      // An unpainted block still holds one path, which has no points, so a count of paths does not
      // tell whether a block is empty.
      EXPECT_TRUE(e->polygons[0].empty());
      EXPECT_TRUE(e->mesh->triangles.empty());
      EXPECT_TRUE(e->colliders.empty());
    }
  }
}

// The bounds reach one block beyond the terrain's outer edges, so the terrain's own outline gets
// colliders while the borders between blocks get none.
TEST_F(DestructibleTerrainTest, FullTerrainHasCollidersOnlyOnItsOuterEdges) {
  DestructibleTerrain* t = MakeTerrain(true);
  struct Case {
    int x, y;
    size_t colliders;
    size_t points;
  };
  // A corner block has two outer sides joined in one chain of 3 points, a side block has one edge
  // of 2 points, and the middle block has no collider.
  const Case cases[] = {{0, 0, 1, 3}, {2, 0, 1, 2}, {4, 4, 1, 3}, {2, 2, 0, 0}, {0, 2, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const DestructibleBlock* b = t->BlockAt(c.x, c.y);
    ASSERT_EQ(b->colliders.size(), c.colliders);
    if (c.colliders) {
      EXPECT_EQ(b->colliders[0]->points().size(), c.points);
    }
  }
  // Walls of the outer edge only: the bottom row's chain runs along y = 0.
  const auto& bottom = t->BlockAt(2, 0)->colliders[0]->points();
  EXPECT_FLOAT_EQ(bottom[0].y, 0);
  EXPECT_FLOAT_EQ(bottom[1].y, 0);
}

TEST_F(DestructibleTerrainTest, ErasedStrokeLeavesItsBlocksEmptyAndOtherStrokesKeepTheirPaint) {
  DestructibleTerrain* t = MakeTerrain(false);
  t->ballID = 1;
  // Radius 0.3 round y = 0.4 spans 0.1 to 0.7, inside the bottom row, and x runs from 0 to 4.2
  // across five columns. The second stroke spans 3.5 to 4.1, inside the top row, so the two share
  // no block.
  ShapeClip first = ShapeClip::Capsule({0.3f, 0.4f}, {3.9f, 0.4f}, 0.3f);
  t->ExecuteClip(first);
  t->ballID = 2;
  ShapeClip second = ShapeClip::Capsule({0.3f, 3.8f}, {3.9f, 3.8f}, 0.3f);
  t->ExecuteClip(second);
  int ownedByFirst = 0, ownedBySecond = 0;
  for (const DestructibleBlock* b : t->blocks) {
    ownedByFirst += b->indx == 1;
    ownedBySecond += b->indx == 2;
  }
  ASSERT_EQ(ownedByFirst, 5);
  ASSERT_EQ(ownedBySecond, 5);

  t->ResetDraw(1);
  for (int x = 0; x < 5; ++x) {
    const DestructibleBlock* erased = t->BlockAt(x, 0);
    EXPECT_EQ(erased->indx, 0);
    EXPECT_EQ(FilledArea(*erased), 0);
    EXPECT_TRUE(erased->mesh->triangles.empty());
    EXPECT_TRUE(erased->colliders.empty());
    const DestructibleBlock* kept = t->BlockAt(x, 4);
    EXPECT_EQ(kept->indx, 2);
    EXPECT_GT(FilledArea(*kept), 0.1);
    EXPECT_FALSE(kept->colliders.empty());
  }
  // The erased blocks take paint again, from any stroke.
  t->ballID = 3;
  t->ExecuteClip(first);
  EXPECT_EQ(t->BlockAt(2, 0)->indx, 3);
}

TEST_F(DestructibleTerrainTest, BrushLeavesAnotherStrokesBlockUntouched) {
  DestructibleTerrain* t = MakeTerrain(false);
  t->ballID = 1;
  ShapeClip dot = ShapeClip::Circle({2.125f, 2.125f}, 0.2f);
  t->ExecuteClip(dot);
  const DestructibleBlock* centre = t->BlockAt(2, 2);
  ClipperLib::Paths before = centre->polygons;
  ASSERT_EQ(centre->indx, 1);

  t->ballID = 2;
  // The radius of 1.0 reaches from 1.125 to 3.125, past the middle block and into its four
  // neighbours. These have no owner yet and go to stroke 2, while block (2, 2) is refused whole
  // because stroke 1 holds it.
  ShapeClip wide = ShapeClip::Circle({2.125f, 2.125f}, 1.0f, 24);
  t->ExecuteClip(wide);
  EXPECT_EQ(centre->polygons, before);
  EXPECT_EQ(centre->indx, 1);
  for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}}) {
    EXPECT_EQ(t->BlockAt(x, y)->indx, 2);
    EXPECT_GT(FilledArea(*t->BlockAt(x, y)), 0.2);
  }
}

// Many overlapping steps, as a finger digging about: whatever the shapes, a wall between two
// blocks belongs to neither, or balls would stop on thin air at the seams.
TEST_F(DestructibleTerrainTest, NoColliderLiesOnABlockBorder) {
  for (bool dig : {true, false}) {
    DestructibleTerrain* t = MakeTerrain(dig);
    const Vector2 path[] = {{0.2f, 3.9f}, {1.7f, 3.4f}, {1.7f, 1.7f}, {0.85f, 0.85f}, {3.4f, 0.9f}, {3.3f, 3.4f}};
    for (size_t i = 0; i + 1 < std::size(path); ++i) {
      ShapeClip step = ShapeClip::Capsule(path[i], path[i + 1], 0.45f);
      t->ExecuteClip(step);
      ShapeClip dot = ShapeClip::Circle(path[i + 1], 0.5f);
      t->ExecuteClip(dot);
    }
    const float s = t->blockSize;
    // Tells whether a coordinate lies on a border between two blocks. For 1.7 the nearest multiple
    // is k = 2 with no difference; 0 and 4.25 give k = 0 and 5, the terrain's outer edges, where
    // walls are allowed.
    auto onInnerLine = [&](float v) {
      float k = std::round(v / s);
      return k >= 1 && k <= 4 && std::fabs(v - k * s) < 1e-5f;
    };
    size_t chains = 0;
    for (const DestructibleBlock* b : t->blocks) {
      for (const engine::EdgeCollider2D* c : b->colliders) {
        ++chains;
        const auto& pts = c->points();
        ASSERT_GE(pts.size(), 2u);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
          // Both ends must share the coordinate, so a wall that merely ends at a border or crosses
          // it passes.
          bool vertical = pts[i].x == pts[i + 1].x && onInnerLine(pts[i].x);
          bool horizontal = pts[i].y == pts[i + 1].y && onInnerLine(pts[i].y);
          EXPECT_FALSE(vertical || horizontal) << "dig " << dig << " at " << pts[i].x << "," << pts[i].y;
        }
      }
    }
    // Guards against passing with hardly any colliders to check.
    EXPECT_GT(chains, 10u);
  }
}

// A loop drawn round a point, or a small hole dug inside one block: the face must keep the hole
// open exactly where the colliders have it.
TEST_F(DestructibleTerrainTest, HoleInsideOneBlockShowsInMeshAndColliders) {
  const Vector2 centre{2.125f, 2.125f};
  struct Case {
    bool dig;
    std::vector<ShapeClip> strokes;
  };
  const Vector2 c[] = {{1.85f, 1.85f}, {2.4f, 1.85f}, {2.4f, 2.4f}, {1.85f, 2.4f}};
  std::vector<ShapeClip> loop;
  // Four capsules close a square ring. With radius 0.08 it reaches from 1.77 to 2.48, inside block
  // (2, 2), and leaves an opening of about 0.39 a side round the centre.
  for (int i = 0; i < 4; ++i) loop.push_back(ShapeClip::Capsule(c[i], c[(i + 1) % 4], 0.08f));
  const Case cases[] = {{true, {ShapeClip::Circle(centre, 0.2f, 16)}}, {false, loop}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dig ? "dug" : "painted loop");
    DestructibleTerrain* t = MakeTerrain(k.dig, {}, 0.5f, 10, 0.1f);
    t->ballID = 1;
    for (ShapeClip clip : k.strokes) t->ExecuteClip(clip);
    const DestructibleBlock* b = t->BlockAt(2, 2);
    EXPECT_EQ(b->polygons.size(), 2u) << "an outline and its hole";
    EXPECT_FALSE(FaceCovers(*b, centre)) << "the hole is filled in the mesh";
    Vector2 solid = k.dig ? Vector2{1.75f, 1.8f} : Vector2{1.85f, 2.1f};
    EXPECT_TRUE(FaceCovers(*b, solid));
    // The hole's path winds the other way and counts as negative in FilledArea, so a mesh that
    // filled the hole would come out larger.
    EXPECT_NEAR(FaceArea(*b), FilledArea(*b), 1e-3) << "the face covers what the outlines hold";
    // The hole's rim is a closed chain of its own round the centre.
    bool rim = false;
    for (const engine::EdgeCollider2D* col : b->colliders) {
      const auto& pts = col->points();
      // The farthest point tells the rim from other chains: about 0.2 from the centre for the dug
      // circle and 0.276 for the loop's inner corners, against more than 0.4 for the loop's outer
      // side.
      float far = 0;
      for (const Vector2& p : pts) far = std::max(far, Vector2::Distance(p, centre));
      if (pts.front() == pts.back() && far < 0.3f) rim = true;
    }
    EXPECT_TRUE(rim);
  }
}

TEST_F(DestructibleTerrainTest, BrushBeyondTheClipperRangeChangesNothing) {
  DestructibleTerrain* t = MakeTerrain(true);
  // Replaces the vertices alone. Bounds and overlap still describe a circle round (0.5, 0.5), so
  // the terrain has a block to cut when it meets a coordinate outside Clipper's range.
  struct FarClip : ShapeClip {
    ClipperLib::Path GetVertices() override {
      return {{0, 0}, {std::numeric_limits<int64_t>::min(), 0}, {0, 100000}};
    }
  } far;
  far.p = far.q = {0.5f, 0.5f};
  far.radius = 0.5f;
  ClipperLib::Paths before = t->BlockAt(0, 0)->polygons;
  t->ExecuteClip(far);
  EXPECT_EQ(t->BlockAt(0, 0)->polygons, before);
  EXPECT_TRUE(engine::Log::Contains("brush left out")) << "the refusal is logged";
  // Bounds at infinity touch no block at all.
  ShapeClip lost = ShapeClip::Circle({std::numeric_limits<float>::infinity(), 1}, 0.5f);
  t->ExecuteClip(lost);
  EXPECT_EQ(t->BlockAt(4, 1)->polygons.size(), 1u);
}

}  // namespace
