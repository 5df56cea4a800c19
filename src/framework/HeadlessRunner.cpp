/*
 * Drives the app from a plain loop, one step at a time, until a condition holds, time runs out or
 * the app quits.
 */
#include "framework/HeadlessRunner.h"

#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

namespace {

void WaitForNetwork() {
  // While requests are in flight, waits up to one frame period for a result; otherwise steps at
  // once.
  if (engine::HttpClient::InFlight() > 0) {
    engine::HttpClient::WaitForResult(static_cast<double>(engine::Time::FramePeriodNs()) * 1e-9);
  }
}

}  // namespace

void HeadlessRunner::Step(engine::App& app) {
  WaitForNetwork();
  app.Step();
}

// The condition is tested before the deadline, so one already met returns true without a step,
// even with zero time.
bool HeadlessRunner::StepUntil(engine::App& app, const std::function<bool()>& done, double maxSeconds) {
  int64_t end = engine::Time::UnscaledTimeNs() + static_cast<int64_t>(maxSeconds * 1e9);
  while (!done()) {
    if (engine::Time::UnscaledTimeNs() >= end || app.hasQuit() || engine::Application::quitRequested()) return false;
    Step(app);
  }
  return true;
}

void HeadlessRunner::Run(engine::App& app, double seconds) {
  StepUntil(app, [] { return false; }, seconds);
  app.Quit();
}
