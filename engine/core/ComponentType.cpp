#include "engine/core/ComponentType.h"

namespace engine {

uint32_t ComponentType::NextId() {
  static uint32_t next = 0;
  return ++next;
}

bool ComponentType::Learn(uint32_t target, bool yes) const {
  if (target >= relation_.size()) relation_.resize(target + 1, kUnknown);
  relation_[target] = yes ? kYes : kNo;
  return yes;
}

}  // namespace engine
