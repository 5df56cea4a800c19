#pragma once

#include <string>

// The strip along the top of the window that says the game keeps nothing: shown over every scene
// for the whole run when the data folder cannot be written.
class DataFolderNotice {
 public:
  static constexpr const char* kText = "NOTHING IS SAVED: the data folder cannot be written";
  static void Show();
};
