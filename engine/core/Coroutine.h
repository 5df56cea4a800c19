#pragma once

#include <cstdint>

namespace engine {

// Handle of a started step; stays valid (and reads not running) after the step ends.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  bool IsRunning() const;
  void Stop() const;
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const Coroutine&) const = default;

 private:
  uint64_t id_ = 0;
};

}  // namespace engine
