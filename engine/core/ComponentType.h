#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// The concrete type of a component, as a small number: lookups by type compare numbers and
// remember which types are kinds of which, instead of casting every component they pass.
class ComponentType {
 public:
  // Numbers start at 1; every type asked about (concrete or a base) gets one.
  template <class T>
  static uint32_t IdOf() {
    static const uint32_t id = NextId(sizeof(T));
    return id;
  }
  // Copies a component of the type into a new one (for cloning objects); null for a type that
  // cannot be copied.
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);

  // The record of concrete type T (one per type, shared by all its components); clone is T's
  // copier, the same on every call for one T.
  template <class T>
  static const ComponentType* Of(CloneFn clone) {
    static const ComponentType record(IdOf<std::remove_cv_t<T>>(), clone);
    return &record;
  }

  uint32_t id() const { return id_; }
  CloneFn cloneFn() const { return clone_; }
  // Whether this type is a kind of target; specimen is a component of this type, isA the cast
  // test, run once per pair of types (and not at all when the sizes already say no).
  bool Is(uint32_t target, Component* specimen, bool (*isA)(Component*)) const {
    if (target == id_) return true;
    if (target < relation_.size() && relation_[target] != kUnknown) return relation_[target] == kYes;
    return Learn(target, specimen, isA);
  }

 private:
  enum : uint8_t { kUnknown = 0, kYes = 1, kNo = 2 };
  ComponentType(uint32_t id, CloneFn clone) : id_(id), clone_(clone) {}
  static uint32_t NextId(size_t size);
  // A type that is a kind of target holds a whole target in itself, so it is at least as large:
  // a smaller one cannot be one, and the cast test (a walk through the type's bases comparing
  // names, a few hundred instructions) is spared. Most pairs asked about end here.
  bool SmallerThan(uint32_t target) const;
  // The first time this type is asked about target: finds the answer and keeps it. Out of line, so
  // that the lookups above stay small where they are inlined.
  bool Learn(uint32_t target, Component* specimen, bool (*isA)(Component*)) const;

  uint32_t id_;
  CloneFn clone_;
  mutable std::vector<uint8_t> relation_;  // by target id
};

}  // namespace engine
