#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

struct CallOptions {
  std::string name;        // for CancelNamed / IsPending
  double repeatEvery = 0;  // > 0: fires again every repeatEvery seconds
  bool unscaled = false;   // counts unscaled time
};

// Runs steps that wait across frames and delayed calls. Both can be bound to an owner
// object: they never run after the owner is destroyed. The App drives the phases.
class Scheduler {
 public:
  // --- steps ---
  // The name (for StopNamed) is copied only when there is one.
  static Coroutine Start(Routine routine, Object* owner = nullptr, std::string_view name = {});
  static void Stop(Coroutine coroutine);
  static void StopNamed(const Object* owner, std::string_view name);
  static void StopAll(const Object* owner);
  static bool IsRunning(Coroutine coroutine);
  static int RunningCount();

  // --- delayed calls ---
  static uint64_t After(double seconds, std::function<void()> fn, Object* owner = nullptr,
                        CallOptions options = {});
  static void Cancel(uint64_t callId);
  static void CancelNamed(const Object* owner, std::string_view name);
  static void CancelAll(const Object* owner);
  static bool IsPending(const Object* owner, std::string_view name);
  static int PendingCount();

  // --- driven by the App ---
  static void RunFrame();       // after updates: due calls, then resumable steps
  static void RunFixed();       // after each fixed step
  static void RunEndOfFrame();  // after late update
  static void Reset();

  // --- used by the awaitables ---
  struct Wait;
  static Wait* CurrentWait();
  static void SetTop(std::coroutine_handle<> top);
};

}  // namespace engine
