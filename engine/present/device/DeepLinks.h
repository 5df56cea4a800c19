#pragma once

#include <string>

#include "engine/present/Event.h"

namespace engine {

// The addresses the application is opened with: the launch address (empty when it was started
// normally; it stays the same for the whole run) and an event for links that arrive while it runs.
class DeepLinks {
 public:
  static const std::string& absoluteURL();
  static void SetLaunchURL(std::string url);
  // A link arrives: the launch address becomes it, then the listeners hear it.
  static void Activate(const std::string& url);
  static Event<std::string>& activated();
  static void Reset();
};

}  // namespace engine
