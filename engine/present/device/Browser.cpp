/*
 * Logs each URL and appends it to one process-wide list, which Opened exposes and Reset empties.
 */
#include "engine/present/device/Browser.h"

#include "engine/core/Log.h"

namespace {
constexpr engine::LogTag kLogTag{"Browser"};
}  // namespace

namespace engine {
namespace {
std::vector<std::string>& Urls() {
  static std::vector<std::string> urls;
  return urls;
}
}  // namespace

void Browser::OpenURL(const std::string& url) {
  Log::Info(kLogTag, "open " + url);
  Urls().push_back(url);
}
// This is the live list, not a snapshot.
const std::vector<std::string>& Browser::Opened() { return Urls(); }
void Browser::Reset() { Urls().clear(); }

}  // namespace engine
