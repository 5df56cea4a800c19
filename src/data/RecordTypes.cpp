/*
 * Builds the table of record descriptions on first use and searches it in order, by C++ type or by
 * storage name.
 */
#include "data/RecordTypes.h"

#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/RRenData.h"
#include "data/RRenDataBackup.h"
#include "data/SkinsData.h"

namespace Game::Scripts::Data {

const std::vector<RecordType>& RecordTypes::All() {
  // Static, so the pointers that Find returns stay valid for the rest of the run.
  static const std::vector<RecordType> types = {
      Describe<RRenData>(),   Describe<RRenDataBackup>(), Describe<EconomyData>(),
      Describe<GameData>(),   Describe<PlayerData>(),     Describe<SkinsData>(),
  };
  return types;
}

const RecordType* RecordTypes::Find(std::type_index type) {
  for (const RecordType& t : All()) {
    if (t.type == type) return &t;
  }
  // RecordTypes::Of dereferences this result, so a type asked for there must be listed in All.
  return nullptr;
}

const RecordType* RecordTypes::Find(std::string_view name) {
  for (const RecordType& t : All()) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace Game::Scripts::Data
