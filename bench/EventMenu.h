#pragma once

#include <memory>

#include "engine/core/App.h"
#include "engine/time/DateTime.h"
#include "support/TempDir.h"

// The real menu for an event's benchmark: quiet logs, the built-in configurations, offline, a
// fresh data folder and the device clock at a local date. Set the event's configuration, then
// Open; the logs speak again when it goes.
class EventMenu {
 public:
  explicit EventMenu(engine::DateTime now);
  ~EventMenu();
  EventMenu(const EventMenu&) = delete;
  EventMenu& operator=(const EventMenu&) = delete;

  // Loads the game up to its menu, faded in and showing the manager; false when it never does.
  template <class Manager>
  bool Open() {
    return OpenUntil([] { return Manager::Instance() != nullptr; });
  }
  // Loads the game up to its menu, then saves `level` as the player's and loads the menu again
  // for a second of play: the events a level gates start on that second showing.
  bool OpenAtLevel(int level);

  engine::App& app() { return *app_; }

 private:
  bool OpenUntil(bool (*managerBuilt)());

  TempDir dir_;
  std::unique_ptr<engine::App> app_;
};
