#pragma once

#include <functional>

#include "data/NakamaLog.h"

// What the account layer uses of the menu shell. The entry starts with a stand-in and is
// pointed at the real service by the menu when it comes up.
struct AccountServices {
  // MenuManager.ShowNoInternet: the menu's no-internet notice.
  static inline std::function<void()> ShowNoInternet = [] {
    NakamaLog::LogWarning("No internet connection (no menu to show the notice)");
  };
};
