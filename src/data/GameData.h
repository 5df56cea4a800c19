#pragma once

#include <string>
#include <string_view>

#include "data/BaseData.h"
#include "data/RecordJson.h"
#include "engine/time/DateTime.h"

namespace Game::Scripts::Data {

// Level progress and counters.
class GameData final : public BaseData {
 public:
  static constexpr std::string_view kTypeName = "GameData";

  GameData();

  int Level = 0;  // the last cleared saga level
  int PiggyBankCoins = 0;
  int BroughtPiggyBanks = 0;
  int CollectiblesCount = 0;
  int RankLeaderboard = 0;  // smaller is better
  int Energy = 0;           // EnergySystemConfig.InitialValue when created
  int Variation = 0;
  int DotsLevels = 0;
  int SkipIt = 0;
  bool CollectorsPass = false;
  engine::DateTime CollectorsPassStartDate = engine::DateTime::MinValue;

  // Counters take the maximum, the rank the minimum, the pass flag the OR, the pass start the
  // later date; Variation keeps the own value.
  void Merge(const BaseData& other) override;
  std::string_view TypeName() const override { return kTypeName; }
  std::string ToJson() const override { return RecordJson::Write(*this); }

  template <class V>
  void Fields(V& v) {
    v("Level", Level, RecordJson::Count);
    v("PiggyBankCoins", PiggyBankCoins, RecordJson::Count);
    v("BroughtPiggyBanks", BroughtPiggyBanks, RecordJson::Count);
    v("CollectiblesCount", CollectiblesCount, RecordJson::Count);
    v("RankLeaderboard", RankLeaderboard);
    v("Energy", Energy, RecordJson::Count);
    v("Variation", Variation);
    v("DotsLevels", DotsLevels, RecordJson::Count);
    v("SkipIt", SkipIt, RecordJson::Count);
    v("CollectorsPass", CollectorsPass);
    v("CollectorsPassStartDate", CollectorsPassStartDate);
  }
};

}  // namespace Game::Scripts::Data
