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
  union Table;
  static Table table_;
  static std::vector<Slot>& Slots();
};

// Read on every handle dereference, so it is constant-initialised (no first-use guard to test)
// and never destroyed (handles stay readable while static objects are torn down at exit).
// Slot 0 is never handed out, so a default Ref is null.
union ObjectTable::Table {
  std::vector<Slot> slots;
  constexpr Table() : slots() {}
  ~Table() {}
};
inline constinit ObjectTable::Table ObjectTable::table_;
inline std::vector<ObjectTable::Slot>& ObjectTable::Slots() { return table_.slots; }

}  // namespace engine
