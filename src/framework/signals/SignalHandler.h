#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

// A handler of a signal with an identity: its target object and its function. Two handlers
// are the same handler when both match, so one built again from the same object and method
// removes the earlier subscription. A handler made from any other callable is its own
// identity (its copies are the same handler, a second one built from the same lambda is not).
// One count for every handler made from a callable, whatever its type: two lambdas of different
// types never share an identity.
inline std::atomic<uint64_t> signal_handler_serial{0};

template <class... Args>
class SignalHandler {
 public:
  SignalHandler() = default;
  SignalHandler(std::nullptr_t) {}

  SignalHandler(void (*function)(Args...)) {
    if (!function) return;
    call_ = function;
    SetFunction(function);
  }

  template <class C, class... P>
    requires std::invocable<void (C::*)(P...), C*, Args...>
  SignalHandler(C* target, void (C::*method)(P...)) {
    if (!target || !method) return;
    target_ = target;
    call_ = [target, method](Args... args) { (target->*method)(args...); };
    SetFunction(method);
  }

  template <class C, class... P>
    requires std::invocable<void (C::*)(P...) const, const C*, Args...>
  SignalHandler(const C* target, void (C::*method)(P...) const) {
    if (!target || !method) return;
    target_ = target;
    call_ = [target, method](Args... args) { (target->*method)(args...); };
    SetFunction(method);
  }

  template <class F>
    requires(!std::same_as<std::decay_t<F>, SignalHandler> && std::invocable<F&, Args...>)
  SignalHandler(F callable) : call_(std::move(callable)) {
    uint64_t own = ++signal_handler_serial;
    function_ = &typeid(SignalHandler);
    std::memcpy(bytes_, &own, sizeof own);
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  void operator()(Args... args) const { call_(args...); }
  const std::function<void(Args...)>& function() const { return call_; }
  const void* target() const { return target_; }

  bool operator==(const SignalHandler& other) const {
    if (!function_ || !other.function_) return !function_ && !other.function_;
    return target_ == other.target_ && *function_ == *other.function_ &&
           std::memcmp(bytes_, other.bytes_, sizeof bytes_) == 0;
  }

 private:
  template <class Fn>
  void SetFunction(Fn fn) {
    static_assert(sizeof(Fn) <= sizeof(bytes_), "function pointer too large for a handler's identity");
    function_ = &typeid(Fn);
    std::memcpy(bytes_, &fn, sizeof fn);
  }

  std::function<void(Args...)> call_;
  const void* target_ = nullptr;
  const std::type_info* function_ = nullptr;  // kind of function; null for no handler
  unsigned char bytes_[2 * sizeof(void*)] = {};
};
