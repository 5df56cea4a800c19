#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// A call kept for later that knows what it calls and dies with its owner. A method bound to
// an object equals any callback of the same method on the same object; a closure equals only
// its own copies (each one made is new). A callback with an owner does nothing once the owner
// is destroyed, so a queued call never outlives its object.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  // obj->method(args...), owned by obj.
  template <class T>
    requires std::derived_from<T, Object>
  static Callback Method(T* obj, void (T::*method)(Args...)) {
    Callback c;
    if (!obj || !method) return c;
    Ref<T> target = obj;
    c.fn_ = [target, method](Args... args) {
      if (T* alive = target.Get()) (alive->*method)(std::forward<Args>(args)...);
    };
    c.owner_ = obj;
    c.owned_ = true;
    c.kind_ = Kind::Method;
    c.objectIndex_ = obj->refIndex();
    c.objectGeneration_ = obj->refGeneration();
    static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer larger than expected");
    std::memcpy(c.method_.data(), &method, sizeof(method));
    c.methodSize_ = sizeof(method);
    c.methodType_ = &typeid(method);
    return c;
  }

  // A closure; with an owner it dies with it, without one it lives as long as it is kept.
  static Callback Closure(std::function<void(Args...)> fn, Object* owner = nullptr) {
    Callback c;
    if (!fn) return c;
    c.fn_ = std::move(fn);
    if (owner) {
      c.owner_ = owner;
      c.owned_ = true;
    }
    c.kind_ = Kind::Closure;
    c.serial_ = NextSerial();
    return c;
  }

  // Has something to call, and its owner (when it has one) still lives.
  bool IsAlive() const { return kind_ != Kind::Empty && (!owned_ || owner_); }
  explicit operator bool() const { return IsAlive(); }
  Object* owner() const { return owner_.Get(); }

  // Calls it when alive; returns whether it did.
  bool Invoke(Args... args) const {
    if (!IsAlive()) return false;
    std::function<void(Args...)> fn = fn_;  // the call may drop this callback
    fn(std::forward<Args>(args)...);
    return true;
  }
  bool operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

  bool operator==(const Callback& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
      case Kind::Empty:
        return true;
      case Kind::Closure:
        return serial_ == other.serial_;
      case Kind::Method:
        return objectIndex_ == other.objectIndex_ && objectGeneration_ == other.objectGeneration_ &&
               *methodType_ == *other.methodType_ && methodSize_ == other.methodSize_ &&
               std::memcmp(method_.data(), other.method_.data(), methodSize_) == 0;
    }
    return false;
  }

 private:
  enum class Kind : uint8_t { Empty, Method, Closure };
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  static uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
  }

  std::function<void(Args...)> fn_;
  Ref<Object> owner_;
  bool owned_ = false;
  Kind kind_ = Kind::Empty;
  uint64_t serial_ = 0;
  uint32_t objectIndex_ = 0;
  uint32_t objectGeneration_ = 0;
  MethodBytes method_{};
  size_t methodSize_ = 0;
  const std::type_info* methodType_ = nullptr;
};

}  // namespace engine
