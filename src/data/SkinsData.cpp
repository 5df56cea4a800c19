/*
 * Adds the other record's unlocked skins to this one; another record type changes nothing.
 */
#include "data/SkinsData.h"

#include "data/ListUnion.h"

namespace Game::Scripts::Data {

void SkinsData::Merge(const BaseData& other) {
  const SkinsData* o = SameType<SkinsData>(*this, other);
  if (!o) return;
  UnionInto(SkinsUnlockedIds, o->SkinsUnlockedIds);
}

}  // namespace Game::Scripts::Data
