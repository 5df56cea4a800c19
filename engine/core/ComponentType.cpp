#include "engine/core/ComponentType.h"

#include <algorithm>

#include "engine/core/NeverDestroyed.h"

namespace engine {

namespace {
uint32_t issued = 0;  // the highest id given so far
// The size of each numbered type, by number (slot 0 unused). Never destroyed: a lookup may still
// number a type while static objects are torn down at exit.
constinit NeverDestroyed<std::vector<size_t>> sizes;
}  // namespace

uint32_t ComponentType::NextId(size_t size) {
  std::vector<size_t>& bySize = sizes.value;
  if (bySize.empty()) bySize.push_back(0);
  bySize.push_back(size);
  return ++issued;
}

bool ComponentType::SmallerThan(uint32_t target) const { return sizes.value[id_] < sizes.value[target]; }

[[gnu::noinline]] bool ComponentType::Learn(uint32_t target, Component* specimen, bool (*isA)(Component*)) const {
  bool yes = !SmallerThan(target) && isA(specimen);
  // Room for every id given so far at once: a type is asked about many others in turn, and
  // growing one slot at a time would reallocate on nearly every new pair.
  if (target >= relation_.size()) relation_.resize(std::max(target, issued) + 1, kUnknown);
  relation_[target] = yes ? kYes : kNo;
  return yes;
}

}  // namespace engine
