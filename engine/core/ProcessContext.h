#pragma once

#include <cstdint>
#include <utility>

namespace engine {

// The state a run of the program keeps for its whole life and starts afresh (the statics a real
// process would lose when it ends). Every App start begins a new run, so a test that restarts
// the App on the same data folder sees these values fresh while the preference store persists.
// Hold such a value in a ProcessStatic; it reads as its initial value again in each new run.
class ProcessContext {
 public:
  // Begins a new run: every ProcessStatic returns to its initial value (the App does this).
  static void Reset() { ++run_; }
  static uint64_t Run() { return run_; }

 private:
  static inline uint64_t run_ = 1;
};

// A value that lives as long as the run; main thread only. Read it as the value itself
// (`if (IsWeekday)`, `Phase == ...`) or through Get(); assign to change it.
template <class T>
class ProcessStatic {
 public:
  constexpr explicit ProcessStatic(T initial = T{}) : initial_(initial), value_(std::move(initial)) {}
  ProcessStatic(const ProcessStatic&) = delete;
  ProcessStatic& operator=(const ProcessStatic&) = delete;

  const T& Get() const {
    if (run_ != ProcessContext::Run()) {
      value_ = initial_;
      run_ = ProcessContext::Run();
    }
    return value_;
  }
  operator const T&() const { return Get(); }
  const T* operator->() const { return &Get(); }
  ProcessStatic& operator=(T value) {
    run_ = ProcessContext::Run();
    value_ = std::move(value);
    return *this;
  }

 private:
  T initial_;
  mutable T value_;
  mutable uint64_t run_ = 0;  // the run value_ belongs to; 0: none yet
};

}  // namespace engine
