#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

// A fresh engine on the virtual clock for every test, with its own temporary data folder.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::Clear();
    app_ = std::make_unique<engine::App>(engine::AppOptions{.virtualTime = true, .fps = 60, .dataFolder = dir_.str()});
  }
  void TearDown() override { app_.reset(); }

  engine::App& app() { return *app_; }
  void Step(int frames = 1) { app_->StepFrames(frames); }
  void StepSeconds(double seconds) { app_->StepSeconds(seconds); }
  const TempDir& dataDir() const { return dir_; }
  // Ends the running App and starts a new one on the same data folder (a restart of the game).
  void Restart() {
    RestartWith({});
  }
  // The same, with the data folder changed in between (prepare gets its path).
  void RestartWith(const std::function<void(const std::string& dataFolder)>& prepare) {
    app_.reset();
    if (prepare) prepare(dir_.str());
    app_ = std::make_unique<engine::App>(engine::AppOptions{.virtualTime = true, .fps = 60, .dataFolder = dir_.str()});
  }

 private:
  TempDir dir_;
  std::unique_ptr<engine::App> app_;
};
