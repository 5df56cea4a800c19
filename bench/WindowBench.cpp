// The window backend's cost per frame; built only when the window backend is.
#ifdef ORBILUNE_HAVE_WINDOW

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Camera.h"
#include "engine/present/anim/LineRenderer.h"
#include "engine/present/anim/ParticleSystem.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/WindowBackend.h"

namespace {

using namespace engine;

constexpr int kGrid = 9;
const Color kPieceColors[] = {Color::Red(), Color::Blue(), Color::Green(), Color::Yellow(), {0.6f, 0.3f, 0.8f, 1}};

// A 9x9 board of pieces seen from above like the level's board camera, a link through five of
// them, one effect, and a heads-up display of 20 widgets (panels, goal bars, texts).
void BuildLevelLikeScene() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 10, 0});
  cam->transform().SetRotation(Quaternion::Euler(90, 0, 0));
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 9;
  camera->backgroundColor = {0.1f, 0.1f, 0.18f, 1};
  for (int x = 0; x < kGrid; ++x) {
    for (int z = 0; z < kGrid; ++z) {
      GameObject* piece = GameObject::Create("Piece");
      piece->transform().SetPosition({static_cast<float>(x - 4) * 1.1f, 0, static_cast<float>(z - 4) * 1.1f});
      piece->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
      piece->AddComponent<SpriteRenderer>("ball")->SetColor(kPieceColors[(x * 3 + z * 7) % 5]);
    }
  }
  auto* link = GameObject::Create("Link")->AddComponent<LineRenderer>();
  link->SetPositions({{-4.4f, 0.1f, -4.4f}, {-3.3f, 0.1f, -4.4f}, {-2.2f, 0.1f, -4.4f}, {-2.2f, 0.1f, -3.3f}});
  link->SetWidths(0.25f, 0.25f);
  GameObject::Create("Sparkles")->AddComponent<ParticleSystem>();

  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920});
  auto widget = [&](const std::string& name, Vector2 anchor, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create(name, canvasObject);
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return go;
  };
  for (int i = 0; i < 8; ++i) {
    auto* image = widget("GoalBar", {0.5f, 1}, {220, 40}, {-390.f + 260.f * static_cast<float>(i % 4), -120.f - 60.f * static_cast<float>(i / 4)})->AddComponent<Image>();
    image->SetSprite(i % 2 ? "bar" : "goal_circle");
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(i % 2 ? Image::FillMethod::Horizontal : Image::FillMethod::Radial360);
    image->SetFillAmount(0.1f * static_cast<float>(i + 1));
  }
  for (int i = 0; i < 6; ++i) {
    widget("Panel", {0.5f, 0}, {160, 160}, {-450.f + 180.f * static_cast<float>(i), 120})->AddComponent<Image>()->SetSprite("panel_blue");
  }
  for (int i = 0; i < 6; ++i) {
    auto* text = widget("Label", {0.5f, 1}, {300, 60}, {-300.f + 300.f * static_cast<float>(i % 3), -260.f - 70.f * static_cast<float>(i / 3)})->AddComponent<Text>();
    text->SetText(i == 0 ? "Moves <color=yellow>12</color>" : "Score " + std::to_string(1000 * i));
  }
}

void RenderBench(benchmark::State& state, bool wholeFrame) {
  App app;
  WindowBackend window;
  if (!window.Open("bench", 540, 960, WindowBackend::Mode::Offscreen)) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  BuildLevelLikeScene();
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

// 81 pieces + 20 widgets, 540x960 pixels, SDL's software renderer.
void BM_WindowDraw81Sprites20Widgets(benchmark::State& state) { RenderBench(state, false); }
BENCHMARK(BM_WindowDraw81Sprites20Widgets)->Unit(benchmark::kMillisecond);

void BM_WindowFrame81Sprites20Widgets(benchmark::State& state) { RenderBench(state, true); }
BENCHMARK(BM_WindowFrame81Sprites20Widgets)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // ORBILUNE_HAVE_WINDOW
