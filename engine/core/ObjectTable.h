#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/NeverDestroyed.h"

namespace engine {

class Object;

// Generational slot table behind every Ref<T>. A slot's generation changes when its object is
// destroyed, so stale handles compare unequal and read null.
class ObjectTable {
 public:
  struct Id {
    uint32_t index = 0;
    uint32_t generation = 0;
  };

  static Id Add(Object* object);
  static void Remove(uint32_t index, uint32_t generation);
  static Object* Lookup(uint32_t index, uint32_t generation);
  static size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  struct Tables {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;  // slots to hand out again
    size_t live = 0;
  };
  static NeverDestroyed<Tables> tables_;
  static Tables& T();
};

// Read on every handle dereference and written by every object made or destroyed, so it is
// constant-initialised (no first-use guard to test) and never destroyed (handles stay readable
// while static objects are torn down at exit). Slot 0 is never handed out, so a default Ref is
// null.
inline constinit NeverDestroyed<ObjectTable::Tables> ObjectTable::tables_;
inline ObjectTable::Tables& ObjectTable::T() { return tables_.value; }

inline Object* ObjectTable::Lookup(uint32_t index, uint32_t generation) {
  const std::vector<Slot>& s = T().slots;
  if (index >= s.size()) return nullptr;
  const Slot& slot = s[index];
  return slot.generation == generation ? slot.object : nullptr;
}

inline size_t ObjectTable::LiveCount() { return T().live; }

}  // namespace engine
