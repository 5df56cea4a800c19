#include <benchmark/benchmark.h>

#include "core/SingletonMB.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override {
    angle += 1.f;
    transform().SetLocalPosition({angle, 0, 0});
  }
};

struct IdleUpdate : engine::Component {
  void Update() override {}
};

struct Plain : engine::Component {};

class BenchManager : public SingletonMB<BenchManager> {};
class AbsentManager : public SingletonMB<AbsentManager> {};

void BM_FrameWith1000Objects(benchmark::State& state) {
  engine::App app;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
  app.Step();
  for (auto _ : state) app.Step();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Objects);

// The floor of per-component frame work: 10,000 objects whose Update does nothing.
void BM_FrameWith10000IdleUpdates(benchmark::State& state) {
  constexpr int kObjects = 10000;
  engine::App app;
  for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("o")->AddComponent<IdleUpdate>();
  app.Step();
  for (auto _ : state) app.Step();
  // Seconds per object and frame (printed with a prefix: "2.5n" is 2.5 ns).
  state.counters["per_object"] = benchmark::Counter(
      kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith10000IdleUpdates)->Unit(benchmark::kMicrosecond);

// 10,000 objects whose component has no per-frame hook at all.
void BM_FrameWith10000HooklessObjects(benchmark::State& state) {
  engine::App app;
  for (int i = 0; i < 10000; ++i) engine::GameObject::Create("o")->AddComponent<Plain>();
  app.Step();
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameWith10000HooklessObjects)->Unit(benchmark::kMicrosecond);

void BM_SingletonInstanceCached(benchmark::State& state) {
  engine::App app;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o");
  engine::GameObject::Create("m")->AddComponent<BenchManager>();
  BenchManager::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(BenchManager::Instance());
}
BENCHMARK(BM_SingletonInstanceCached);

// A manager the scene does not have, asked for among 1,000 objects with a component each.
void BM_SingletonInstanceAbsent(benchmark::State& state) {
  engine::App app;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o")->AddComponent<Plain>();
  for (auto _ : state) benchmark::DoNotOptimize(AbsentManager::Instance());
}
BENCHMARK(BM_SingletonInstanceAbsent);

// GetComponent of a type the object does not carry, on an object with four components.
void BM_GetComponentMiss(benchmark::State& state) {
  engine::App app;
  engine::GameObject* o = engine::GameObject::Create("o");
  o->AddComponent<Plain>();
  o->AddComponent<IdleUpdate>();
  o->AddComponent<Spinner>();
  o->AddComponent<BenchManager>();
  for (auto _ : state) benchmark::DoNotOptimize(o->GetComponent<AbsentManager>());
}
BENCHMARK(BM_GetComponentMiss);

}  // namespace
