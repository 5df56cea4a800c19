/*
 * Times framework pieces on their own: a dropped log message, signal dispatch, two object pools
 * and config loading. Inputs are built before the timed loop, so a figure covers just the repeated
 * operation. Where an iteration holds a batch, items processed is scaled by its size, making the
 * rate per operation.
 */
#include <benchmark/benchmark.h>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "framework/configmodel/ModelProcessor.h"
#include "framework/log/GameLog.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/SceneObjectPool.h"
#include "framework/signals/ASignal.h"
#include "framework/signals/SignalHub.h"

namespace {

// An information message under a release build's level: dropped before any text is made.
void BM_GameLogDroppedMessage(benchmark::State& state) {
  GameLog::SetLogLevel(GameLogLevel::Warning);
  double value = 1.5;
  for (auto _ : state) {
    GameLog::Log("Scroll", value);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GameLogDroppedMessage);

struct BenchSignal : ASignal<int> {};
struct BenchListener {
  int sum = 0;
  void OnValue(int v) { sum += v; }
};

void BM_SignalDispatchTo100Handlers(benchmark::State& state) {
  SignalHub hub;
  // Sized up front because the signal keeps working with these addresses; growing the vector later
  // would move the listeners.
  std::vector<BenchListener> listeners(100);
  BenchSignal& signal = hub.Get<BenchSignal>();
  for (BenchListener& l : listeners) signal.AddListener(&l, {&l, &BenchListener::OnValue});
  for (auto _ : state) signal.Dispatch(1);
  // Reading one sum keeps the handlers' additions from being optimised away.
  benchmark::DoNotOptimize(listeners[99].sum);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SignalDispatchTo100Handlers);

struct Pooled {
  int value = 0;
};

void BM_ObjectPool10000PopPushPairs(benchmark::State& state) {
  auto pool = ObjectPool<Pooled>::CreatePool();
  // One object serves the whole loop, since each Pop is followed by its Push before the next Pop.
  pool->Allocate(1);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      std::unique_ptr<Pooled> p = pool->Pop();
      p->value = i;
      pool->Push(std::move(p));
    }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ObjectPool10000PopPushPairs);

// The scene-object pool: each pair reparents, places and switches the clone on and off.
void BM_SceneObjectPool10000PopPushPairs(benchmark::State& state) {
  engine::App app;
  engine::GameObject* prefab = engine::GameObject::Create("Ball");
  engine::GameObject::Create("Shine", prefab);
  auto pool = SceneObjectPool::CreatePool(prefab);
  pool->Allocate(1);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      // The changing x gives the clone a new position on each pass.
      engine::GameObject* b = pool->Pop({static_cast<float>(i), 0, 0}, engine::Quaternion::Identity());
      pool->Push(b);
    }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SceneObjectPool10000PopPushPairs)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

std::string EventsSheet(int events) {
  std::string rows;
  for (int i = 0; i < events; ++i) {
    rows += std::string(i ? "," : "") + R"({"id": ")" + std::to_string(i) + R"(", "name": "Event )" +
            std::to_string(i) + "\"}";
  }
  return R"([{"name": "Events", "structure": {}, "items": [)" + rows + "]}]";
}

// Card i points at event i % events, so events must be above zero and match the count given to
// EventsSheet, or references would name missing ids. With 100 events, card 105 gets id 10105,
// event 5, one star (105 % 3 is 0) and epic true (105 % 7 is 0).
std::string CardsSheet(int cards, int events) {
  std::string rows;
  // At 10,000 cards a row stays below 140 characters, so appending never regrows the string.
  rows.reserve(static_cast<size_t>(cards) * 140);
  for (int i = 0; i < cards; ++i) {
    rows += std::string(i ? "," : "") + R"({"id": ")" + std::to_string(10000 + i) + R"(", "eventNum": ")" +
            std::to_string(i % events) + R"(", "setNum": "album", "name": "Card )" + std::to_string(i) +
            R"(", "image": "card_)" + std::to_string(i) + R"(", "stars": )" + std::to_string(1 + i % 3) +
            R"(, "epic": )" + (i % 7 == 0 ? "true" : "false") + "}";
  }
  return R"([{"name": "Cards", "structure": {}, "items": [)" + rows + "]}]";
}

// The sheets' texts are in memory: parsing, building the objects and linking the references.
void BM_ConfigModel10000CardsAgainst100Events(benchmark::State& state) {
  const std::string events = EventsSheet(100);
  // The id matches the setNum written in each card.
  const std::string albums = R"([{"name": "Albums", "structure": {}, "items": [{"id": "album", "numCards": 10000}]}])";
  const std::string cards = CardsSheet(10000, 100);
  for (auto _ : state) {
    // Starts each pass anew, so every iteration loads the same three sheets; references are
    // checked once all are in.
    ModelProcessor::InitConfigModelData();
    ModelProcessor::ProcessConfigModelData(events);
    ModelProcessor::ProcessConfigModelData(albums);
    ModelProcessor::ProcessConfigModelData(cards);
    std::string message = ModelProcessor::ValidateModelReferences();
    if (!message.empty()) state.SkipWithError(message.c_str());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  // Counts the cards sheet alone, without events and albums.
  state.counters["sheet_bytes"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_ConfigModel10000CardsAgainst100Events)->Unit(benchmark::kMillisecond);

}  // namespace
