/*
 * Rewrites plain-text record files in place as Base64, once per installation. CheckMigration
 * stores the device id, from which the folder and file paths are built, then tests the flag,
 * converts four record types one by one and sets the flag last. A run cut short before that is
 * repeated at the next call, and files already converted are passed over.
 */
#include "data/EncryptionMigration.h"

#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/SkinsData.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Base64.h"

namespace {
constexpr engine::LogTag kLogTag{"DATA"};
}  // namespace

using Game::Scripts::Data::RecordType;
using Game::Scripts::Data::RecordTypes;

void EncryptionMigration::CheckMigration(std::string deviceId) {
  _deviceId = std::move(deviceId);
  // Only the key's presence counts, not the value stored under it.
  if (engine::Prefs::HasKey(FlagKey)) return;
  if (engine::DataFolder::Exists(GetFolderPath())) {
    // The room records were always written in the new form.
    EncryptIfNot(RecordTypes::Of<Game::Scripts::Data::EconomyData>());
    EncryptIfNot(RecordTypes::Of<Game::Scripts::Data::GameData>());
    EncryptIfNot(RecordTypes::Of<Game::Scripts::Data::PlayerData>());
    EncryptIfNot(RecordTypes::Of<Game::Scripts::Data::SkinsData>());
  }
  // Reached without a folder too, so a fresh installation is marked as done and does no file work
  // later.
  OnComplete();
}

void EncryptionMigration::EncryptIfNot(const RecordType& type) {
  std::string path = GetFilePath(type.name);
  // A record that was never saved has no file, and none is created for it.
  if (!engine::DataFolder::Exists(path)) return;
  std::optional<std::string> text = engine::DataFolder::ReadAllText(path);
  if (!text) {
    engine::Log::Warning(kLogTag, path + " cannot be read; it is not encoded now");
    return;
  }
  // Base64 text is not a record, so a file already migrated stays as it is.
  if (!type.parse(*text, nullptr)) return;
  engine::DataFolder::WriteAllText(path, engine::Base64::Encode(*text));
}

std::string EncryptionMigration::GetFolderPath() const { return std::string(LocalDataFolderPrefix) + _deviceId; }

// For the device id "abc" and a record type named "X" this gives "NakamaLocal_abc/X.data".
std::string EncryptionMigration::GetFilePath(std::string_view dataKey) const {
  return GetFolderPath() + "/" + std::string(dataKey) + ".data";
}

void EncryptionMigration::OnComplete() { engine::Prefs::SetString(FlagKey, ""); }
