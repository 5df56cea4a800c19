#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens web addresses in the device's browser. The desktop stand-in records them (and logs
// each one) instead of starting a browser.
class Browser {
 public:
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& Opened();
  static void Reset();
};

}  // namespace engine
