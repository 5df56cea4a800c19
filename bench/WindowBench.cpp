// The window backend's cost per frame; built only when the window backend is.
#ifdef ORBILUNE_HAVE_WINDOW

#include <benchmark/benchmark.h>

#include "engine/core/App.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/WindowBackend.h"
#include "support/BoardSceneFixture.h"

namespace {

using namespace engine;

void RenderBench(benchmark::State& state, bool wholeFrame) {
  App app;
  WindowBackend window;
  if (!window.Open("bench", 540, 960, WindowBackend::Mode::Offscreen)) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  BoardSceneFixture::AddLinkAndEffect(BoardSceneFixture::BuildBoard(9));
  BoardSceneFixture::BuildHud();
  app.StepFrames(2);
  for (auto _ : state) {
    if (wholeFrame) {
      app.Step();  // the engine's frame, the renderer drawing in its Render phase
    } else {
      window.RenderFrame();
    }
  }
  const SceneRenderer::Counts& c = window.scene()->counts();
  state.counters["shapes"] = c.shapes;
  state.counters["widgets"] = c.images + c.texts;
}

// A 9x9 board of pieces with a link and an effect, 20 widgets, 540x960 pixels, SDL's software renderer.
void BM_WindowDraw81Sprites20Widgets(benchmark::State& state) { RenderBench(state, false); }
BENCHMARK(BM_WindowDraw81Sprites20Widgets)->Unit(benchmark::kMillisecond);

void BM_WindowFrame81Sprites20Widgets(benchmark::State& state) { RenderBench(state, true); }
BENCHMARK(BM_WindowFrame81Sprites20Widgets)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // ORBILUNE_HAVE_WINDOW
