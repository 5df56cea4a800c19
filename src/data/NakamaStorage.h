#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/NakamaTypes.h"
#include "data/RecordTypes.h"

class NakamaServer;

// Reconciles the local and the cloud text of a record (the save manager implements it).
class INakamaStorageMergeHandler {
 public:
  virtual ~INakamaStorageMergeHandler() = default;
  // dataA is the local text, dataB the cloud text; nullopt (with the reason in `error`) when
  // the merge cannot be done.
  virtual std::optional<std::string> Merge(const Game::Scripts::Data::RecordType& dataType, const std::string& dataA,
                                           const std::string& dataB, std::string* error) = 0;
};

// The encoding of the local files.
class INakamaStorageEncryptionHandler {
 public:
  virtual ~INakamaStorageEncryptionHandler() = default;
  virtual std::string Decrypt(std::string_view data) = 0;
  virtual std::string Encrypt(std::string_view data) = 0;
  // Decrypt without a log line; nullopt when the data does not decode.
  virtual std::optional<std::string> TryDecrypt(std::string_view data) {
    std::string text = Decrypt(data);
    if (text.empty() && !data.empty()) return std::nullopt;
    return text;
  }
};

// Standard Base64 of the UTF-8 text: an encoding, not a cipher. Text that is not Base64
// decodes to the empty text with an error line.
class NakamaStorageBase64EncryptionHandler final : public INakamaStorageEncryptionHandler {
 public:
  std::string Decrypt(std::string_view data) override;
  std::string Encrypt(std::string_view data) override;
  std::optional<std::string> TryDecrypt(std::string_view data) override;
};

// Keeps one text per record key in a local file (always written) and in a cloud storage object
// (written and read only while online and signed in, at most once per key every 15 s in each
// direction).
class NakamaStorage {
 public:
  using Text = std::optional<std::string>;

  static constexpr std::string_view CollectionName = "PlayerData";
  static constexpr std::string_view LocalDataFolderPrefix = "NakamaLocal_";
  static constexpr std::string_view LastSeenDataVersionsPrefix = "NakamaLastSeenCloudVersions_";
  static constexpr std::string_view StopDataCloudLoadKey = "StopDataCloudLoad";
  static constexpr double WriteToCloudCooldownInSeconds = 15.0;
  static constexpr double ReadFromCloudCooldownInSeconds = 15.0;

  NakamaStorage();
  ~NakamaStorage();
  NakamaStorage(const NakamaStorage&) = delete;
  NakamaStorage& operator=(const NakamaStorage&) = delete;

  // nakama may be null: then the store is local only and names its folder from the stored
  // device id. A missing encoding handler becomes the Base64 one.
  void Init(NakamaServer* nakama, INakamaStorageMergeHandler* mergeHandler,
            std::unique_ptr<INakamaStorageEncryptionHandler> encryptionHandler = nullptr);

  void Write(const Game::Scripts::Data::RecordType& dataType, const std::string& dataToWrite,
             std::function<void()> onComplete, bool forceSync = false);
  // Delivers the record's text exactly once: during the call from the local file, or later
  // after a cloud round trip. Missing (nullopt) when there is no local file.
  void Read(const Game::Scripts::Data::RecordType& dataType, std::function<void(Text)> onComplete,
            bool forceSync = false);
  bool IsOnline() const;
  // The record now follows another account's cloud copy: the local file takes `text` and the
  // last seen cloud version becomes `version` (empty: the account has no copy yet).
  void AdoptCloudCopy(const Game::Scripts::Data::RecordType& dataType, const std::string& text,
                      std::string_view version);
  // Forgets every last seen cloud version (the account they belonged to is gone).
  void ForgetCloudVersions();
  // The device id that names the local folder.
  std::string DeviceId() const;

  // Paths relative to the data folder.
  std::string GetFolderPath() const;
  std::string GetFilePath(std::string_view key) const;
  std::string GetLastSeenVersion(std::string_view key) const;
  // Copies a damaged local file to "<key>.data.corrupt" beside it, so a record replaced by
  // defaults is never lost for good.
  void KeepCorruptFileAside(std::string_view key);
  // Finishes or drops the saves a crash interrupted in the local folder: a complete temporary
  // file (one that decodes to a record) replaces its target, a partial one is deleted.
  // `isComplete` tells a whole record text from a cut one. Run once at start, before any read.
  void RecoverInterruptedWrites(const std::function<bool(std::string_view key, const std::string& text)>& isComplete);

 private:
  // False (logged) when the file could not be written.
  bool WriteToLocal(std::string_view key, std::string_view data);
  // The local folder, set up for use: a file in its place is moved aside (logged). False when
  // it is not there (and `create` is false) or cannot be made.
  bool PrepareFolder(bool create);
  // Renames a damaged item so it is kept; the new relative path, empty on failure.
  static std::string MoveAside(const std::string& path);
  Text ReadFromLocal(std::string_view key);
  bool CanWriteToCloud(std::string_view key, bool force) const;
  bool CanReadFromCloud(std::string_view key, bool force) const;
  bool CanUseCloud(const std::map<std::string, int64_t, std::less<>>& times, std::string_view key, bool force) const;
  void WriteToCloud(const std::string& key, const std::string& data, std::function<void()> onVersionMismatch,
                    std::function<void()> onComplete);
  // onVersionMismatch returns the reason when it fails, which then takes the error outcome.
  void ReadFromCloud(const std::string& key,
                     std::function<std::optional<std::string>(const NakamaStorageObject&)> onVersionMismatch,
                     std::function<void()> onNoMismatch, std::function<void()> onError);
  // nullopt when the merge handler refuses; `error` says why.
  std::optional<std::string> MergeWithLocalData(const Game::Scripts::Data::RecordType& dataType,
                                                const std::string& dataToMergeWithLocal, std::string* error);
  bool CheckVersionMismatch(std::string_view key, std::string_view versionFromCloud) const;
  void UpdateLastSeenVersion(std::string_view key, std::string_view version);
  static int64_t Now();

  NakamaServer* _nakama = nullptr;
  INakamaStorageMergeHandler* _mergeHandler = nullptr;
  std::unique_ptr<INakamaStorageEncryptionHandler> _encryptionHandler;
  std::map<std::string, int64_t, std::less<>> _lastCloudWriteTimestamps;
  std::map<std::string, int64_t, std::less<>> _lastCloudReadTimestamps;
  std::string _offlineDeviceId;  // used when there is no session
  // Answers that arrive after the store is gone are dropped.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
