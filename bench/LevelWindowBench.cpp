// The renderer's cost on the real level scene; built only when the window backend is.
#ifdef ORBILUNE_HAVE_WINDOW

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "RealLevelScene.h"
#include "level/BoardScene.h"
#include "engine/core/App.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/WindowBackend.h"
#include "level/LevelLoader.h"

namespace {

// Level 1's 9x9 board (cells and pieces with their pictures, the board camera) at 540x960 pixels
// on SDL's software renderer: one whole engine frame, the drawing included.
void BM_WindowFrameLevel9x9(benchmark::State& state) {
  engine::App app;
  engine::WindowBackend window;
  if (!window.Open("bench", 540, 960, engine::WindowBackend::Mode::Offscreen)) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  std::optional<LevelInfo> level = LevelLoader::Load("Fixtures/jokers9x9");
  if (!level || level->Grid_Width != 9 || level->Grid_Height != 9) {
    state.SkipWithError("level 1 is not a 9x9 board");
    return;
  }
  BoardScene::Build(*level);
  app.StepFrames(60);  // built and settled
  for (auto _ : state) app.Step();
  state.counters["shapes"] = window.scene()->counts().shapes;
}
BENCHMARK(BM_WindowFrameLevel9x9)->Unit(benchmark::kMillisecond);

// The real level scene (heads-up display, booster bar, idle hint, resting bonus) on a resting
// n x n board at 540x960 pixels on SDL's software renderer: one whole engine frame.
void BM_WindowFrameLevelScene(benchmark::State& state) {
  RealLevelScene scene;
  engine::WindowBackend window;
  if (!window.Open("bench", 540, 960, engine::WindowBackend::Mode::Offscreen)) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  if (std::string problem = scene.Open(static_cast<int>(state.range(0))); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  for (auto _ : state) scene.app().Step();
  const engine::SceneRenderer::Counts& c = window.scene()->counts();
  state.counters["shapes"] = c.shapes;
  state.counters["widgets"] = c.images + c.texts;
}
BENCHMARK(BM_WindowFrameLevelScene)->Arg(9)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // ORBILUNE_HAVE_WINDOW
