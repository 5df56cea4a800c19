#pragma once

#include <filesystem>
#include <memory>

#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "support/EngineTest.h"

// A fresh run with the built-in configuration and the device clock at a Saturday noon.
class EventStoreTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
    engine::DeviceClock::SetLocalNow(kStart);
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }
  // The device clock set to minutes after kStart (negative: before it).
  static void At(double minutes) { engine::DeviceClock::SetLocalNow(kStart.AddMinutes(minutes)); }

  // The data folder as the disk holds it now (what the preference store has saved).
  std::unique_ptr<TempDir> SavedDisk() const {
    engine::Prefs::Save();
    auto disk = std::make_unique<TempDir>();
    std::filesystem::remove_all(disk->path());
    std::filesystem::copy(dataDir().path(), disk->path(), std::filesystem::copy_options::recursive);
    return disk;
  }
  // A kill: what was not saved by the time of the disk is lost; a new run starts on it.
  void KillAndRestartFrom(const TempDir& disk) {
    RestartWith([&](const std::string& folder) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk.path(), folder, std::filesystem::copy_options::recursive);
    });
    engine::DeviceClock::SetLocalNow(kStart);
  }

  static inline const engine::DateTime kStart{2026, 1, 10, 12, 0, 0, 0, engine::DateTimeKind::Local};
};
