#pragma once

#include <memory>

#include "engine/core/App.h"
#include "engine/time/DateTime.h"
#include "support/TempDir.h"

// The real menu for a contest's benchmark: quiet logs, the built-in configurations, offline, a
// fresh data folder and the device clock at a local date. Set the contest's configuration, then
// Open; the logs speak again when it goes.
class ContestMenu {
 public:
  explicit ContestMenu(engine::DateTime now);
  ~ContestMenu();
  ContestMenu(const ContestMenu&) = delete;
  ContestMenu& operator=(const ContestMenu&) = delete;

  // Loads the game up to its menu, faded in and showing the manager; false when it never does.
  template <class Manager>
  bool Open() {
    return OpenUntil([] { return Manager::Instance() != nullptr; });
  }

 private:
  bool OpenUntil(bool (*managerBuilt)());

  TempDir dir_;
  std::unique_ptr<engine::App> app_;
};
