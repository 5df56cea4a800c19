/*
 * Holds one process-wide URL and one event; SetLaunchURL changes the URL silently, while Activate
 * also notifies listeners.
 */
#include "engine/present/device/DeepLinks.h"

namespace engine {
namespace {
struct State {
  std::string url;
  Event<std::string> activated;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

const std::string& DeepLinks::absoluteURL() { return S().url; }
void DeepLinks::SetLaunchURL(std::string url) { S().url = std::move(url); }
void DeepLinks::Activate(const std::string& url) {
  // Stored first, so a listener that reads absoluteURL gets the new link.
  S().url = url;
  S().activated.Invoke(url);
}
Event<std::string>& DeepLinks::activated() { return S().activated; }
void DeepLinks::Reset() {
  S().url.clear();
  S().activated.RemoveAllListeners();
}

}  // namespace engine
