#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"
#include "framework/configmodel/ConfigAdminData.h"
#include "framework/configmodel/ConfigJsonValue.h"
#include "framework/configmodel/ModelProcessor.h"

// Brings the configuration sheets onto the device and loads them: a cache per data version is
// seeded from the shipped copies when it does not exist yet, the remote store's version index
// is compared with the cached one, changed or missing sheets are downloaded side by side, and
// the model is built from the cache alone. OnComplete runs once after a complete, valid model.
// Main thread; the web requests are the engine's HttpClient.
class RemoteConfigModel {
 public:
  static constexpr double kRequestTimeoutSeconds = 3;
  // Sheets are data only; anything bigger than this is refused.
  static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;

  // The shipped settings are read by Init.
  RemoteConfigModel() = default;
  // Given settings (tools, tests).
  explicit RemoteConfigModel(ConfigAdminData adminData) : _adminData(std::move(adminData)) {}
  ~RemoteConfigModel();
  RemoteConfigModel(const RemoteConfigModel&) = delete;
  RemoteConfigModel& operator=(const RemoteConfigModel&) = delete;

  std::function<void()> OnComplete;

  // Starts a load and returns at its first wait. extraSheetsToLoad (ids) adds sheets to those
  // the settings load by default.
  void Init(std::function<void()> onComplete, const std::vector<std::string>* extraSheetsToLoad = nullptr);
  bool IsLoading() const;

  template <class T>
  static const typename ConfigModelTableOf<T>::Map* GetConfigModel() {
    return ModelProcessor::GetConfigModel<T>();
  }

  // Seeding: sheetsToLoad holds file names (id + ".json").
  bool EnsureCachedDataExists(const std::vector<std::string>& sheetsToLoad);
  bool CopyLocalDataToCache(const std::vector<std::string>& sheetsToLoad);

  // "{S3Path}/{prod|dev}/{Version}/"
  std::string GetS3Path() const;
  std::string GetS3IndexFile() const;
  // Relative to the persistent data folder.
  std::string GetCachedPath() const;
  std::string GetCachedIndexFile() const;
  const std::optional<ConfigAdminData>& adminData() const { return _adminData; }

 private:
  struct Fetch {
    bool done = false;
    std::string text;
  };

  engine::Routine Run(std::vector<std::string> sheetsToLoad);
  engine::Routine UpdateData(std::vector<std::string> sheetsToLoad);
  std::shared_ptr<Fetch> GetURLHelper(const std::string& url) const;
  bool LoadTheModel(const std::vector<std::string>& sheetsToLoad);
  std::string GetModelDataFromCache(const std::string& fileName) const;
  ConfigJsonValue ReadCachedIndex() const;
  // Writes a non-empty message as a warning; true when it did.
  static bool ShowError(const std::string& message);

  std::optional<ConfigAdminData> _adminData;
  engine::Coroutine load_;
  bool loadEnded_ = false;  // an error on the way: no model is built
};
