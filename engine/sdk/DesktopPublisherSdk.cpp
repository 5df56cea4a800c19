/*
 * Stands in for a publisher service using local files and immediate answers. Initialize reads the
 * product table and the remote configuration once; Purchase and LocalizedPrice trigger that load
 * themselves if it has not happened yet. The tracking methods all go through Append, which writes
 * one JSON line per event and sets the file aside when it would grow too large. Advert, restore
 * and purchase callbacks run inside the call that asked for them, so callers must be ready for the
 * answer before the method returns.
 */
#include "engine/sdk/DesktopPublisherSdk.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/util/Guid.h"

namespace {
constexpr engine::LogTag kLogTag{"SDK"};
}  // namespace

namespace engine {
namespace {
// Parses without exceptions: bad text yields a discarded value, and that or a root that is not an
// object, such as [1], gives nullopt.
std::optional<SdkJson> ParseObject(const std::string& text) {
  SdkJson json = SdkJson::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

// A missing member and one of another type both read as empty, so a price written as the number 5
// gives no price text.
std::string TextMember(const SdkJson& json, const char* name) {
  auto it = json.find(name);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void DesktopPublisherSdk::Initialize(InitCallback onFinished) {
  if (!loaded_) {
    LoadProducts();
    LoadRemoteConfig();
    // Set even when a file was missing or malformed, so later calls do not read or log again.
    loaded_ = true;
  }
  if (onFinished) onFinished(SdkInitResult{true, true, false});
}

void DesktopPublisherSdk::LoadProducts() {
  std::optional<std::string> text = Assets::ReadText(options_.productTable);
  if (!text) {
    Log::Warning(kLogTag, "no product table " + options_.productTable + "; the store sells nothing");
    return;
  }
  std::optional<SdkJson> json = ParseObject(*text);
  if (!json || !json->contains("products") || !(*json)["products"].is_array()) {
    Log::Error(kLogTag, "product table " + options_.productTable + " is malformed; the store sells nothing");
    return;
  }
  for (const SdkJson& entry : (*json)["products"]) {
    if (!entry.is_object() || TextMember(entry, "productId").empty()) {
      Log::Warning(kLogTag, "a product without an id in " + options_.productTable + " is skipped");
      continue;
    }
    StoreProduct product;
    product.productId = TextMember(entry, "productId");
    product.productName = TextMember(entry, "productName");
    product.productType = TextMember(entry, "productType");
    product.localizedPrice = TextMember(entry, "price");
    product.deviceLocale = "desktop";
    // Keyed by id: when the table lists an id twice, the later entry wins.
    products_[product.productId] = product;
  }
}

void DesktopPublisherSdk::LoadRemoteConfig() {
  std::optional<std::string> text = DataFolder::ReadAllText(options_.remoteConfigFile);
  if (!text) {
    Log::Info(kLogTag, "no remote configuration file " + options_.remoteConfigFile + "; built-in defaults");
    return;
  }
  std::optional<SdkJson> json = ParseObject(*text);
  if (!json) {
    Log::Error(kLogTag, "remote configuration file " + options_.remoteConfigFile +
               " is not a JSON object; built-in defaults");
    return;
  }
  remoteConfig_ = std::move(*json);
}

// Does not load on demand, so until Initialize has run every class name gives nullopt. The result
// is the member's JSON text, for the caller to parse.
std::optional<std::string> DesktopPublisherSdk::RemoteConfig(const std::string& className) {
  auto it = remoteConfig_.find(className);
  if (it == remoteConfig_.end()) return std::nullopt;
  if (!it->is_object()) {
    Log::Warning(kLogTag, "remote configuration of " + className + " is not an object; ignored");
    return std::nullopt;
  }
  return it->dump();
}

void DesktopPublisherSdk::Append(const std::string& event, SdkJson data) {
  // Tested on each event, while the flag limits the log to one line; events start being written if
  // a folder appears later.
  if (DataFolder::Root().empty()) {
    if (!warnedNoFolder_) Log::Info(kLogTag, "no data folder; analytics are not written");
    warnedNoFolder_ = true;
    return;
  }
  SdkJson line = {{"time", DeviceClock::UtcNow().ToString()}, {"event", event}, {"data", std::move(data)}};
  // Indent -1 keeps the record on a single line, which the one-record-per-line format relies on.
  // The replace handler swaps invalid UTF-8 for a substitute character where dump would otherwise
  // throw.
  std::string text = line.dump(-1, ' ', false, SdkJson::error_handler_t::replace) + "\n";
  const std::string& file = options_.analyticsFile;
  // Measured once, so that lines left by earlier runs count towards the limit; a file that does
  // not exist yet counts as 0.
  if (analyticsBytes_ < 0) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(std::filesystem::path(DataFolder::Root()) / file, ec);
    analyticsBytes_ = ec ? 0 : static_cast<int64_t>(size);
  }
  // The check comes before the write. With a limit of 1048576, a file of 1048500 bytes and a line
  // of 100 would reach 1048600, so the file is moved first. The second condition lets a line
  // longer than the whole limit go into an empty file instead of moving nothing aside.
  if (analyticsBytes_ + static_cast<int64_t>(text.size()) > static_cast<int64_t>(options_.analyticsKeptBytes) &&
      analyticsBytes_ > 0) {
    // Counted from zero either way: a file that cannot be set aside is tried again a size later.
    if (!DataFolder::Move(file, file + ".1") && !DataFolder::IsUnwritable()) {
      Log::Warning(kLogTag, "cannot set " + file + " aside as " + file + ".1; it goes on growing");
    }
    analyticsBytes_ = 0;
  }
  if (!DataFolder::AppendText(file, text)) {
    if (!DataFolder::IsUnwritable()) Log::Warning(kLogTag, "cannot append to " + file);
    return;
  }
  // Counted only after a successful append, so failed writes do not bring the next move closer.
  analyticsBytes_ += static_cast<int64_t>(text.size());
}

void DesktopPublisherSdk::TrackGameStarted(const SdkJson& record) { Append("game_started", record); }
void DesktopPublisherSdk::TrackGameFinished(const SdkJson& record) { Append("game_finished", record); }
void DesktopPublisherSdk::TrackItemTransaction(const SdkJson& record) { Append("item_transaction", record); }

void DesktopPublisherSdk::TrackCustomEvent(const std::string& name, const SdkJson& properties, const std::string& type,
                                           const std::vector<int>& providers, const SdkJson& contextProperties) {
  Append("custom_event", {{"name", name},
                          {"properties", properties},
                          {"type", type},
                          {"providers", providers},
                          {"contextProperties", contextProperties}});
}

void DesktopPublisherSdk::TrackFunnelStep(const std::string& funnel, const std::string& step, int position,
                                          const SdkJson& context) {
  Append("funnel_step", {{"funnel_name", funnel}, {"step_name", step}, {"step_position", position}, {"context", context}});
}

void DesktopPublisherSdk::ShowBanner(std::function<void()> onDisplayed) {
  if (onDisplayed) onDisplayed();
}

void DesktopPublisherSdk::ShowInterstitial(std::function<void()> onComplete, bool, const std::string&) {
  if (onComplete) onComplete();
}

void DesktopPublisherSdk::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string&) {
  // Reports the video as watched, so the caller grants its reward at once.
  if (onComplete) onComplete(true);
}

void DesktopPublisherSdk::ShowPrivacySettings(std::function<void()> onClosed) {
  if (onClosed) onClosed();
}

void DesktopPublisherSdk::Purchase(const std::string& productId) {
  if (!loaded_) Initialize(nullptr);
  if (!listener_) {
    Log::Warning(kLogTag, "purchase of " + productId + " without a purchase listener");
    return;
  }
  auto found = products_.find(productId);
  // An id outside the table still gets an answer: a failure carrying a product with just that id,
  // marked unavailable.
  if (found == products_.end()) {
    StoreProduct unknown;
    unknown.productId = productId;
    unknown.isAvailable = false;
    listener_->OnPurchaseFailure(PurchaseFailure::ProductUnavailable, unknown);
    return;
  }
  // A copy, so the transaction id set below does not end up in the table's entry.
  StoreProduct product = found->second;
  if (run_.empty()) {
    const std::string guid = Guid::NewGuid();  // 12 random hex digits: "xxxxxxxx-xxxx-..."
    run_ = guid.substr(0, 8) + guid.substr(9, 4);
  }
  // The counter is raised before use, so a run's first id looks like "desktop-0a1b2c3d4e5f-1" and
  // its second ends in -2.
  product.transactionId = "desktop-" + run_ + "-" + std::to_string(++transactions_);
  listener_->OnPurchaseComplete(product, PurchaseReceipt{"Valid", product.transactionId, false, std::nullopt});
}

void DesktopPublisherSdk::RestorePurchases(std::function<void(bool)> onDone) {
  // Desktop purchases leave no receipts behind, so there is nothing to restore.
  if (onDone) onDone(true);
}

// Empty both for an unknown product and for one whose table entry has no price text.
std::string DesktopPublisherSdk::LocalizedPrice(const std::string& productId) {
  if (!loaded_) Initialize(nullptr);
  auto found = products_.find(productId);
  return found == products_.end() ? std::string() : found->second.localizedPrice;
}

// Kept in Prefs and not in a member; reads 0 before the first store.
int DesktopPublisherSdk::StoredGameCount() { return Prefs::GetInt(kGameCountKey, 0); }

void DesktopPublisherSdk::SetStoredGameCount(int count) { Prefs::SetInt(kGameCountKey, count); }

}  // namespace engine
