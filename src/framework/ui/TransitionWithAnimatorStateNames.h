#pragma once

#include <string_view>

namespace Tessarine::UIFramework {

// The value's text is the name of the animator state played.
enum class TransitionWithAnimatorStateNames { Show = 0, Hide = 1 };

constexpr std::string_view StateNameText(TransitionWithAnimatorStateNames name) {
  return name == TransitionWithAnimatorStateNames::Show ? "Show" : "Hide";
}

}  // namespace Tessarine::UIFramework
