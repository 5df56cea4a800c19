#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The catalogue of downloadable assets: data bundles (text, never code) fetched from a host by
// key, kept in a cache for the run, handed out through handles that say how far a load is.
// Everything answers on the main thread, a frame or more after the call. The host is
// replaceable, so a test can script every answer.
namespace engine {

enum class AssetStatus { Pending, Succeeded, Failed };

struct AssetHandle {
  std::string key;
  AssetStatus status = AssetStatus::Pending;
  float fraction = 0;  // 0..1 of the download
  std::string text;    // the bundle's data once succeeded
  std::string error;   // why it failed
  bool released = false;
  bool IsDone() const { return status != AssetStatus::Pending; }
};
using AssetHandlePtr = std::shared_ptr<AssetHandle>;

// Where bundles come from.
class AssetHost {
 public:
  using Progress = std::function<void(float)>;
  using Done = std::function<void(std::optional<std::string> data, std::string error)>;
  virtual ~AssetHost() = default;
  // Starts fetching `key`; both callbacks run on the main thread, `done` exactly once.
  virtual void Fetch(const std::string& key, Progress progress, Done done) = 0;
  // Bytes a download of `key` would take, nullopt for an unknown key.
  virtual std::optional<int64_t> Size(const std::string& key) = 0;
};

// A host standing in for the bundle server: a folder with "manifest.json"
// ({"bundles": {"<key>": {"file": "...", "sha256": "...", "size": n}}}). A bundle whose size or
// digest differs from its entry, or that is larger than the cap, is refused.
class FolderAssetHost : public AssetHost {
 public:
  static constexpr int64_t kMaxBundleBytes = 1 << 20;
  explicit FolderAssetHost(std::string folder) : folder_(std::move(folder)) {}
  void Fetch(const std::string& key, Progress progress, Done done) override;
  std::optional<int64_t> Size(const std::string& key) override;

 private:
  struct Entry {
    std::string file, sha256;
    int64_t size = 0;
  };
  std::optional<Entry> Find(const std::string& key, std::string* error);
  std::string folder_;
};

class AssetCatalogue {
 public:
  // The host (the cache is cleared); none until set.
  static void SetHost(std::unique_ptr<AssetHost> host);
  static AssetHost* host();
  // Ready a frame later; onReady then runs.
  static void InitializeAsync(std::function<void()> onReady = {});
  static bool IsReady();
  // The bundle of `key`, from the cache or the host; onDone runs once when it ends (also when
  // it is already cached), unless the handle was released before.
  static AssetHandlePtr Load(const std::string& key, std::function<void(const AssetHandle&)> onDone = {});
  // Fetches the bundle into the cache; the handle lets go by itself when the download ends.
  static AssetHandlePtr DownloadDependencies(const std::string& key, std::function<void(const AssetHandle&)> onDone = {});
  static std::optional<int64_t> GetDownloadSize(const std::string& key);
  // The load's answer is dropped (the download may still fill the cache).
  static void Release(const AssetHandlePtr& handle);
  static bool IsCached(const std::string& key);
  static void ClearCache();
  // Back to no host, not ready, an empty cache (every App start).
  static void Reset();
};

}  // namespace engine
