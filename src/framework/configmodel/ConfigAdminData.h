#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/configmodel/ConfigSheet.h"
#include "framework/configmodel/Validator.h"

// Settings of the configuration model: the sheets, the remote store and the data version.
// Shipped as the asset "RemoteConfigModel/ConfigAdminData.json".
struct ConfigAdminData {
  static constexpr const char* kAssetPath = "RemoteConfigModel/ConfigAdminData.json";

  // Editor tooling that exports the spreadsheets; the loader does not read these.
  std::string GoogleSpreadsheetCredentialFileUri;
  std::string BranchName;
  std::string PathToGitJsonFiles;
  std::string RemoteConfigModelRepo;
  bool Debug_UseLocalConfigModel = false;
  bool Debug_AlwaysDownloadFromCDN = false;
  // A development build reads the production folder of the remote store.
  bool Debug_TestProdCDN = false;
  std::vector<ConfigSheet> Sheets;
  // Base address of the remote store, e.g. "https://cdn.example.com/config"; empty: none.
  std::string S3Path;
  int32_t Version = 0;

  std::shared_ptr<Validator> _validator;  // not part of the asset file
  const std::shared_ptr<Validator>& validator() const { return _validator; }

  std::vector<ConfigSheet> GetSheets(const std::function<bool(const ConfigSheet&)>& shouldWeLoadTheSheet) const;

  // The shipped settings, or nullopt (logged) when the asset is missing or malformed.
  static std::optional<ConfigAdminData> Load();
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigAdminData, GoogleSpreadsheetCredentialFileUri, BranchName,
                                                PathToGitJsonFiles, RemoteConfigModelRepo, Debug_UseLocalConfigModel,
                                                Debug_AlwaysDownloadFromCDN, Debug_TestProdCDN, Sheets, S3Path, Version)
