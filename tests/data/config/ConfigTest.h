#pragma once

#include <gtest/gtest.h>

#include "data/ABTestManager.h"
#include "engine/core/Log.h"

// The global configuration objects are shared by every test in the process: each test starts
// from and leaves behind the built-in defaults.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::Clear();
    ABTestManager::ResetConfigs();
  }
  void TearDown() override { ABTestManager::ResetConfigs(); }
};
