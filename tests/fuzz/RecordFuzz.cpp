// Fuzz target: a saved record file as the save manager meets it at start. The bytes are the
// file's content (and, Base64-encoded, a second record's), loaded through the real storage and
// save manager; every record type also reads the decoded text field by field. A record is
// always delivered, counts are never negative, and what is read writes back as itself.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/NakamaLoginState.h"
#include "data/RecordTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Base64.h"

using namespace Game::Scripts::Data;

namespace {

constexpr const char* kDevice = "0f8fad5b-d9cb-469f-a165-70867728950e";

void CheckRecovered(std::string_view text) {
  for (const RecordType& type : RecordTypes::All()) {
    std::vector<std::string> problems;
    std::unique_ptr<BaseData> record = type.recover(text, &problems, nullptr);
    if (!record) continue;
    // What was read (defaults and clamps included) is a clean record.
    std::string json = record->ToJson();
    std::vector<std::string> again;
    std::unique_ptr<BaseData> back = type.recover(json, &again, nullptr);
    bool same = back && again.empty() && back->ToJson() == json;
    if (!same) {
      std::fprintf(stderr, "%s does not read back as itself:\n%s\n%s\n", std::string(type.name).c_str(), json.c_str(),
                   back ? back->ToJson().c_str() : "(not read)");
      for (const std::string& p : again) std::fprintf(stderr, "  %s\n", p.c_str());
    }
    fuzz::Require(same);
    std::string reason;
    if (record->CanMerge(&reason)) record->Merge(*back);
  }
}

}  // namespace

bool FuzzOneInput(const uint8_t* data, size_t size) {
  engine::App& app = fuzz::App();
  engine::Log::Clear();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> decoded = engine::Base64::Decode(bytes);
  CheckRecovered(decoded ? *decoded : bytes);

  static bool prepared = [] {
    NakamaLoginState().SetDeviceID(kDevice);
    engine::Prefs::SetString("NakamaMigrationDone", "");
    engine::Prefs::SetString("EncryptionMigrationDone", "");
    return true;
  }();
  (void)prepared;
  std::string folder = std::string("NakamaLocal_") + kDevice;
  engine::DataFolder::Delete(folder);
  engine::DataFolder::CreateDirectory(folder);
  engine::DataFolder::WriteAllText(folder + "/EconomyData.data", bytes);
  engine::DataFolder::WriteAllText(folder + "/GameData.data", engine::Base64::Encode(bytes));
  engine::DataFolder::WriteAllText(folder + "/SkinsData.data.tmp-99999999-0", bytes);

  DataManager* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  manager->Init();
  fuzz::Require(app.StepUntil([] { return DataManager::IsInitComplete(); }, 1));
  const EconomyData* economy = DataManager::Get<EconomyData>();
  const GameData* game = DataManager::Get<GameData>();
  fuzz::Require(economy && game && economy->Coins >= 0 && economy->Boom >= 0 && game->Level >= 0);
  bool accepted = manager->WasLoadedFromStorage<EconomyData>() || manager->WasLoadedFromStorage<GameData>();
  fuzz::Require(!engine::DataFolder::Exists(folder + "/SkinsData.data.tmp-99999999-0"));
  engine::World::Get().Clear();
  return accepted;
}
