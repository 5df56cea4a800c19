#pragma once

#include <string>
#include <string_view>

#include "data/RecordTypes.h"

// One-time migration of the local record files of older versions, written as plain JSON,
// into the Base64 form of the record store. Runs before any record is read.
class EncryptionMigration {
 public:
  static constexpr std::string_view LocalDataFolderPrefix = "NakamaLocal_";
  static constexpr std::string_view FlagKey = "EncryptionMigrationDone";

  // Runs the file migration unless its flag is set, then sets the flag.
  void CheckMigration(std::string deviceId);

 private:
  void EncryptIfNot(const Game::Scripts::Data::RecordType& type);
  std::string GetFolderPath() const;
  std::string GetFilePath(std::string_view dataKey) const;
  void OnComplete();

  std::string _deviceId;
};
