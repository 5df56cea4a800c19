#pragma once

namespace Tessarine::UIFramework {

// What a screen is handed when it opens: an object of a class derived from this marker.
class IScreenProperties {
 public:
  virtual ~IScreenProperties() = default;
};

}  // namespace Tessarine::UIFramework
