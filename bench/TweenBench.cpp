#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/present/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int kObjects = 10'000;

std::vector<Transform*> MakeObjects() {
  std::vector<Transform*> transforms;
  for (int i = 0; i < kObjects; ++i) transforms.push_back(&GameObject::Create("o")->transform());
  return transforms;
}

// The frame without tweens, to take away from the figure below.
void BM_FrameWith10000IdleObjects(benchmark::State& state) {
  App app;
  MakeObjects();
  app.Step();
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameWith10000IdleObjects);

// One frame with 10,000 live move tweens (endless yoyo, so that none ends while measured). Arg 1
// gives each an OnUpdate, which sends every step the long way: the gap is what the short way saves.
void BM_FrameWith10000MoveTweens(benchmark::State& state) {
  App app;
  std::vector<Transform*> transforms = MakeObjects();
  int updates = 0;
  for (size_t i = 0; i < transforms.size(); ++i) {
    TweenHandle move =
        Tweens::Move(*transforms[i], {static_cast<float>(i % 100), 5, 0}, 1.f + static_cast<float>(i % 7) * 0.1f)
            ->SetLoops(-1, LoopType::Yoyo);
    if (state.range(0) == 1) move->OnUpdate([&updates] { ++updates; });
  }
  app.Step();
  for (auto _ : state) app.Step();
  benchmark::DoNotOptimize(updates);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameWith10000MoveTweens)->Arg(0)->Arg(1);

// Building a typical feedback sequence: three moves, a joined scale, an interval, a callback.
void BM_SequenceCreation(benchmark::State& state) {
  App app;
  Transform& t = GameObject::Create("o")->transform();
  int made = 0;
  for (auto _ : state) {
    SequenceHandle seq = Tweens::NewSequence();
    seq->Append(Tweens::MoveLocal(t, {1, 0, 0}, 0.2f))
        ->Join(Tweens::Scale(t, 1.2f, 0.2f))
        ->Append(Tweens::MoveLocal(t, {1, 1, 0}, 0.2f)->SetEase(Ease::OutBack))
        ->AppendInterval(0.1f)
        ->Append(Tweens::MoveLocal(t, {0, 0, 0}, 0.2f))
        ->AppendCallback([] {})
        ->SetLoops(2, LoopType::Yoyo);
    benchmark::DoNotOptimize(seq.get());
    if (++made % 1024 == 0) {
      state.PauseTiming();
      Tweens::KillAll();
      app.Step();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SequenceCreation);

}  // namespace
