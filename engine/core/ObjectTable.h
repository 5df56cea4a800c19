#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
  static Object* Lookup(uint32_t index, uint32_t generation) {
    const std::vector<Slot>& s = Slots();
    if (index >= s.size()) return nullptr;
    const Slot& slot = s[index];
    return slot.generation == generation ? slot.object : nullptr;
  }
  static size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used, so a default Ref is null
    return slots;
  }
};

}  // namespace engine
