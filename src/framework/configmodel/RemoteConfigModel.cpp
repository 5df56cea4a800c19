#include "framework/configmodel/RemoteConfigModel.h"

#include "engine/core/Application.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/present/Assets.h"
#include "engine/storage/DataFolder.h"
#include "framework/configmodel/RemoteConfigModelPaths.h"
#include "framework/log/GameLog.h"

namespace {
constexpr const char* kTag = "RemoteConfigModel";
constexpr const char* kJsonExtension = ".json";

std::string IdOfFile(const std::string& fileName) {
  return fileName.ends_with(kJsonExtension) ? fileName.substr(0, fileName.size() - 5) : fileName;
}

// A sheet's version in an index; nullopt when the index does not list it.
std::optional<std::string> VersionOf(const ConfigJsonValue& index, const std::string& id) {
  const ConfigJsonValue* v = index.isObject() ? index.Find(id) : nullptr;
  if (!v) return std::nullopt;
  return v->Text();
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

RemoteConfigModel::~RemoteConfigModel() {
  if (load_.IsRunning()) load_.Stop();
}

bool RemoteConfigModel::IsLoading() const { return load_.IsRunning(); }

std::string RemoteConfigModel::GetS3Path() const {
  const ConfigAdminData& data = *_adminData;
  bool prod = !engine::Application::isDebugBuild() || data.Debug_TestProdCDN;
  return data.S3Path + "/" + (prod ? "prod" : "dev") + "/" + std::to_string(data.Version) + "/";
}

std::string RemoteConfigModel::GetS3IndexFile() const { return GetS3Path() + RemoteConfigModelPaths::IndexFileName; }

std::string RemoteConfigModel::GetCachedPath() const {
  return std::string(RemoteConfigModelPaths::CacheFolder) + "/" + std::to_string(_adminData->Version);
}

std::string RemoteConfigModel::GetCachedIndexFile() const {
  return GetCachedPath() + "/" + RemoteConfigModelPaths::IndexFileName;
}

void RemoteConfigModel::Init(std::function<void()> onComplete, const std::vector<std::string>* extraSheetsToLoad) {
  if (load_.IsRunning()) load_.Stop();  // one load at a time: the newer one wins
  OnComplete = std::move(onComplete);
  if (!_adminData) _adminData = ConfigAdminData::Load();
  if (!_adminData) return;  // logged by Load
  std::vector<std::string> sheetsToLoad;
  for (const ConfigSheet& sheet : _adminData->GetSheets([](const ConfigSheet& s) { return s.LoadByDefault; })) {
    sheetsToLoad.push_back(sheet.ID + kJsonExtension);
  }
  if (extraSheetsToLoad) {
    for (const std::string& id : *extraSheetsToLoad) sheetsToLoad.push_back(id + kJsonExtension);
  }
  loadEnded_ = false;
  load_ = engine::Scheduler::Start(Run(std::move(sheetsToLoad)));
}

engine::Routine RemoteConfigModel::Run(std::vector<std::string> sheetsToLoad) {
  engine::Routine update = UpdateData(sheetsToLoad);
  co_await update;
  if (!loadEnded_) LoadTheModel(sheetsToLoad);
}

bool RemoteConfigModel::EnsureCachedDataExists(const std::vector<std::string>& sheetsToLoad) {
  std::string folder = GetCachedPath();
  if (engine::DataFolder::Exists(folder)) return true;  // even with files missing in it
  if (!engine::DataFolder::CreateDirectory(folder)) {
    GameLog::LogError(kTag, "Cannot create the cache folder " + folder);
    return false;
  }
  return CopyLocalDataToCache(sheetsToLoad);
}

bool RemoteConfigModel::CopyLocalDataToCache(const std::vector<std::string>& sheetsToLoad) {
  for (const std::string& file : sheetsToLoad) {
    std::optional<std::string> shipped = engine::Assets::ReadText(RemoteConfigModelPaths::LocalAssetFolder + file);
    if (!shipped) {
      GameLog::LogWarning(kTag, "No shipped copy of " + file);
      continue;
    }
    if (!engine::DataFolder::WriteAllText(GetCachedPath() + "/" + file, *shipped)) {
      GameLog::LogError(kTag, "Cannot write " + file + " into the cache");
      return false;
    }
  }
  return true;
}

std::shared_ptr<RemoteConfigModel::Fetch> RemoteConfigModel::GetURLHelper(const std::string& url) const {
  auto fetch = std::make_shared<Fetch>();
  engine::HttpClient::Get(
      url,
      [fetch, url](engine::HttpResponse response) {
        if (response.result == engine::HttpResult::Success) {
          fetch->text = std::move(response.body);
        } else {
          GameLog::LogWarning("URL error: url=" + url + " error:" + engine::HttpClient::ResultName(response.result));
        }
        fetch->done = true;
      },
      kRequestTimeoutSeconds, kMaxFileBytes);
  return fetch;
}

ConfigJsonValue RemoteConfigModel::ReadCachedIndex() const {
  std::optional<std::string> text = engine::DataFolder::ReadAllText(GetCachedIndexFile());
  if (!text) return ConfigJsonValue::Object();
  std::optional<ConfigJsonValue> index = ConfigJsonValue::Parse(*text);
  if (!index || !index->isObject()) {
    // A damaged index must not stop every later load: the sheets count as unknown and are
    // fetched again.
    GameLog::LogWarning(kTag, "The cached index is damaged; every sheet is checked again");
    return ConfigJsonValue::Object();
  }
  return std::move(*index);
}

engine::Routine RemoteConfigModel::UpdateData(std::vector<std::string> sheetsToLoad) {
  if (!EnsureCachedDataExists(sheetsToLoad)) {
    loadEnded_ = true;
    co_return;
  }
  ConfigJsonValue localIndex = ReadCachedIndex();
  std::shared_ptr<Fetch> indexFetch = GetURLHelper(GetS3IndexFile());
  // Awaiters are named locals: a temporary awaiter followed by an early co_return is destroyed
  // twice by this compiler.
  engine::WaitUntil indexArrived{[indexFetch] { return indexFetch->done; }};
  co_await indexArrived;

  std::optional<ConfigJsonValue> remoteIndex;
  if (!IsBlank(indexFetch->text)) remoteIndex = ConfigJsonValue::Parse(indexFetch->text);
  if (IsBlank(indexFetch->text) || (remoteIndex && remoteIndex->isNull())) {
    ShowError("No S3 Bucket defined or broken index file.  Checked [url=" + GetS3Path() + "] Using only local settings!");
    co_return;
  }
  if (!remoteIndex || !remoteIndex->isObject()) {
    GameLog::LogError(kTag, "The remote index " + GetS3IndexFile() + " is not a JSON object; the load ends");
    loadEnded_ = true;
    co_return;
  }

  struct Download {
    std::string file;
    std::shared_ptr<Fetch> fetch;
  };
  std::vector<Download> downloads;
  std::vector<std::string> current;  // sheets whose cached copy matches the remote version
  for (const std::string& file : sheetsToLoad) {
    std::string id = IdOfFile(file);
    std::optional<std::string> cached = engine::DataFolder::ReadAllText(GetCachedPath() + "/" + file);
    // A cached copy that is no sheet file (damaged on the way, or by an older build) is fetched
    // again whatever the index says.
    bool usable = cached && ModelProcessor::CheckSheetFile(*cached).empty();
    if (!usable || VersionOf(localIndex, id) != VersionOf(*remoteIndex, id)) {
      downloads.push_back({file, GetURLHelper(GetS3Path() + file)});  // all in flight together
    } else {
      current.push_back(id);
    }
  }
  engine::WaitUntil allArrived{[&downloads] {
    for (const Download& d : downloads) {
      if (!d.fetch->done) return false;
    }
    return true;
  }};
  co_await allArrived;
  for (const Download& d : downloads) {
    if (d.fetch->text.empty()) continue;  // failed or empty: the cached copy stays
    // A damaged answer (cut short, a gateway's page) is not cached nor marked current, so the
    // next load fetches it again.
    if (std::string error = ModelProcessor::CheckSheetFile(d.fetch->text); !error.empty()) {
      GameLog::LogWarning(kTag, "Downloaded sheet " + d.file + " refused, the cached copy stays: " + error);
      continue;
    }
    if (!engine::DataFolder::WriteAllText(GetCachedPath() + "/" + d.file, d.fetch->text)) {
      GameLog::LogError(kTag, "Cannot write " + d.file + " into the cache");
      loadEnded_ = true;
      co_return;
    }
    current.push_back(IdOfFile(d.file));
  }

  // Only sheets that are current now take the remote version; every other entry stays as it
  // was, so a sheet whose download failed is tried again by the next load.
  ConfigJsonValue index = localIndex;
  for (const std::string& id : current) {
    if (const ConfigJsonValue* version = remoteIndex->Find(id)) index.Set(id, *version);
  }
  if (!engine::DataFolder::WriteAllText(GetCachedIndexFile(), index.Dump())) {
    GameLog::LogError(kTag, "Cannot write the cached index");
    loadEnded_ = true;
  }
}

std::string RemoteConfigModel::GetModelDataFromCache(const std::string& fileName) const {
  return engine::DataFolder::ReadAllText(GetCachedPath() + "/" + fileName).value_or("");
}

bool RemoteConfigModel::ShowError(const std::string& message) {
  if (message.empty()) return false;
  GameLog::LogWarning(message);
  return true;
}

bool RemoteConfigModel::LoadTheModel(const std::vector<std::string>& sheetsToLoad) {
  ModelProcessor::InitConfigModelData();
  for (const std::string& file : sheetsToLoad) {
    ModelProcessor::Outcome outcome = ModelProcessor::ProcessSheetFile(GetModelDataFromCache(file));
    if (outcome.cellError) {
      GameLog::LogError(kTag, file + ": " + outcome.message);
      return false;
    }
    if (ShowError(outcome.message.empty() ? outcome.message : outcome.message + " (sheet " + file + ")")) return false;
  }
  if (ShowError(ModelProcessor::ValidateModelReferences())) return false;
  if (OnComplete) {
    std::function<void()> onComplete = OnComplete;  // may start another load
    onComplete();
  }
  return true;
}
