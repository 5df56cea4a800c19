/*
 * Checks that ProcessStatic values return to their initial ones on a restart and on a bare context
 * reset, while an integer stored through Prefs outlives the restart.
 */
#include "engine/core/ProcessContext.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

namespace {

engine::ProcessStatic<bool> g_started{false};
engine::ProcessStatic<int> g_phase{-1};
engine::ProcessStatic<std::string> g_name{"none"};

class ProcessContextTest : public EngineTest {};

TEST_F(ProcessContextTest, ARestartBringsEveryValueBackWhileThePreferencesStay) {
  EXPECT_FALSE(g_started);
  EXPECT_EQ(g_phase, -1);
  g_started = true;
  g_phase = 2;
  g_name = "Orion";
  engine::Prefs::SetInt("Kept", 7);
  EXPECT_TRUE(g_started);
  EXPECT_EQ(g_phase, 2);
  EXPECT_EQ(g_name->size(), 5u);

  Restart();
  EXPECT_FALSE(g_started);
  EXPECT_EQ(g_phase, -1);
  EXPECT_EQ(g_name.Get(), "none");
  EXPECT_EQ(engine::Prefs::GetInt("Kept"), 7);
  // A value set in the new run holds until the next one.
  g_phase = 1;
  Step(3);
  EXPECT_EQ(g_phase, 1);
  // The reset alone, with no restart around it, is enough to bring g_phase from 1 back to -1.
  engine::ProcessContext::Reset();
  EXPECT_EQ(g_phase, -1);
}

}  // namespace
