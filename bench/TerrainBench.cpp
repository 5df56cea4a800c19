#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/terrain/BrushOutline.h"
#include "minigames/terrain/DestructibleTerrain.h"
#include "minigames/terrain/IClip.h"

using engine::Vector2;

namespace {

// One finger step: the capsule from the previous to the current point, as the brushes cut it.
struct Step : IClip {
  Vector2 p, q;
  float radius = 0.6f;
  TouchLineOverlapCheck line;
  ClipBounds GetBounds() override { return BrushOutline::CapsuleBounds(p, q, radius); }
  ClipperLib::Path GetVertices() override {
    line = TouchLineOverlapCheck(p, q);
    ClipperLib::Path out;
    BrushOutline::Capsule(p, q, line, radius, 10, out);
    return out;
  }
  bool CheckBlockOverlapping(Vector2 c, float size) override {
    return BrushOutline::CapsuleOverlaps(line, radius, c, size);
  }
};

DestructibleTerrain* MakeTerrain(bool dig, int resolution) {
  auto* go = engine::GameObject::Create("Terrain");
  go->SetActive(false);
  auto* t = go->AddComponent<DestructibleTerrain>();
  t->blockSize = 0.5f;
  t->resolutionX = t->resolutionY = resolution;
  t->simplifyEpsilonPercent = 1;
  t->Dig = dig;
  go->SetActive(true);
  return t;
}

// A finger's path in steps of 0.3, back and forth in rows 1.5 apart, so every step of a dig cuts
// into ground not dug before.
std::vector<Vector2> Zigzag(float size) {
  std::vector<Vector2> path;
  bool right = true;
  for (float y = 0.6f; y < size - 0.6f; y += 1.5f, right = !right) {
    for (float x = 0.3f; x < size - 0.3f; x += 0.3f) path.push_back({right ? x : size - x, y});
  }
  return path;
}

void BM_TerrainCapsuleStepOnFullDigTerrain(benchmark::State& state) {
  engine::App app;
  constexpr int kResolution = 40;  // 23 x 23 blocks of 0.85
  DestructibleTerrain* t = MakeTerrain(true, kResolution);
  std::vector<Vector2> path = Zigzag(t->width);
  size_t i = 1;
  Step step;
  for (auto _ : state) {
    if (i == path.size()) {
      state.PauseTiming();
      engine::Objects::DestroyImmediate(t->gameObject());
      t = MakeTerrain(true, kResolution);
      i = 1;
      state.ResumeTiming();
    }
    step.p = path[i - 1];
    step.q = path[i];
    t->ExecuteClip(step);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TerrainCapsuleStepOnFullDigTerrain);

// A long stroke of one colour, painted over again and again: each step unions a capsule into
// blocks already holding much of the stroke.
void BM_TerrainCapsuleStepOnLongStroke(benchmark::State& state) {
  engine::App app;
  DestructibleTerrain* t = MakeTerrain(false, 10);
  t->ballID = 1;
  std::vector<Vector2> path;
  for (int k = 0; k < 400; ++k) {
    float a = static_cast<float>(k) * 0.075f;
    float r = 0.4f + 1.6f * static_cast<float>(k) / 400.f;
    path.push_back({2.125f + r * std::cos(a), 2.125f + r * std::sin(a)});
  }
  Step step;
  step.radius = 0.3f;
  for (size_t k = 1; k < path.size(); ++k) {
    step.p = path[k - 1];
    step.q = path[k];
    t->ExecuteClip(step);
  }
  size_t k = 1;
  for (auto _ : state) {
    step.p = path[k - 1];
    step.q = path[k];
    t->ExecuteClip(step);
    k = k + 1 == path.size() ? 1 : k + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TerrainCapsuleStepOnLongStroke);

// One fixed step of the 2D physics: 20 balls falling into a dug valley and rolling on its edges.
void BM_PhysicsStepWith20Balls(benchmark::State& state) {
  engine::App app;
  auto* physics = engine::GameObject::Create("Physics")->AddComponent<engine::Physics2D>();
  DestructibleTerrain* t = MakeTerrain(true, 10);
  Step valley;
  valley.radius = 0.8f;
  valley.p = {0.9f, 3.4f};
  valley.q = {2.125f, 2.0f};
  t->ExecuteClip(valley);
  valley.p = {2.125f, 2.0f};
  valley.q = {3.35f, 3.4f};
  t->ExecuteClip(valley);
  std::vector<engine::Rigidbody2D*> balls;
  for (int b = 0; b < 20; ++b) {
    auto* go = engine::GameObject::Create("Ball");
    go->SetActive(false);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->radius = 0.15f;
    go->SetActive(true);
    balls.push_back(body);
  }
  auto drop = [&] {
    for (size_t b = 0; b < balls.size(); ++b) {
      balls[b]->MovePosition({0.8f + 0.13f * static_cast<float>(b), 4.6f + 0.35f * static_cast<float>(b % 3)});
      balls[b]->SetVelocity({0, 0});
    }
  };
  drop();
  int steps = 0;
  for (auto _ : state) {
    if (++steps == 150) {  // three seconds: the balls have come to rest, so drop them again
      state.PauseTiming();
      drop();
      steps = 0;
      state.ResumeTiming();
    }
    physics->FixedUpdate();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepWith20Balls);

}  // namespace
