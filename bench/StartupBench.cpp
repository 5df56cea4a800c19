#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "data/ABTestManager.h"
#include "data/BackendSettings.h"
#include "data/TrustedTime.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/present/ui/Image.h"
#include "engine/core/HeadlessRunner.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "support/FakeNakamaServer.h"
#include "support/TempDir.h"

namespace {

bool MenuShown() {
  if (engine::Scenes::ActiveName() != GameScenes::kMenuScene) return false;
  for (BlackoutFader* fader : engine::Objects::FindObjectsOfType<BlackoutFader>()) {
    if (fader->image && fader->image->enabled()) return false;
  }
  return true;
}

// One cold start of the headless game on `dir`: a fresh engine, the first scene, the start-up,
// the switch, until the menu is shown. Returns the virtual seconds it took (negative: never).
double ColdStart(const TempDir& dir, bool online) {
  ABTestManager::ResetConfigs();
  TrustedTime::ResetStatics();
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = dir.str()});
  engine::Log::Clear();
  if (!online) engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  GameScenes::Register();
  engine::Scenes::LoadAsync(GameScenes::kFirstScene);
  bool shown = engine::HeadlessRunner::StepUntil(app, MenuShown, 30);
  return shown ? engine::Time::unscaledTime() : -1;
}

// The start-up logs a few dozen lines; printing them would measure the terminal.
struct QuietLog {
  QuietLog() { engine::Log::SetPrintLevel(engine::LogLevel::Error); }
  ~QuietLog() { engine::Log::SetPrintLevel(engine::LogLevel::Info); }
};

void Report(benchmark::State& state, double virtualSeconds) {
  if (virtualSeconds < 0) state.SkipWithError("the menu was never shown");
  state.counters["virtual_s"] = virtualSeconds;
  state.counters["frames"] = virtualSeconds * 60;
}

// A first install offline: default records created and saved, the coins granted.
void BM_ColdStartToMenu_FirstInstallOffline(benchmark::State& state) {
  QuietLog quiet;
  double took = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto dir = std::make_unique<TempDir>();
    state.ResumeTiming();
    took = ColdStart(*dir, false);
    state.PauseTiming();
    dir.reset();
    state.ResumeTiming();
  }
  Report(state, took);
}
BENCHMARK(BM_ColdStartToMenu_FirstInstallOffline)->Unit(benchmark::kMillisecond);

// A returning player offline: six record files and the preference store read back.
void BM_ColdStartToMenu_ReturningOffline(benchmark::State& state) {
  QuietLog quiet;
  TempDir dir;
  ColdStart(dir, false);
  double took = 0;
  for (auto _ : state) took = ColdStart(dir, false);
  Report(state, took);
}
BENCHMARK(BM_ColdStartToMenu_ReturningOffline)->Unit(benchmark::kMillisecond);

// A returning player online against a loopback backend: session restore and six cloud reads.
void BM_ColdStartToMenu_ReturningOnlineLoopback(benchmark::State& state) {
  QuietLog quiet;
  FakeNakamaServer server;
  BackendSettings settings;
  settings.host = settings.timeServerHost = server.host();
  settings.port = settings.timeServerPort = server.port();
  settings.timeServerScheme = "http";
  BackendSettings::Set(settings);
  TempDir dir;
  ColdStart(dir, true);
  double took = 0;
  for (auto _ : state) took = ColdStart(dir, true);
  Report(state, took);
  BackendSettings::Clear();
}
BENCHMARK(BM_ColdStartToMenu_ReturningOnlineLoopback)->Unit(benchmark::kMillisecond);

}  // namespace
