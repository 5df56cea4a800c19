#include "data/NakamaLoginState.h"

#include <nlohmann/json.hpp>

#include "data/NakamaLog.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Guid.h"
#include "engine/util/Json.h"

namespace {

// The id inside the stored entry, or the empty text when it cannot be read.
std::string StoredId(const std::string& text) {
  std::optional<nlohmann::json> json = engine::Json::Parse(text);
  if (!json || !json->is_object()) return {};
  auto it = json->find("DeviceID");
  if (it == json->end() || !it->is_string()) return {};
  return it->get<std::string>();
}

}  // namespace

void NakamaLoginState::Init() {
  std::string stored = engine::Prefs::GetString(PrefKey);
  if (stored.empty()) {
    SetDeviceID(engine::Guid::NewGuid());
    NakamaLog::LogInfo("Created new device id: " + _deviceID);
    return;
  }
  std::string id = StoredId(stored);
  if (!engine::Guid::IsGuid(id)) {
    SetDeviceID(engine::Guid::NewGuid());
    NakamaLog::LogError("Stored device id is not a GUID; replaced by a new one: " + _deviceID);
    return;
  }
  _deviceID = id;
  NakamaLog::LogInfo("Loaded device id: " + _deviceID);
}

void NakamaLoginState::SetDeviceID(std::string id) {
  _deviceID = std::move(id);
  engine::Prefs::SetString(PrefKey, engine::Json::Dump(nlohmann::json{{"DeviceID", _deviceID}}));
}
