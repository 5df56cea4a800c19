#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/ABTestManager.h"
#include "data/TrustedTime.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "events/competitive/LeagueLeaderboardUtils.h"
#include "events/competitive/RandomizePseudo.h"
#include "level/LB_Main.h"
#include "level/LevelPass.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "support/TempDir.h"

namespace {

bool MenuShown() {
  if (engine::Scenes::ActiveName() != GameScenes::kMenuScene) return false;
  for (BlackoutFader* fader : engine::Objects::FindObjectsOfType<BlackoutFader>()) {
    if (fader->image && fader->image->enabled()) return false;
  }
  return true;
}

// The level-won leaderboard's rows for a climb of 100 places: the player's row, 5 rows below and
// 165 above (names, ranks, flags, coins by rank), then the scores of the climb's start. The real
// records and profile of a started game; the screen on a canvas of its own.
void BM_LevelEndLeaderboardRowsForAClimbOf100(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  ABTestManager::ResetConfigs();
  TrustedTime::ResetStatics();
  TempDir dir;
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = dir.str()});
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  GameScenes::Register();
  engine::Scenes::LoadAsync(GameScenes::kFirstScene);
  if (!engine::HeadlessRunner::StepUntil(app, MenuShown, 30)) {
    state.SkipWithError("the menu was never shown");
    return;
  }
  engine::GameObject* canvas = engine::GameObject::Create("BenchCanvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* screen = LevelPass::Make(canvas, "LevelWon", "Level 9");
  LB_Main* lb = screen->GetComponent<LevelPass>()->leaderboard.Get();
  app.Step();
  engine::Scheduler::CancelAll(lb);  // the screen's own climb and clock stay out of the figure
  constexpr int kPast = 500, kClimb = 100;
  const std::vector<std::string> names =
      RandomizePseudo::GetRandomPseudos(&lb->pseudoPool, kClimb + LB_Main::kNamesExtra, true, 1, -1);
  for (auto _ : state) {
    lb->Create(kPast, 40, LB_Main::kRowsBelow, kClimb + LB_Main::kRowsAboveExtra, names);
    lb->UpdateBotRank(kPast - kClimb, kPast, true);
    app.Step();  // the rows of the last build go at the frame's end
  }
  state.counters["rows"] = static_cast<double>(lb->rows().size());
  engine::Log::SetPrintLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_LevelEndLeaderboardRowsForAClimbOf100)->Unit(benchmark::kMicrosecond);

// The flat baseline: the same number of rows' scores worked out, no scene objects.
void BM_LevelEndLeaderboardScoresOnly(benchmark::State& state) {
  for (auto _ : state) {
    int sum = 0;
    for (int r = 400 - 65; r <= 505; ++r) sum += LeagueLeaderboardUtils::BotScore(r, 400, 500, 40, 41);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_LevelEndLeaderboardScoresOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
