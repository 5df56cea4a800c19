/*
 * Supplies what the terrain tests share: a brush of fixed shape, an engine with a known camera,
 * terrains woken with chosen settings, and measures of a block's outlines and mesh. A test makes a
 * terrain, passes a brush to its ExecuteClip and reads the blocks. FilledArea works from the
 * integer outlines while FaceArea and FaceCovers work from the float mesh, so comparing them shows
 * whether the two agree.
 */
#pragma once

#include <polyclipping/clipper.hpp>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "minigames/terrain/BrushOutline.h"
#include "minigames/terrain/DestructibleBlock.h"
#include "minigames/terrain/DestructibleTerrain.h"
#include "minigames/terrain/IClip.h"
#include "support/EngineTest.h"

// A brush of fixed shape for the terrain's own tests: a circle, or a capsule from p to q.
struct ShapeClip : IClip {
  engine::Vector2 p, q;
  float radius = 0.6f;
  bool capsule = false;
  int segments = 10;

  // The virtual methods keep ShapeClip from being an aggregate, so it can't be filled from a
  // braced list of its fields; Circle and Capsule go through here instead.
  static ShapeClip Make(engine::Vector2 a, engine::Vector2 b, float r, bool capsule, int n) {
    ShapeClip s;
    s.p = a, s.q = b, s.radius = r, s.capsule = capsule, s.segments = n;
    return s;
  }
  static ShapeClip Circle(engine::Vector2 c, float r, int n = 10) { return Make(c, c, r, false, n); }
  static ShapeClip Capsule(engine::Vector2 a, engine::Vector2 b, float r, int n = 10) { return Make(a, b, r, true, n); }

  ClipBounds GetBounds() override {
    return capsule ? BrushOutline::CapsuleBounds(p, q, radius) : BrushOutline::CircleBounds(p, radius);
  }
  ClipperLib::Path GetVertices() override {
    ClipperLib::Path out;
    if (capsule) {
      BrushOutline::Capsule(p, q, TouchLineOverlapCheck(p, q), radius, segments, out);
    } else {
      BrushOutline::Circle(p, radius, segments, out);
    }
    return out;
  }
  // The line is worked out anew on each call, so p, q and radius can be changed between clips.
  // Here c is the block's centre and size its side.
  bool CheckBlockOverlapping(engine::Vector2 c, float size) override {
    return capsule ? BrushOutline::CapsuleOverlaps(TouchLineOverlapCheck(p, q), radius, c, size)
                   : BrushOutline::CircleOverlaps(p, radius, c, size);
  }
};

// An engine with an orthographic main camera that shows world (0,0)..(8,8) on an 800 x 800
// screen, so a screen pixel is a hundredth of a world unit.
class TerrainFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(800, 800);
    auto* go = engine::GameObject::Create("Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({4, 4, -10});
    camera_ = go->AddComponent<engine::Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = 4;
  }

  // A terrain as a scene sets it: 10 x 10 blocks of 0.5 by default (5 x 5 of 0.85 once awake).
  DestructibleTerrain* MakeTerrain(bool dig, engine::Vector3 at = {}, float blockSize = 0.5f, int resolution = 10,
                                   float epsilonPercent = 1) {
    auto* go = engine::GameObject::Create(dig ? "DigTerrain" : "DrawTerrain");
    // Waking reads the scene values and builds the blocks, so the object stays inactive until they
    // are set. It also sets the simplification tolerance that terrains share, so with two terrains
    // the later one's applies.
    go->SetActive(false);
    go->transform().SetPosition(at);
    auto* t = go->AddComponent<DestructibleTerrain>();
    t->blockSize = blockSize;
    t->resolutionX = t->resolutionY = resolution;
    t->simplifyEpsilonPercent = epsilonPercent;
    t->Dig = dig;
    go->SetActive(true);
    return t;
  }

  static engine::Vector2 Screen(engine::Vector2 world) { return world * 100.f; }

  // Outlines count as positive and holes as negative, since they wind opposite ways. The divisor
  // is 100000 squared: a full default block is 85000 * 85000 / 1e10 = 0.7225.
  static double FilledArea(const DestructibleBlock& b) {
    double area = 0;
    for (const auto& p : b.polygons) area += ClipperLib::Area(p);
    return area / 1e10;
  }

  // The part of the block's front face (triangles at depth 0) that covers the point.
  static bool FaceCovers(const DestructibleBlock& b, engine::Vector2 p) {
    const auto& v = b.mesh->vertices;
    const auto& t = b.mesh->triangles;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
      const auto& a = v[static_cast<size_t>(t[i])];
      const auto& c1 = v[static_cast<size_t>(t[i + 1])];
      const auto& c2 = v[static_cast<size_t>(t[i + 2])];
      if (a.z != 0 || c1.z != 0 || c2.z != 0) continue;
      auto side = [&](engine::Vector3 u, engine::Vector3 w) {
        return (w.x - u.x) * (p.y - u.y) - (w.y - u.y) * (p.x - u.x);
      };
      // Three equal signs put the point inside, whichever way the triangle winds. A point exactly
      // on an edge gives 0 and does not count as covered, so tests need points off the triangles'
      // edges.
      float s1 = side(a, c1), s2 = side(c1, c2), s3 = side(c2, a);
      if ((s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0)) return true;
    }
    return false;
  }

  // Overlapping triangles are counted twice, so a doubled face shows up as more area than
  // FilledArea gives.
  static double FaceArea(const DestructibleBlock& b) {
    const auto& v = b.mesh->vertices;
    const auto& t = b.mesh->triangles;
    double area = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
      const auto& a = v[static_cast<size_t>(t[i])];
      const auto& c1 = v[static_cast<size_t>(t[i + 1])];
      const auto& c2 = v[static_cast<size_t>(t[i + 2])];
      if (a.z != 0 || c1.z != 0 || c2.z != 0) continue;
      area += 0.5 * std::fabs((c1.x - a.x) * (c2.y - a.y) - (c1.y - a.y) * (c2.x - a.x));
    }
    return area;
  }

  engine::Camera* camera_ = nullptr;
};
