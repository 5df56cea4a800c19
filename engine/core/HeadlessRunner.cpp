/*
 * Steps an App frame by frame, letting pending HTTP results arrive before each frame; the timed
 * run is just a wait for a condition that never holds.
 */
#include "engine/core/HeadlessRunner.h"

#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

void WaitForNetwork() {
  if (HttpClient::InFlight() > 0) {
    HttpClient::WaitForResult(static_cast<double>(Time::FramePeriodNs()) * 1e-9);
  }
}

}  // namespace

void HeadlessRunner::Step(App& app) {
  WaitForNetwork();
  app.Step();
}

bool HeadlessRunner::StepUntil(App& app, const std::function<bool()>& done, double maxSeconds) {
  int64_t end = Time::UnscaledTimeNs() + static_cast<int64_t>(maxSeconds * 1e9);
  // Tested before the time limit, so a condition met by the last frame still returns true.
  while (!done()) {
    if (Time::UnscaledTimeNs() >= end || app.hasQuit() || Application::quitRequested()) return false;
    Step(app);
  }
  return true;
}

void HeadlessRunner::Run(App& app, double seconds) {
  StepUntil(app, [] { return false; }, seconds);
  app.Quit();
}

}  // namespace engine
