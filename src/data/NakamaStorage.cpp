/*
 * Keeps each record's text in an encoded file under a per-device folder and, while online and
 * signed in, in a cloud object as well. Init has to come first, because the file code works
 * through the encoding handler it sets. Write saves locally, then sends the text with the last
 * seen cloud version; a conflict leads into Read, which can merge the cloud copy into the local
 * file. Read compares the cloud object's version with the one remembered in the preferences and
 * merges when they differ; otherwise it delivers the local file. Two maps of attempt times, one
 * for each direction, space out the cloud calls.
 */
#include "data/NakamaStorage.h"

#include "data/GameTime.h"
#include "data/NakamaLog.h"
#include "data/NakamaLoginState.h"
#include "data/NakamaServer.h"
#include "engine/core/Network.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/DataFolder.h"
#include "engine/util/Base64.h"

using Game::Scripts::Data::RecordType;

std::string NakamaStorageBase64EncryptionHandler::Encrypt(std::string_view data) {
  if (data.empty()) return {};
  return engine::Base64::Encode(data);
}

// An empty input and a failed decode both come back empty. ReadFromLocal therefore rules out an
// empty file before it calls this.
std::string NakamaStorageBase64EncryptionHandler::Decrypt(std::string_view data) {
  if (data.empty()) return {};
  std::optional<std::string> decoded = engine::Base64::Decode(data);
  if (!decoded) {
    NakamaLog::LogError("The input is not a valid Base-64 string.");
    return {};
  }
  return *decoded;
}

// Replaces the base version, which would go through Decrypt and log an error. Recovery tries
// half-written files here, where a failed decode is an expected result.
std::optional<std::string> NakamaStorageBase64EncryptionHandler::TryDecrypt(std::string_view data) {
  if (data.empty()) return std::string();
  return engine::Base64::Decode(data);
}

NakamaStorage::NakamaStorage() = default;

NakamaStorage::~NakamaStorage() = default;

// Both raw pointers are borrowed, so the server and the merge handler must outlive their use here.
// Only the encoding handler is owned.
void NakamaStorage::Init(NakamaServer* nakama, INakamaStorageMergeHandler* mergeHandler,
                         std::unique_ptr<INakamaStorageEncryptionHandler> encryptionHandler) {
  _nakama = nakama;
  _mergeHandler = mergeHandler;
  _encryptionHandler = encryptionHandler ? std::move(encryptionHandler)
                                         : std::make_unique<NakamaStorageBase64EncryptionHandler>();
  // DeviceId() takes the same branch: the stored id is loaded only when there is no server object
  // to ask.
  if (!_nakama) {
    NakamaLoginState state;
    state.Init();
    _offlineDeviceId = state.DeviceID();
  }
}

std::string NakamaStorage::DeviceId() const { return _nakama ? _nakama->DeviceId() : _offlineDeviceId; }

std::string NakamaStorage::GetFolderPath() const { return std::string(LocalDataFolderPrefix) + DeviceId(); }

// With device id "abc" and key "Player" the path is "NakamaLocal_abc/Player.data".
// RecoverInterruptedWrites takes this form apart again, so the two must change together.
std::string NakamaStorage::GetFilePath(std::string_view key) const {
  return GetFolderPath() + "/" + std::string(key) + ".data";
}

std::string NakamaStorage::MoveAside(const std::string& path) {
  std::string aside = path + ".corrupt";
  // Counts up to the first free name, so an item set aside earlier is not replaced:
  // "x.data.corrupt", then "x.data.corrupt-2", then "x.data.corrupt-3".
  for (int n = 2; engine::DataFolder::Exists(aside); ++n) aside = path + ".corrupt-" + std::to_string(n);
  return engine::DataFolder::Move(path, aside) ? aside : std::string();
}

bool NakamaStorage::PrepareFolder(bool create) {
  std::string folder = GetFolderPath();
  // A plain file under the folder's name has to go first, since no directory can be created while
  // it holds the name. This happens for reads too, even though they pass create as false.
  if (engine::DataFolder::Exists(folder) && !engine::DataFolder::IsDirectory(folder)) {
    std::string aside = MoveAside(folder);
    NakamaLog::LogError("The records folder " + folder + " is a file; " +
                        (aside.empty() ? "it cannot be moved aside" : "set aside as " + aside) +
                        ", the records start from their defaults");
    if (aside.empty()) return false;
  }
  if (engine::DataFolder::IsDirectory(folder)) return true;
  return create && engine::DataFolder::CreateDirectory(folder);
}

// A false from PrepareFolder does not end the save. It only skips the check for a folder in the
// file's place; the write is still tried, and its own failure gives the false result.
bool NakamaStorage::WriteToLocal(std::string_view key, std::string_view data) {
  std::string path = GetFilePath(key);
  // A folder where the file belongs would refuse every save: keep it aside.
  if (PrepareFolder(true) && engine::DataFolder::IsDirectory(path)) {
    std::string aside = MoveAside(path);
    NakamaLog::LogError("Local file " + path + " is a folder; " +
                        (aside.empty() ? "it cannot be moved aside" : "set aside as " + aside));
  }
  // The engine's write goes through a temporary file and a rename: a crash never leaves half a record.
  if (!engine::DataFolder::WriteAllText(path, _encryptionHandler->Encrypt(data))) {
    // A data folder that takes no files was reported once at start.
    if (!engine::DataFolder::IsUnwritable()) NakamaLog::LogError("Failed to save to local: " + std::string(key));
    return false;
  }
  NakamaLog::LogInfo("Saved to local: " + std::string(key));
  return true;
}

// Has two kinds of failure. A missing, unreadable or zero-length file gives nullopt, while a file
// that does not decode gives an empty text. MergeWithLocalData treats both as having no local
// record.
NakamaStorage::Text NakamaStorage::ReadFromLocal(std::string_view key) {
  NakamaLog::LogInfo("Reading from local: " + std::string(key));
  std::string path = GetFilePath(key);
  // PrepareFolder(false) keeps a read from creating the folder, so a device without saves stays
  // without one.
  if (!PrepareFolder(false) || !engine::DataFolder::Exists(path)) return std::nullopt;
  if (engine::DataFolder::IsDirectory(path)) {
    std::string aside = MoveAside(path);
    NakamaLog::LogError("Local file " + path + " is a folder, not a record; " +
                        (aside.empty() ? "it cannot be moved aside" : "set aside as " + aside) +
                        ", the record starts from its defaults");
    return std::nullopt;
  }
  std::optional<std::string> content = engine::DataFolder::ReadAllText(path);
  // The unreadable file stays where it is, unlike the folder and empty-file cases, which move the
  // item aside.
  if (!content) {
    NakamaLog::LogError("Local file " + path + " cannot be read; the record starts from its defaults");
    return std::nullopt;
  }
  if (content->empty()) {
    std::string aside = MoveAside(path);
    NakamaLog::LogError("Local file " + path + " is empty; " +
                        (aside.empty() ? "it cannot be moved aside" : "set aside as " + aside) +
                        ", the record starts from its defaults");
    return std::nullopt;
  }
  std::string text = _encryptionHandler->Decrypt(*content);
  // The damaged file is copied, not moved, so the original remains in place until a later save
  // replaces it.
  if (text.empty()) KeepCorruptFileAside(key);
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

void NakamaStorage::RecoverInterruptedWrites(
    const std::function<bool(std::string_view key, const std::string& text)>& isComplete) {
  if (!PrepareFolder(false)) return;
  // The length of this prefix, slash included, is what turns a target path into a bare file name
  // below.
  std::string prefix = GetFolderPath() + "/";
  // Oldest first, so the newest complete save of a record is the one that stays.
  for (const engine::DataFolder::InterruptedWrite& write : engine::DataFolder::InterruptedWrites(GetFolderPath())) {
    std::string name = write.target.substr(prefix.size());
    // The key is a view into name, so removing the suffix copies nothing and name must live as
    // long as the key is used.
    std::string_view key(name);
    bool complete = false;
    // More than five characters means at least one stands before ".data"; a file called just
    // ".data" has no key and counts as incomplete.
    if (key.size() > 5 && key.substr(key.size() - 5) == ".data") {
      key.remove_suffix(5);
      std::optional<std::string> content = engine::DataFolder::ReadAllText(write.temp);
      std::optional<std::string> text = content ? _encryptionHandler->TryDecrypt(*content) : std::nullopt;
      // Decoding alone does not prove a whole save. Base64 cut after 8 of 12 characters still
      // decodes, to the first 6 bytes, so isComplete has to judge the text itself.
      complete = text && !text->empty() && isComplete(key, *text);
    }
    if (complete && engine::DataFolder::Move(write.temp, write.target)) {
      NakamaLog::LogWarning("Finished a save that was cut short: " + write.temp + " became " + write.target);
    } else if (engine::DataFolder::Delete(write.temp)) {
      NakamaLog::LogWarning("Removed the unfinished save " + write.temp);
    }
  }
}

// Without a server object this is false, which keeps a local-only store away from every cloud
// path.
bool NakamaStorage::IsOnline() const {
  return engine::Network::IsReachable() && _nakama && _nakama->IsUserAuthenticated();
}

int64_t NakamaStorage::Now() { return GameTime::GetTimestamp(); }

// The force flag skips the waiting time but not the online check. A key with no recorded attempt
// may go at once.
bool NakamaStorage::CanUseCloud(const std::map<std::string, int64_t, std::less<>>& times, std::string_view key,
                                bool force) const {
  if (!IsOnline()) return false;
  if (force) return true;
  auto it = times.find(key);
  if (it == times.end()) return true;
  // Timestamps are whole numbers, so more than 14 means at least 15: after an attempt at 100, a
  // call at 114 is held back and one at 115 passes.
  return Now() - it->second > 14;
}

bool NakamaStorage::CanWriteToCloud(std::string_view key, bool force) const {
  return CanUseCloud(_lastCloudWriteTimestamps, key, force);
}

bool NakamaStorage::CanReadFromCloud(std::string_view key, bool force) const {
  return CanUseCloud(_lastCloudReadTimestamps, key, force);
}

// The device id is part of the preference name, so the remembered versions belong to the same
// device as the local folder. UpdateLastSeenVersion must build the identical name.
std::string NakamaStorage::GetLastSeenVersion(std::string_view key) const {
  return engine::Prefs::GetString(std::string(LastSeenDataVersionsPrefix) + std::string(key) + "_" + DeviceId());
}

void NakamaStorage::UpdateLastSeenVersion(std::string_view key, std::string_view version) {
  engine::Prefs::SetString(std::string(LastSeenDataVersionsPrefix) + std::string(key) + "_" + DeviceId(), version);
}

// Storing text and version together makes the next cloud read of that same version find no
// mismatch and deliver this text without a merge.
void NakamaStorage::AdoptCloudCopy(const RecordType& dataType, const std::string& text, std::string_view version) {
  WriteToLocal(dataType.name, text);
  UpdateLastSeenVersion(dataType.name, version);
}

// An empty version makes the next cloud write unconditional, and makes a cloud read treat any
// object with a version as changed.
void NakamaStorage::ForgetCloudVersions() {
  for (const RecordType& type : Game::Scripts::Data::RecordTypes::All()) {
    UpdateLastSeenVersion(type.name, "");
  }
}

// Versions are compared only for equality. They have no order here, so a difference does not tell
// which side is newer.
bool NakamaStorage::CheckVersionMismatch(std::string_view key, std::string_view versionFromCloud) const {
  return GetLastSeenVersion(key) != versionFromCloud;
}

// The local save comes first, whatever happens to the cloud part. Once the cloud is used,
// onComplete waits for the acknowledgement or for the read after a conflict; other cloud failures
// are logged and do not run it.
void NakamaStorage::Write(const RecordType& dataType, const std::string& dataToWrite, std::function<void()> onComplete,
                          bool forceSync) {
  std::string key(dataType.name);
  bool local = WriteToLocal(key, dataToWrite);
  if (!CanWriteToCloud(key, forceSync)) {
    // Stored nowhere: the completion (which reports the save) does not run.
    if (local && onComplete) onComplete();
    return;
  }
  // A conflict reads the cloud copy (merging it in); the write completes when that read delivers.
  auto onVersionMismatch = [this, dataType, onComplete] {
    Read(dataType, [onComplete](Text) {
      if (onComplete) onComplete();
    });
  };
  WriteToCloud(key, dataToWrite, onVersionMismatch, onComplete);
}

void NakamaStorage::WriteToCloud(const std::string& key, const std::string& data,
                                 std::function<void()> onVersionMismatch, std::function<void()> onComplete) {
  // Recorded before the outcome is known, so failed and forced attempts also start the waiting
  // time for this key.
  _lastCloudWriteTimestamps[key] = Now();
  NakamaClient* client = _nakama ? _nakama->Client() : nullptr;
  if (!client) {
    NakamaLog::LogError("Failed to write. no backend client");
    return;
  }
  // The answer may come after the store is destroyed, and the callback holds a plain this. The
  // weak pointer expires with the store, so it must be checked before any member is touched.
  std::weak_ptr<int> alive = _alive;
  // Sending the last seen version lets the server refuse the write if the object has changed
  // since. An empty version writes unconditionally.
  NakamaWriteStorageObject object{std::string(CollectionName), key, data, GetLastSeenVersion(key)};
  client->WriteStorageObjects({object}, [this, alive, key, onVersionMismatch, onComplete](
                                            NakamaResult<std::vector<NakamaStorageObjectAck>> result) {
    if (alive.expired()) return;
    if (result.ok()) {
      if (result.value->empty()) return;  // nothing acknowledged: ends silently
      UpdateLastSeenVersion(key, result.value->front().version);
      NakamaLog::LogInfo("Saved to cloud: " + key);
      if (onComplete) onComplete();
      return;
    }
    const NakamaError& error = result.error;
    // Must come before the general error branches: a conflict is also a backend error (code 3) and
    // would otherwise be logged as a plain failure.
    if (error.IsVersionConflict()) {
      onVersionMismatch();
      return;
    }
    if (!error.IsBackendError()) {
      NakamaLog::LogError("Failed to write. " + error.message);
      return;
    }
    NakamaLog::LogError("Failed to write. " + error.ToString());
    // Internal (13) and unauthenticated (16) errors ask for a new sign-in. The refused write is
    // not repeated here.
    if (error.grpcCode == 13 || error.grpcCode == 16) _nakama->ReAuthenticate();
  });
}

void NakamaStorage::Read(const RecordType& dataType, std::function<void(Text)> onComplete, bool forceSync) {
  std::string key(dataType.name);
  // The stop preference is tested first and outranks forceSync: while it is 1, every read is
  // answered from the local file.
  if (engine::Prefs::GetInt(StopDataCloudLoadKey, 0) == 1 || !CanReadFromCloud(key, forceSync)) {
    onComplete(ReadFromLocal(key));
    return;
  }
  auto deliverLocal = [this, key, onComplete] { onComplete(ReadFromLocal(key)); };
  auto onVersionMismatch = [this, dataType, key,
                            onComplete](const NakamaStorageObject& object) -> std::optional<std::string> {
    std::string error;
    std::optional<std::string> merged = MergeWithLocalData(dataType, object.value, &error);
    // Returns the reason without calling onComplete. ReadFromCloud then takes its error outcome,
    // which delivers the local text; calling onComplete here as well would deliver twice.
    if (!merged) return error;
    WriteToLocal(key, *merged);
    // With this version remembered, the next Write names the copy just merged and is not refused
    // because of it. The merged text itself is not uploaded here.
    UpdateLastSeenVersion(key, object.version);
    onComplete(*merged);
    return std::nullopt;
  };
  ReadFromCloud(key, onVersionMismatch, deliverLocal, deliverLocal);
}

// Ends in one of three outcomes: a version that differs, one that matches, or an error. If the
// store is gone when the answer arrives, none of them runs.
void NakamaStorage::ReadFromCloud(const std::string& key,
                                  std::function<std::optional<std::string>(const NakamaStorageObject&)> onVersionMismatch,
                                  std::function<void()> onNoMismatch, std::function<void()> onError) {
  _lastCloudReadTimestamps[key] = Now();
  NakamaClient* client = _nakama ? _nakama->Client() : nullptr;
  if (!client) {
    NakamaLog::LogError("Failed to read object. " + key + " Reason: no backend client");
    onError();
    return;
  }
  std::weak_ptr<int> alive = _alive;
  NakamaStorageObjectId id{std::string(CollectionName), key, _nakama->UserId()};
  client->ReadStorageObjects({id}, [this, alive, key, onVersionMismatch, onNoMismatch, onError](
                                       NakamaResult<std::vector<NakamaStorageObject>> result) {
    if (alive.expired()) return;
    if (!result.ok()) {
      const NakamaError& error = result.error;
      NakamaLog::LogError("Failed to read object. " + key + " Reason: " + error.message);
      if (error.IsBackendError()) {
        NakamaLog::LogError("error code: " + NakamaError::StatusName(error.grpcCode));
        if (error.grpcCode == 13 || error.grpcCode == 16) _nakama->ReAuthenticate();
      }
      onError();
      return;
    }
    // No object in the cloud is not logged as a failure, but shares the error outcome, so Read
    // delivers the local text.
    if (result.value->empty()) {
      onError();
      return;
    }
    const NakamaStorageObject& object = result.value->front();
    NakamaLog::LogInfo("Received: " + key);
    // An equal version means this cloud copy was already taken in or came from this device, so
    // there is nothing to merge.
    if (!CheckVersionMismatch(key, object.version)) {
      onNoMismatch();
      return;
    }
    NakamaLog::LogWarning("Version Mismatch!: " + key);
    if (std::optional<std::string> failure = onVersionMismatch(object)) {
      NakamaLog::LogError("Failed to read object. " + key + " Reason: " + *failure);
      onError();
    }
  });
}

// The merge handler is needed only when both sides have text. If one is empty the other wins
// unchanged, so a null handler matters only for two real texts.
std::optional<std::string> NakamaStorage::MergeWithLocalData(const RecordType& dataType,
                                                             const std::string& dataToMergeWithLocal,
                                                             std::string* error) {
  Text local = ReadFromLocal(dataType.name);
  bool localEmpty = !local || local->empty();
  if (localEmpty) return dataToMergeWithLocal;  // the cloud text, or empty when both are
  if (dataToMergeWithLocal.empty()) return *local;
  if (!_mergeHandler) {
    *error = "no merge handler";
    return std::nullopt;
  }
  return _mergeHandler->Merge(dataType, *local, dataToMergeWithLocal, error);
}
