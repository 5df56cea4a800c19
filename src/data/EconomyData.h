#pragma once

#include <string>
#include <string_view>

#include "data/BaseData.h"
#include "data/RecordJson.h"

namespace Game::Scripts::Data {

// Balances of coins, bombs, rockets, shuffles and the three pre-game boosters. Only the
// EconomyManager (and the one-time preference migration) writes it.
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

  // Every balance keeps the larger of the two copies.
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
  }
};

}  // namespace Game::Scripts::Data
