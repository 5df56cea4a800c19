#pragma once

#include <string>

namespace engine {

// The system clipboard. The desktop stand-in keeps the text for the run of the process.
class Clipboard {
 public:
  static void SetText(std::string text);
  static const std::string& Text();
  static void Reset();
};

}  // namespace engine
