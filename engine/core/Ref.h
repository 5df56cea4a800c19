#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace engine {

// A handle to a scene object or component that reads as null once its target is destroyed.
// Hold a Ref (never a raw pointer) to anything that can be destroyed while you keep it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target && !target->destroyed()) {
      index_ = target->refIndex();
      generation_ = target->refGeneration();
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return static_cast<T*>(ObjectTable::Lookup(index_, generation_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  bool operator==(const Ref& other) const {
    T* a = Get();
    T* b = other.Get();
    return a == b;
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

  void Reset() { index_ = generation_ = 0; }
  // The same handle (not only the same target now): compares without a look-up.
  bool IsSameHandle(const Ref& other) const { return index_ == other.index_ && generation_ == other.generation_; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
