#pragma once

#include <version>  // names the standard library's release

#if defined(__clang__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 13
#define ORBILUNE_CONSTINIT_STRING __attribute__((init_priority(101)))
#else
#define ORBILUNE_CONSTINIT_STRING constinit
#endif

namespace engine {

// Holds a process-wide state that is constant-initialised and never destroyed. Declared
// `constinit` at namespace scope, it needs no first-use guard on each access (a function-local
// static tests one every time), and whatever runs while static objects are torn down at exit
// still finds it whole. T must be constructible at compile time (vectors and plain fields are).
//
// A state holding a std::string is declared ORBILUNE_CONSTINIT_STRING instead: clang will not
// build libstdc++ 12's strings at compile time, so there the state is built at start, before
// every other static object (the priority applies across files), and still needs no guard.
template <class T>
union NeverDestroyed {
  T value;
  constexpr NeverDestroyed() : value() {}
  ~NeverDestroyed() {}
};

}  // namespace engine
