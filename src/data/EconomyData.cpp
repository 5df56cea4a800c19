#include "data/EconomyData.h"

#include <algorithm>

namespace Game::Scripts::Data {

void EconomyData::Merge(const BaseData& other) {
  const EconomyData* o = SameType<EconomyData>(*this, other);
  if (!o) return;
  Coins = std::max(Coins, o->Coins);
  Boom = std::max(Boom, o->Boom);
  Rocket = std::max(Rocket, o->Rocket);
  Shuffle = std::max(Shuffle, o->Shuffle);
  PreGameRocket = std::max(PreGameRocket, o->PreGameRocket);
  preGameBoom = std::max(preGameBoom, o->preGameBoom);
  preGameClearColor = std::max(preGameClearColor, o->preGameClearColor);
}

}  // namespace Game::Scripts::Data
