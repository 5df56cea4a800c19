/*
 * Reads the configuration model's settings from the shipped JSON asset and picks sheets from them
 * by a caller's test.
 */
#include "framework/configmodel/ConfigAdminData.h"

#include "engine/present/Assets.h"
#include "engine/util/Json.h"
#include "framework/log/GameLog.h"

std::vector<ConfigSheet> ConfigAdminData::GetSheets(
    const std::function<bool(const ConfigSheet&)>& shouldWeLoadTheSheet) const {
  std::vector<ConfigSheet> out;
  for (const ConfigSheet& sheet : Sheets) {
    // An empty function means no filter, so every sheet is kept. The result holds copies, in the
    // order of Sheets.
    if (!shouldWeLoadTheSheet || shouldWeLoadTheSheet(sheet)) out.push_back(sheet);
  }
  return out;
}

// The two failures log different messages but both return nullopt. The validator isn't among the
// JSON fields, so it is still null after loading.
std::optional<ConfigAdminData> ConfigAdminData::Load() {
  std::optional<std::string> text = engine::Assets::ReadText(kAssetPath);
  if (!text) {
    GameLog::LogError("RemoteConfigModel", std::string("No settings asset ") + kAssetPath);
    return std::nullopt;
  }
  std::optional<ConfigAdminData> data = engine::Json::FromText<ConfigAdminData>(*text, "ConfigAdminData");
  if (!data) GameLog::LogError("RemoteConfigModel", std::string("Malformed settings asset ") + kAssetPath);
  return data;
}
