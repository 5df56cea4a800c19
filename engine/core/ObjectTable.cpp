#include "engine/core/ObjectTable.h"

namespace engine {
namespace {
std::vector<uint32_t>& FreeList() {
  static std::vector<uint32_t> free;
  return free;
}
size_t& Live() {
  static size_t live = 0;
  return live;
}
}  // namespace

ObjectTable::Id ObjectTable::Add(Object* object) {
  std::vector<Slot>& s = Slots();
  if (s.empty()) s.push_back({});  // slot 0, never handed out
  uint32_t index;
  if (!FreeList().empty()) {
    index = FreeList().back();
    FreeList().pop_back();
  } else {
    index = static_cast<uint32_t>(s.size());
    s.push_back({});
  }
  s[index].object = object;
  ++Live();
  return {index, s[index].generation};
}

void ObjectTable::Remove(uint32_t index, uint32_t generation) {
  std::vector<Slot>& s = Slots();
  if (index == 0 || index >= s.size() || s[index].generation != generation) return;
  s[index].object = nullptr;
  ++s[index].generation;
  FreeList().push_back(index);
  --Live();
}

size_t ObjectTable::LiveCount() { return Live(); }

}  // namespace engine
