/*
 * Measures the reference costs that benchmarks are compared with: engine frames over idle objects,
 * and a board turn on a plain array. All go through MedianNs, which damps single slow rounds. The
 * frame costs are measured on first use and then remembered, while the kernel turn is timed again
 * on each call.
 */
#include "Baselines.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"

namespace baselines {
namespace {

constexpr int8_t kEmpty = -1;

struct IdleUpdate : engine::Component {
  void Update() override {}
};

// Times repeats calls together to spread the clock's own cost, then takes the middle sample: with
// 15 rounds, the eighth smallest. rounds and repeats must be at least 1.
template <class F>
double MedianNs(int rounds, int repeats, F&& body) {
  std::vector<double> samples;
  for (int r = 0; r < rounds; ++r) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) body();
    samples.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                      repeats);
  }
  std::nth_element(samples.begin(), samples.begin() + rounds / 2, samples.end());
  return samples[rounds / 2];
}

double PerObjectFrameNs(bool withUpdate) {
  constexpr int kObjects = 10000;
  engine::App app;
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* o = engine::GameObject::Create("o");
    if (withUpdate) o->AddComponent<IdleUpdate>();
  }
  // One frame goes untimed, so first-frame work stays out of the samples.
  app.Step();
  return MedianNs(15, 40, [&] { app.Step(); }) / kObjects;
}

}  // namespace

double IdleObjectFrameNs() {
  static const double perObject = PerObjectFrameNs(false);
  return perObject;
}

double IdleUpdateFrameNs() {
  static const double perObject = PerObjectFrameNs(true);
  return perObject;
}

void KernelTurn(FlatBoard& board, const std::vector<GridPos>& link, int8_t refill) {
  const int w = board.width;
  for (const GridPos& c : link) board.cells[c.z * w + c.x] = kEmpty;
  for (int x = 0; x < w; ++x) {
    int write = 0;
    for (int z = 0; z < board.height; ++z) {
      int8_t v = board.cells[z * w + x];
      // write never passes z, so no unread cell is overwritten. A column 3, -1, 5, -1 from the
      // bottom becomes 3, 5 and then two refills.
      if (v != kEmpty) board.cells[(write++) * w + x] = v;
    }
    for (; write < board.height; ++write) board.cells[write * w + x] = refill;
  }
}

void KernelRound(FlatBoard& board, const FlatBoard& start, const std::vector<GridPos>& link) {
  board.cells = start.cells;
  KernelTurn(board, link, 0);
  benchmark::DoNotOptimize(board.cells.data());
  benchmark::ClobberMemory();
}

double KernelTurnNs(const FlatBoard& start, const std::vector<GridPos>& link) {
  FlatBoard board = start;
  return MedianNs(3, 500, [&] { KernelRound(board, start, link); });
}

}  // namespace baselines
