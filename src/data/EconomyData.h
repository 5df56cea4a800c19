#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"
#include "data/PendingGrantData.h"
#include "data/RecordJson.h"

namespace Game::Scripts::Data {

// Balances of coins, bombs, rockets, shuffles and the three pre-game boosters, written only by
// the EconomyManager (and the one-time preference migration); and the rewards shown but not yet
// fully credited, written only by the grant journal (kept beside the balances most of them go to).
class EconomyData final : public BaseData {
 public:
  static constexpr std::string_view kTypeName = "EconomyData";

  int Coins = 0;
  int Boom = 0;
  int Rocket = 0;
  int Shuffle = 0;
  int PreGameRocket = 0;
  int preGameBoom = 0;
  int preGameClearColor = 0;
  int NextGrantId = 1;
  std::vector<PendingGrantData> PendingGrants;

  // Every balance keeps the larger of the two copies; the pending grants are this device's own.
  void Merge(const BaseData& other) override;
  std::string_view TypeName() const override { return kTypeName; }
  std::string ToJson() const override { return RecordJson::Write(*this); }

  template <class V>
  void Fields(V& v) {
    v("Coins", Coins, RecordJson::Count);
    v("Boom", Boom, RecordJson::Count);
    v("Rocket", Rocket, RecordJson::Count);
    v("Shuffle", Shuffle, RecordJson::Count);
    v("PreGameRocket", PreGameRocket, RecordJson::Count);
    v("preGameBoom", preGameBoom, RecordJson::Count);
    v("preGameClearColor", preGameClearColor, RecordJson::Count);
    v("NextGrantId", NextGrantId, RecordJson::Count);
    v("PendingGrants", PendingGrants);
  }
};

}  // namespace Game::Scripts::Data
