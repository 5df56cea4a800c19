#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

// An engine for the event stores, with the built-in configuration, and the two ways a run ends:
// a restart (the game quits and starts again) and a kill after the store's entries reached the
// disk, which loses whatever was written after.
class StoreFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
  }
  void TearDown() override {
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }

  // Saves, runs `lost` (writes the kill comes before), then starts again on the disk as saved.
  void KillAfterSave(const std::function<void()>& lost) {
    ASSERT_TRUE(engine::Prefs::Save());
    TempDir disk;
    std::filesystem::copy(dataDir().path(), disk.path(), std::filesystem::copy_options::recursive);
    lost();
    RestartWith([&](const std::string& folder) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
      std::filesystem::copy(disk.path(), folder, std::filesystem::copy_options::recursive);
    });
  }
};
