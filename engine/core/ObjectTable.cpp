/*
 * Gives each object a numbered slot and recycles slots through a free list. Remove moves the
 * generation on, so after id {3, 1} is removed, slot 3 comes back as {3, 2}.
 */
#include "engine/core/ObjectTable.h"

namespace engine {

ObjectTable::Id ObjectTable::Add(Object* object) {
  Tables& t = T();
  if (t.slots.empty()) t.slots.push_back({});  // slot 0, never handed out
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = object;
  ++t.live;
  return {index, t.slots[index].generation};
}

void ObjectTable::Remove(uint32_t index, uint32_t generation) {
  Tables& t = T();
  // A repeated Remove stops here, so no slot is listed free twice.
  if (index == 0 || index >= t.slots.size() || t.slots[index].generation != generation) return;
  t.slots[index].object = nullptr;
  ++t.slots[index].generation;
  t.free.push_back(index);
  --t.live;
}

}  // namespace engine
