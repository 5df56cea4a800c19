#include "data/RecordTypes.h"

#include "data/EconomyData.h"

namespace Game::Scripts::Data {

const std::vector<RecordType>& RecordTypes::All() {
  static const std::vector<RecordType> types = {
      Describe<EconomyData>(),
  };
  return types;
}

const RecordType* RecordTypes::Find(std::type_index type) {
  for (const RecordType& t : All()) {
    if (t.type == type) return &t;
  }
  return nullptr;
}

const RecordType* RecordTypes::Find(std::string_view name) {
  for (const RecordType& t : All()) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

}  // namespace Game::Scripts::Data
