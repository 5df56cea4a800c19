/*
 * Lets a record store itself through the live DataManager and name itself in logs. A save without
 * a manager is dropped with a log line, and the caller gets no result to test.
 */
#include "data/BaseData.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"

namespace {
constexpr engine::LogTag kLogTag{"DATA"};
}  // namespace

namespace Game::Scripts::Data {

void BaseData::Save() {
  DataManager* manager = DataManager::Instance();
  if (!manager) {
    engine::Log::Error(kLogTag, FullTypeName() + " not saved: no DataManager");
    return;
  }
  manager->Save(*this);
}

std::string BaseData::FullTypeName() const { return std::string(kNamespace) + "." + std::string(TypeName()); }

void BaseData::LogWrongType(const BaseData& self, const BaseData& other) {
  engine::Log::Error(kLogTag, self.FullTypeName() + " cannot merge a " + other.FullTypeName());
}

}  // namespace Game::Scripts::Data
