/*
 * Keeps one table for chests and one for gifts, each mapping a type to the callback that answers
 * with its picture index. The callback is run on every question, so the answer follows the event's
 * present state.
 */
#include "menu/RewardSkins.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace {

struct Entry {
  RewardSkins::Provider provider;
  engine::Ref<engine::Object> owner;
  // Tells an entry that never had an owner from one whose owner was destroyed, since the reference
  // is null in both cases.
  bool owned = false;
};

std::map<int, Entry>& Chests() {
  static std::map<int, Entry> chests;
  return chests;
}

std::map<int, Entry>& Gifts() {
  static std::map<int, Entry> gifts;
  return gifts;
}

// An empty provider removes the entry; any other replaces it.
void Set(std::map<int, Entry>& table, int type, RewardSkins::Provider provider, engine::Object* owner) {
  if (!provider) {
    table.erase(type);
    return;
  }
  table[type] = Entry{std::move(provider), owner, owner != nullptr};
}

int Ask(std::map<int, Entry>& table, int type) {
  auto it = table.find(type);
  if (it == table.end()) return 0;
  if (it->second.owned && !it->second.owner) {
    table.erase(it);  // its event is gone
    return 0;
  }
  return it->second.provider();
}

}  // namespace

void RewardSkins::SetChestSkin(ChestType type, Provider provider, engine::Object* owner) {
  Set(Chests(), static_cast<int>(type), std::move(provider), owner);
}

void RewardSkins::SetGiftSkin(GiftType type, Provider provider, engine::Object* owner) {
  Set(Gifts(), static_cast<int>(type), std::move(provider), owner);
}

int RewardSkins::ChestSkin(ChestType type) { return Ask(Chests(), static_cast<int>(type)); }
int RewardSkins::GiftSkin(GiftType type) { return Ask(Gifts(), static_cast<int>(type)); }

void RewardSkins::Clear() {
  Chests().clear();
  Gifts().clear();
}
