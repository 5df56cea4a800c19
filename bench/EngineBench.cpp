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

class BenchManager : public SingletonMB<BenchManager> {};

void BM_FrameWith1000Objects(benchmark::State& state) {
  engine::App app;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
  app.Step();
  for (auto _ : state) app.Step();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Objects);

void BM_SingletonInstanceCached(benchmark::State& state) {
  engine::App app;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o");
  engine::GameObject::Create("m")->AddComponent<BenchManager>();
  BenchManager::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(BenchManager::Instance());
}
BENCHMARK(BM_SingletonInstanceCached);

}  // namespace
