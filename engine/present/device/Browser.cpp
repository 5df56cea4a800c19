#include "engine/present/device/Browser.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<std::string>& Urls() {
  static std::vector<std::string> urls;
  return urls;
}
}  // namespace

void Browser::OpenURL(const std::string& url) {
  Log::Info("[Browser] open " + url);
  Urls().push_back(url);
}
const std::vector<std::string>& Browser::Opened() { return Urls(); }
void Browser::Reset() { Urls().clear(); }

}  // namespace engine
