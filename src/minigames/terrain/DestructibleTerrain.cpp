/*
 * Splits a terrain into a grid of blocks and applies brushes to those they reach. Awake builds the
 * blocks, as full squares when Dig is set and empty otherwise; ExecuteClip then subtracts or adds
 * a brush block by block, and ResetDraw empties the blocks of one stroke. The epsilon and bounds
 * in BlockSimplification are shared by every terrain, so they are set again before outlines are
 * rebuilt. In a drawing terrain a block belongs to one stroke at a time through indx.
 */
#include "minigames/terrain/DestructibleTerrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/anim/MeshRenderer.h"
#include "minigames/terrain/BlockSimplification.h"
#include "minigames/terrain/DestructibleBlock.h"
#include "minigames/terrain/VectorEx.h"

using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

constexpr float kScale = 1.7f;

// A block index from a world coordinate, clamped before the conversion so a brush far off (or
// at infinity) cannot overflow it.
int BlockIndex(float value, float blockSize) {
  double q = std::trunc(static_cast<double>(value) / static_cast<double>(blockSize));
  // Written as a negation so that NaN, which fails every comparison, also ends up here instead of
  // reaching the cast.
  if (!(q > -1e6)) return -1000000;
  if (q > 1e6) return 1000000;
  return static_cast<int>(q);
}

// The part of the outlines inside the bounds of the block being rebuilt.
Paths WithinBounds(const Paths& outlines) {
  // Reads the shared bounds, so SetBlockBounds must have run for this block.
  const auto& lo = BlockSimplification::currentLowerPoint;
  const auto& hi = BlockSimplification::currentUpperPoint;
  Path box{{lo.X, hi.Y}, {lo.X, lo.Y}, {hi.X, lo.Y}, {hi.X, hi.Y}};
  ClipperLib::Clipper clipper;
  clipper.AddPaths(outlines, ClipperLib::ptSubject, true);
  clipper.AddPath(box, ClipperLib::ptClip, true);
  Paths out;
  clipper.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return out;
}

}  // namespace

void DestructibleTerrain::SetEpsilon() const {
  BlockSimplification::epsilon = VectorEx::ToInt64(simplifyEpsilonPercent / 100.f * blockSize);
}

// Blocks on the outer edge get bounds one block further out: of 5 columns, column 0 spans -1 to 1,
// column 2 spans 2 to 3 and column 4 spans 4 to 6. The terrain's rim therefore lies on no bound
// and gets walls and colliders, while borders between blocks do not.
void DestructibleTerrain::SetBlockBounds(int x, int y) const {
  const int64_t s = blockSizeScaled;
  int64_t x0 = x == 0 ? -1 : x, y0 = y == 0 ? -1 : y;
  int64_t x1 = x + 1 == resolutionX ? x + 2 : x + 1, y1 = y + 1 == resolutionY ? y + 2 : y + 1;
  BlockSimplification::currentLowerPoint = {x0 * s, y0 * s};
  BlockSimplification::currentUpperPoint = {x1 * s, y1 * s};
}

void DestructibleTerrain::Awake() {
  SetEpsilon();
  // Blocks grow by the factor and their number shrinks by it, rounded down: 10 blocks of size 1
  // become 5 of size 1.7, so the terrain is 8.5 wide instead of 10.
  blockSize *= kScale;
  blockSizeScaled = VectorEx::ToInt64(blockSize);
  resolutionX = static_cast<int>(static_cast<float>(resolutionX) / kScale);
  resolutionY = static_cast<int>(static_cast<float>(resolutionY) / kScale);
  if (blockSize <= 0 || resolutionX <= 0 || resolutionY <= 0) {
    engine::Log::Error("DestructibleTerrain: no blocks for size " + std::to_string(blockSize) + " and " +
                       std::to_string(resolutionX) + " x " + std::to_string(resolutionY));
    // Negative counts would become huge sizes in the cast below; with 0 the grid stays empty and
    // ExecuteClip returns at once.
    resolutionX = std::max(resolutionX, 0);
    resolutionY = std::max(resolutionY, 0);
  }
  width = blockSize * static_cast<float>(resolutionX);
  height = blockSize * static_cast<float>(resolutionY);

  blocks.assign(static_cast<size_t>(resolutionX) * static_cast<size_t>(resolutionY), nullptr);
  const int64_t s = blockSizeScaled;
  for (int x = 0; x < resolutionX; ++x) {
    for (int y = 0; y < resolutionY; ++y) {
      Paths outlines(1);
      // Corners are whole multiples of the integer block size, so neighbours share exactly the
      // same border coordinates.
      if (Dig) outlines[0] = {{x * s, (y + 1) * s}, {x * s, y * s}, {(x + 1) * s, y * s}, {(x + 1) * s, (y + 1) * s}};
      auto* go = engine::GameObject::Create("Block_" + std::to_string(x) + "_" + std::to_string(y), gameObject());
      go->transform().SetLocalPosition(engine::Vector3::Zero());
      // PenCollider compares this tag with the pen's to tell matching paint from foreign paint.
      go->SetTag(gameObject()->tag());
      auto* renderer = go->AddComponent<engine::MeshRenderer>();
      renderer->SetMaterial(material);
      auto* block = go->AddComponent<DestructibleBlock>();
      block->meshRenderer = renderer;
      blocks[static_cast<size_t>(resolutionX * y + x)] = block;
      // Must come before the rebuild, which cuts the outline at these bounds.
      SetBlockBounds(x, y);
      block->UpdateGeometryWithMoreVertices(outlines, width, height, depth);
    }
  }
}

DestructibleBlock* DestructibleTerrain::BlockAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= resolutionX || y >= resolutionY) return nullptr;
  // Blocks are stored row by row: with 5 columns, block (2, 3) is at 5 * 3 + 2 = 17. Awake fills
  // the list by the same formula.
  return blocks[static_cast<size_t>(resolutionX * y + x)];
}

engine::Vector2 DestructibleTerrain::GetPositionOffset() const {
  engine::Vector3 p = transform().position();
  return {p.x, p.y};
}

// Narrows the work in steps: the brush's box gives a range of blocks, CheckBlockOverlapping drops
// those it misses, and ownership drops those held by another stroke. Only the rest are clipped.
void DestructibleTerrain::ExecuteClip(IClip& clip) {
  if (blocks.empty()) return;
  SetEpsilon();
  Path brush = clip.GetVertices();
  ClipBounds bounds = clip.GetBounds();
  // Truncation turns a coordinate less than one block below zero into 0, so a brush just outside
  // the edge still reaches the first blocks, which may hold paint beyond it.
  int x1 = std::max(0, BlockIndex(bounds.lowerPoint.x, blockSize));
  int y1 = std::max(0, BlockIndex(bounds.lowerPoint.y, blockSize));
  int x2 = std::min(BlockIndex(bounds.upperPoint.x, blockSize), resolutionX - 1);
  int y2 = std::min(BlockIndex(bounds.upperPoint.y, blockSize), resolutionY - 1);
  if (x1 > resolutionX - 1 || y1 > resolutionY - 1 || x2 < 0 || y2 < 0) return;

  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) {
      engine::Vector2 centre{(static_cast<float>(x) + 0.5f) * blockSize, (static_cast<float>(y) + 0.5f) * blockSize};
      if (!clip.CheckBlockOverlapping(centre, blockSize)) continue;
      DestructibleBlock* block = BlockAt(x, y);
      // A block with indx 0 is free to take; any other number must match the current ballID.
      if (!block || (block->indx != 0 && block->indx != ballID)) continue;
      Paths result;
      // The clipper refuses points beyond its range (a brush at infinity): such a step changes
      // nothing rather than ending the game.
      try {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(block->polygons, ClipperLib::ptSubject, true);
        clipper.AddPath(brush, ClipperLib::ptClip, true);
        // The non-zero rule fills overlapping outlines as one area, whichever way the brush turns.
        clipper.Execute(Dig ? ClipperLib::ctDifference : ClipperLib::ctUnion, result, ClipperLib::pftNonZero,
                        ClipperLib::pftNonZero);
      } catch (const ClipperLib::clipperException& e) {
        engine::Log::Warning(std::string("DestructibleTerrain: brush left out: ") + e.what());
        // Leaves the remaining blocks too, as they would be clipped with the same brush.
        return;
      }
      // Both WithinBounds and the rebuild below read these bounds.
      SetBlockBounds(x, y);
      // Paint keeps to its block (and beyond the terrain's outer edges): the whole brush in every
      // block it reaches would double the paint and its walls, and tie blocks it never reached to
      // the stroke. A block the brush only came near stays free for other strokes.
      if (!Dig) result = WithinBounds(result);
      block->indx = Dig || !result.empty() ? ballID : 0;
      block->UpdateGeometryWithMoreVertices(result, width, height, depth);
    }
  }
}

// Gives each matching block one empty outline and frees it for other strokes. No bounds are set
// first because an empty outline has no points to compare. An id of 0 matches the blocks without
// an owner and empties those as well.
void DestructibleTerrain::ResetDraw(int id) {
  for (DestructibleBlock* block : blocks) {
    if (!block || block->indx != id) continue;
    block->UpdateGeometryWithMoreVertices(Paths(1), width, height, depth);
    block->indx = 0;
  }
}
