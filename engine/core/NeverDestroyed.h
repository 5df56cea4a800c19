#pragma once

namespace engine {

// Holds a process-wide state that is constant-initialised and never destroyed. Declared
// `constinit` at namespace scope, it needs no first-use guard on each access (a function-local
// static tests one every time), and whatever runs while static objects are torn down at exit
// still finds it whole. T must be constructible at compile time (vectors and plain fields are).
template <class T>
union NeverDestroyed {
  T value;
  constexpr NeverDestroyed() : value() {}
  ~NeverDestroyed() {}
};

}  // namespace engine
