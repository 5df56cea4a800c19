#include "data/NakamaStorage.h"

#include "data/NakamaLog.h"
#include "data/NakamaLoginState.h"
#include "engine/storage/DataFolder.h"
#include "engine/util/Base64.h"

using Game::Scripts::Data::RecordType;

std::string NakamaStorageBase64EncryptionHandler::Encrypt(std::string_view data) {
  if (data.empty()) return {};
  return engine::Base64::Encode(data);
}

std::string NakamaStorageBase64EncryptionHandler::Decrypt(std::string_view data) {
  if (data.empty()) return {};
  std::optional<std::string> decoded = engine::Base64::Decode(data);
  if (!decoded) {
    NakamaLog::LogError("The input is not a valid Base-64 string.");
    return {};
  }
  return *decoded;
}

NakamaStorage::NakamaStorage() = default;

NakamaStorage::~NakamaStorage() { *_alive = false; }

void NakamaStorage::Init(NakamaServer* nakama, INakamaStorageMergeHandler* mergeHandler,
                         std::unique_ptr<INakamaStorageEncryptionHandler> encryptionHandler) {
  _nakama = nakama;
  _mergeHandler = mergeHandler;
  _encryptionHandler = encryptionHandler ? std::move(encryptionHandler)
                                         : std::make_unique<NakamaStorageBase64EncryptionHandler>();
  if (!_nakama) {
    NakamaLoginState state;
    state.Init();
    _offlineDeviceId = state.DeviceID();
  }
}

std::string NakamaStorage::DeviceId() const { return _offlineDeviceId; }

std::string NakamaStorage::GetFolderPath() const { return std::string(LocalDataFolderPrefix) + DeviceId(); }

std::string NakamaStorage::GetFilePath(std::string_view key) const {
  return GetFolderPath() + "/" + std::string(key) + ".data";
}

void NakamaStorage::WriteToLocal(std::string_view key, std::string_view data) {
  std::string folder = GetFolderPath();
  if (!engine::DataFolder::Exists(folder)) engine::DataFolder::CreateDirectory(folder);
  // The engine's write goes through a temporary file and a rename: a crash never leaves half a record.
  if (!engine::DataFolder::WriteAllText(GetFilePath(key), _encryptionHandler->Encrypt(data))) {
    NakamaLog::LogError("Failed to save to local: " + std::string(key));
    return;
  }
  NakamaLog::LogInfo("Saved to local: " + std::string(key));
}

NakamaStorage::Text NakamaStorage::ReadFromLocal(std::string_view key) {
  NakamaLog::LogInfo("Reading from local: " + std::string(key));
  std::string path = GetFilePath(key);
  if (!engine::DataFolder::Exists(GetFolderPath()) || !engine::DataFolder::Exists(path)) return std::nullopt;
  std::optional<std::string> content = engine::DataFolder::ReadAllText(path);
  if (!content) return std::nullopt;
  std::string text = _encryptionHandler->Decrypt(*content);
  if (text.empty() && !content->empty()) KeepCorruptFileAside(key);
  return text;
}

void NakamaStorage::KeepCorruptFileAside(std::string_view key) {
  std::string path = GetFilePath(key);
  std::optional<std::string> content = engine::DataFolder::ReadAllText(path);
  if (!content) return;
  if (engine::DataFolder::WriteAllText(path + ".corrupt", *content)) {
    NakamaLog::LogWarning("Damaged local file kept as " + path + ".corrupt");
  }
}

void NakamaStorage::Write(const RecordType& dataType, const std::string& dataToWrite, std::function<void()> onComplete,
                          bool /*forceSync*/) {
  WriteToLocal(dataType.name, dataToWrite);
  if (onComplete) onComplete();
}

void NakamaStorage::Read(const RecordType& dataType, std::function<void(Text)> onComplete, bool /*forceSync*/) {
  onComplete(ReadFromLocal(dataType.name));
}

bool NakamaStorage::IsOnline() const { return false; }
