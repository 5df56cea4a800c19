#include "engine/core/ComponentType.h"

#include <algorithm>

namespace engine {

namespace {
uint32_t issued = 0;  // the highest id given so far
}  // namespace

uint32_t ComponentType::NextId() { return ++issued; }

bool ComponentType::Learn(uint32_t target, bool yes) const {
  // Room for every id given so far at once: a type is asked about many others in turn, and
  // growing one slot at a time would reallocate on nearly every new pair.
  if (target >= relation_.size()) relation_.resize(std::max(target, issued) + 1, kUnknown);
  relation_[target] = yes ? kYes : kNo;
  return yes;
}

}  // namespace engine
