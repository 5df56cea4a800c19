/*
 * Serves bundles from a cache that lasts for the run, or from the host, and shares one fetch among
 * the callers that wait for the same key. Load either schedules an answer from the cache or adds
 * its handle to the waiting list; the host's answer passes through Answer, which fills the cache,
 * updates the handles and runs their callbacks. FolderAssetHost checks a bundle against its
 * manifest entry before giving it out. All of it works on one State, which Reset empties.
 */
#include "engine/present/AssetCatalogue.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StartupHooks.h"
#include "engine/util/Json.h"
#include "engine/util/Sha256.h"

namespace engine {

namespace {

struct State {
  std::unique_ptr<AssetHost> host;
  bool ready = false;
  std::map<std::string, std::string> cache;
  // Loads waiting for a key's answer.
  std::map<std::string, std::vector<std::pair<AssetHandlePtr, std::function<void(const AssetHandle&)>>>> waiting;
};

// A function-local static exists from its first use, so the order in which other statics are
// initialised does not matter.
State& S() {
  static State state;
  return state;
}

// The variable is there for its initialiser, which registers Reset as a startup hook.
[[maybe_unused]] const int kStartupHook = StartupHooks::Add(&AssetCatalogue::Reset);

void Finish(const AssetHandlePtr& handle, const std::function<void(const AssetHandle&)>& onDone) {
  // The released flag is read at the moment of delivery, so a Release made after the load was
  // started still silences the callback.
  if (!handle->released && onDone) onDone(*handle);
}

void Answer(const std::string& key, std::optional<std::string> data, const std::string& error) {
  State& s = S();
  if (data) s.cache[key] = *data;
  // The list is taken out before any callback runs. An onDone that loads the same key again
  // therefore finds the cache filled, or after a failure starts a new fetch, and does not alter
  // the list being walked.
  auto waiting = std::move(s.waiting[key]);
  s.waiting.erase(key);
  for (auto& [handle, onDone] : waiting) {
    handle->fraction = data ? 1 : handle->fraction;
    handle->status = data ? AssetStatus::Succeeded : AssetStatus::Failed;
    if (data) handle->text = *data;
    handle->error = error;
    Finish(handle, onDone);
  }
}

}  // namespace

void FolderAssetHost::Fetch(const std::string& key, Progress progress, Done done) {
  std::string error;
  std::optional<Entry> entry = Find(key, &error);
  std::optional<std::string> data;
  if (entry) {
    std::ifstream in(std::filesystem::path(folder_) / entry->file, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string bytes = read.str();
    // A file that could not be opened shows up here, since the stream is then already in a failed
    // state.
    if (!in) {
      error = "bundle file " + entry->file + " unreadable";
    } else if (static_cast<int64_t>(bytes.size()) != entry->size) {
      error = "bundle " + key + " is " + std::to_string(bytes.size()) + " bytes, its manifest says " +
              std::to_string(entry->size);
    } else if (Sha256::Hex(bytes) != entry->sha256) {
      error = "bundle " + key + " does not match its manifest digest";
    } else {
      data = bytes;
    }
  }
  // Answered later, as a download would be.
  Scheduler::After(0, [progress] { if (progress) progress(0.5f); });
  Scheduler::After(0, [done, data, error] { done(data, error); });
}

std::optional<FolderAssetHost::Entry> FolderAssetHost::Find(const std::string& key, std::string* error) {
  std::ifstream in(std::filesystem::path(folder_) / "manifest.json");
  std::ostringstream read;
  read << in.rdbuf();
  std::optional<nlohmann::json> manifest = Json::Parse(read.str());
  if (!manifest || !manifest->is_object() || !manifest->contains("bundles")) {
    *error = "no readable manifest in " + folder_;
    return std::nullopt;
  }
  const nlohmann::json& bundles = (*manifest)["bundles"];
  if (!bundles.is_object() || !bundles.contains(key) || !bundles[key].is_object()) {
    *error = "no bundle " + key + " in the manifest";
    return std::nullopt;
  }
  const nlohmann::json& e = bundles[key];
  Entry entry;
  // Missing fields fall back to values that the check below refuses: an empty name, an empty
  // digest and a size of -1.
  entry.file = e.value("file", std::string());
  entry.sha256 = e.value("sha256", std::string());
  entry.size = e.value("size", int64_t{-1});
  // The name must be a bare file name: "a.txt" passes, while "sub/a.txt", ".." and an empty name
  // are refused.
  const bool plainName = !entry.file.empty() && entry.file.find('/') == std::string::npos &&
                         entry.file.find('\\') == std::string::npos && entry.file != "..";
  if (!plainName || entry.sha256.size() != 64 || entry.size < 0) {
    *error = "bundle " + key + " has a broken manifest entry";
    return std::nullopt;
  }
  // The cap is inclusive: 1048576 bytes are accepted and 1048577 are not.
  if (entry.size > kMaxBundleBytes) {
    *error = "bundle " + key + " is over the size cap";
    return std::nullopt;
  }
  return entry;
}

std::optional<int64_t> FolderAssetHost::Size(const std::string& key) {
  std::string error;
  std::optional<Entry> entry = Find(key, &error);
  // The reason is dropped here, so an unknown key, a broken entry and an oversized bundle all give
  // nullopt.
  if (!entry) return std::nullopt;
  return entry->size;
}

void AssetCatalogue::SetHost(std::unique_ptr<AssetHost> host) {
  S().host = std::move(host);
  S().cache.clear();
}

AssetHost* AssetCatalogue::host() { return S().host.get(); }

void AssetCatalogue::InitializeAsync(std::function<void()> onReady) {
  Scheduler::After(0, [onReady] {
    // Set before onReady runs, so the callback already sees IsReady as true. Load does not look at
    // this flag.
    S().ready = true;
    if (onReady) onReady();
  });
}

bool AssetCatalogue::IsReady() { return S().ready; }

AssetHandlePtr AssetCatalogue::Load(const std::string& key, std::function<void(const AssetHandle&)> onDone) {
  auto handle = std::make_shared<AssetHandle>();
  handle->key = key;
  State& s = S();
  if (auto cached = s.cache.find(key); cached != s.cache.end()) {
    handle->status = AssetStatus::Succeeded;
    handle->fraction = 1;
    handle->text = cached->second;
    // The handle is already done when it is returned, but the callback still comes later, so
    // callers see the same order for cached and fetched bundles.
    Scheduler::After(0, [handle, onDone] { Finish(handle, onDone); });
    return handle;
  }
  if (!s.host) {
    handle->status = AssetStatus::Failed;
    handle->error = "no asset host";
    Log::Warning("[Assets] " + key + ": no asset host");
    Scheduler::After(0, [handle, onDone] { Finish(handle, onDone); });
    return handle;
  }
  // An empty list means that no fetch is under way for the key. If two callers load it before the
  // answer comes, the first starts the fetch and the second just joins the list.
  const bool first = s.waiting[key].empty();
  s.waiting[key].emplace_back(handle, std::move(onDone));
  if (!first) return handle;
  s.host->Fetch(
      key,
      [key](float fraction) {
        // Looked up with find, because operator[] would leave an empty entry behind for a key that
        // nobody waits for any more.
        auto it = S().waiting.find(key);
        if (it == S().waiting.end()) return;
        for (auto& entry : it->second) entry.first->fraction = fraction;
      },
      [key](std::optional<std::string> data, std::string error) {
        if (!data) Log::Warning("[Assets] " + key + " not loaded: " + error);
        Answer(key, std::move(data), error);
      });
  return handle;
}

AssetHandlePtr AssetCatalogue::DownloadDependencies(const std::string& key, std::function<void(const AssetHandle&)> onDone) {
  return Load(key, std::move(onDone));
}

std::optional<int64_t> AssetCatalogue::GetDownloadSize(const std::string& key) {
  // A cached bundle needs no download, so its size is 0 even when no host is set.
  if (S().cache.contains(key)) return 0;
  return S().host ? S().host->Size(key) : std::nullopt;
}

void AssetCatalogue::Release(const AssetHandlePtr& handle) {
  if (handle) handle->released = true;
}

bool AssetCatalogue::IsCached(const std::string& key) { return S().cache.contains(key); }

void AssetCatalogue::ClearCache() {
  const size_t count = S().cache.size();
  // Handles given out earlier keep their own copy of the text.
  S().cache.clear();
  Log::Info("[Assets] cache cleared (" + std::to_string(count) + " bundles)");
}

void AssetCatalogue::Reset() {
  State& s = S();
  s.host.reset();
  s.ready = false;
  s.cache.clear();
  s.waiting.clear();
}

}  // namespace engine
