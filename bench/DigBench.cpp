#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "core/Nimbrel.h"
#include "minigames/MiniGameScene.h"
#include "minigames/dig/DigBall.h"
#include "minigames/dig/DigGameGoal.h"
#include "minigames/dig/DigGameScene.h"

namespace {

constexpr float kGroundTop = 4.0f;
constexpr int kRedropFrames = 20;  // the balls land in about 18 frames: they are always moving

// The finger's path through the ground, in steps of 0.3, row after row, never on a dug row.
std::vector<engine::Vector2> FingerPath() {
  std::vector<engine::Vector2> path;
  bool right = true;
  for (float y = -5.0f; y < 1.6f; y += 1.5f, right = !right) {
    for (float x = -4.2f; x < 4.2f; x += 0.3f) path.push_back({right ? x : -x, y});
  }
  return path;
}

// The shipped twentieth level (eight balls of four colours) as the scene switch opens it.
void OpenLevel(engine::App& app) {
  engine::Prefs::SetInt(DigGameGoal::kDigLevelNumber, 19);
  engine::Prefs::SetInt("DrawLevels", 1);
  engine::Scenes::LoadAsync("DigBench");
  app.StepFrames(3);
}

// One frame of a digging level: every ball falling onto the ground (dropped again as it lands)
// while the finger digs a fresh tunnel under them, each frame cutting into ground not dug before.
void BM_DigFrameBallsMovingWhileDigging(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::Error);
  engine::App app({.virtualTime = true, .fps = 60, .dataFolder = {}});
  engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
  Nimbrel::Initialize();
  engine::Screen::SetResolution(1080, 1920);
  MiniGameScene::Listen();
  engine::Scenes::Register("DigBench", [] { DigGameScene::Build(); });
  OpenLevel(app);
  std::vector<engine::Vector2> path = FingerPath();
  auto screen = [](engine::Vector2 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return engine::Vector2{s.x, s.y};
  };
  std::vector<engine::Rigidbody2D*> balls;
  std::vector<float> homes;
  auto findBalls = [&] {
    balls.clear();
    homes.clear();
    for (DigBall* b : engine::Objects::FindObjectsOfType<DigBall>()) {
      balls.push_back(b->GetComponent<engine::Rigidbody2D>());
      homes.push_back(b->transform().position().x);
    }
  };
  findBalls();
  if (balls.empty()) {
    state.SkipWithError("no balls in MiniGame2/Level_20");
    return;
  }
  size_t step = 0;
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (step == path.size()) {
      engine::Input::TouchUp(screen(path.back()));
      app.StepFrames(1);
      OpenLevel(app);
      findBalls();
      step = 0;
    }
    if (frame++ % kRedropFrames == 0) {
      for (size_t b = 0; b < balls.size(); ++b) {
        balls[b]->MovePosition({homes[b], kGroundTop + 1.5f});
        balls[b]->SetVelocity({0, -2});
      }
    }
    if (step == 0) {
      engine::Input::TouchDown(screen(path[0]));
    } else {
      engine::Input::TouchMove(screen(path[step]));
    }
    ++step;
    state.ResumeTiming();
    app.StepFrames(1);
  }
  state.counters["balls"] = static_cast<double>(balls.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DigFrameBallsMovingWhileDigging);

}  // namespace
