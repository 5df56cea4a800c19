/*
 * Builds a fresh engine state, then moves it forward one frame at a time. The constructor resets
 * the shared services and runs the startup hooks; Step then takes a time delta and passes it
 * through the clocks, input, world, scheduler and frame hooks in a fixed order. The other stepping
 * methods and Run are loops around Step that differ in when they stop. Quitting happens once, and
 * the destructor makes sure of it before it clears the world.
 */
#include "engine/core/App.h"

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/core/ProcessContext.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/present/device/Browser.h"
#include "engine/present/device/Clipboard.h"
#include "engine/present/device/DeepLinks.h"
#include "engine/present/ui/UIEvents.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/SystemTimeZone.h"
#include "engine/util/Random.h"

namespace engine {
namespace {
App* g_current = nullptr;

// A steady clock, so a change of the system's date or time can't make a frame's delta jump or go
// negative.
int64_t WallNs() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {
  if (g_current) Log::Error("A second App was created while one is running; the first is replaced");
  g_current = this;
  World::Get().Clear();
  Scheduler::Reset();
  FrameHooks::Reset();
  Scenes::Reset();
  Time::Reset(options_.fps);
  Application::Reset();
  Network::Reset();
  Random::Reset();
  ProcessContext::Reset();
  Input::Reset();
  Screen::Reset();
  DeepLinks::Reset();
  Clipboard::Reset();
  Browser::Reset();
  ResetDeviceClock();
  DataFolder::SetRoot(options_.dataFolder);
  if (options_.dataFolder.empty()) {
    Prefs::UseMemory();
  } else {
    Prefs::OpenFile(options_.dataFolder);
  }
  StartupHooks::Run();  // before any scene is built
  // Read last, so the time spent on the resets and startup hooks isn't counted in the first
  // measured frame.
  lastWallNs_ = WallNs();
}

void App::ResetDeviceClock() {
  if (!options_.virtualTime) {
    DeviceClock::UseRealClock();
    return;
  }
  DeviceClock::Reset();
  if (options_.realDeviceDate) {
    // The real clock is read once and its value becomes the virtual clock's start; from there only
    // Step's Advance moves it.
    DeviceClock::UseRealClock();
    DateTime now = DeviceClock::UtcNow();
    DeviceClock::SetVirtual(now);
    DeviceClock::SetTimeZone(std::make_shared<SystemTimeZone>());
  }
}

App::~App() {
  // Quit hooks need live objects, so they run before the world is cleared. Preferences close only
  // after that, so they are still open while objects are destroyed.
  if (!quit_) Quit();
  World::Get().Clear();
  Scheduler::Reset();
  FrameHooks::Reset();
  Scenes::Reset();
  Prefs::Close();
  // An App that a newer one has replaced must leave the newer one's pointer alone.
  if (g_current == this) g_current = nullptr;
}

App* App::Current() { return g_current; }

int64_t App::NextFrameDelta() {
  if (options_.virtualTime) return Time::FramePeriodNs();
  int64_t now = WallNs();
  int64_t dt = now - lastWallNs_;
  lastWallNs_ = now;
  return std::min<int64_t>(dt, 333'333'333);  // a long stall counts as a third of a second
}

void App::Step() {
  int64_t dt = NextFrameDelta();
  Time::BeginFrame(dt);
  DeviceClock::Advance(dt);  // moves only a virtual clock
  Scenes::ProcessPending();
  HttpClient::DrainMainThreadQueue();  // web request completions run on the main thread
  Input::BeginFrame();
  World& world = World::Get();
  // Whole fixed steps are taken out and the rest is kept for later frames: with a 20 ms step, a 50
  // ms delta runs two steps and carries 10 ms over. A short frame may run none.
  fixedAccumulatorNs_ += Time::DeltaNs();
  while (fixedAccumulatorNs_ >= Time::FixedDeltaNs()) {
    fixedAccumulatorNs_ -= Time::FixedDeltaNs();
    world.RunFixedUpdate();
    Scheduler::RunFixed();
  }
  world.RunStarts();
  // The pointer reaches the UI every frame, whatever the scene holds.
  UIEvents::ProcessInput();
  world.RunUpdate();
  Scheduler::RunFrame();
  FrameHooks::Run(FrameHooks::Phase::AfterUpdate);
  world.RunLateUpdate();
  FrameHooks::Run(FrameHooks::Phase::Render);
  Scheduler::RunEndOfFrame();
  world.EndFrame();
}

void App::StepFrames(int frames) {
  for (int i = 0; i < frames && !quit_; ++i) Step();
}

void App::StepSeconds(double seconds) {
  // Whole frames only, so the end may be overshot: at 50 fps, 0.05 s takes three 20 ms frames.
  int64_t end = Time::UnscaledTimeNs() + static_cast<int64_t>(seconds * 1e9);
  while (Time::UnscaledTimeNs() < end && !quit_) Step();
}

bool App::StepUntil(const std::function<bool()>& done, double maxSeconds) {
  int64_t end = Time::UnscaledTimeNs() + static_cast<int64_t>(maxSeconds * 1e9);
  // The condition is tested before the limit, so one that comes true on the last allowed frame
  // still counts, and one that already holds costs no frame.
  while (!done()) {
    if (Time::UnscaledTimeNs() >= end || quit_) return false;
    Step();
  }
  return true;
}

void App::Run(double maxSeconds) {
  int64_t end = maxSeconds < 0 ? INT64_MAX : Time::UnscaledTimeNs() + static_cast<int64_t>(maxSeconds * 1e9);
  while (!quit_ && !Application::quitRequested() && Time::UnscaledTimeNs() < end) {
    int64_t frameStart = WallNs();
    Step();
    if (!options_.virtualTime) {
      // Sleeps off what is left of the frame's period. The next delta is measured from inside this
      // Step, so it includes the sleep.
      int64_t spare = Time::FramePeriodNs() - (WallNs() - frameStart);
      if (spare > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(spare));
    }
  }
  if (!quit_) Quit();
}

void App::Quit() {
  if (quit_) return;
  // Set before the hooks run, so a hook that calls Quit again returns at once. Saving comes last
  // to include what the hooks wrote.
  quit_ = true;
  Application::SetQuitting(true);
  World::Get().BroadcastQuit();
  Prefs::Save();
}

void App::SetPaused(bool paused) { World::Get().BroadcastPause(paused); }
void App::SetFocused(bool focused) { World::Get().BroadcastFocus(focused); }

}  // namespace engine
