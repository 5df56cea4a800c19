/*
 * Counts haptic pulses around UtilsVibrate::Vibrate: a VIBRATIONS_ON preference of 1 gives one
 * pulse per call whichever kind is passed, and a missing entry, 0 or 2 gives none.
 */
#include "core/UtilsVibrate.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/present/device/Haptics.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class UtilsVibrateTest : public EngineTest {};

TEST_F(UtilsVibrateTest, OnePulsePerCallOnlyWhenVibrationsAreOnWhateverTheKind) {
  const std::vector<HapticTypes> kinds = {
      HapticTypes::Selection,   HapticTypes::Success,      HapticTypes::Warning,     HapticTypes::Failure,
      HapticTypes::LightImpact, HapticTypes::MediumImpact, HapticTypes::HeavyImpact, HapticTypes::RigidImpact,
      HapticTypes::SoftImpact,  HapticTypes::None,
  };
  struct Case {
    std::optional<int> setting;  // nullopt: no entry
    int pulsesPerCall;
  };
  // The 2 shows that the setting must equal 1; a plain non-zero test would pulse here.
  for (const Case& c : std::vector<Case>{{std::nullopt, 0}, {0, 0}, {1, 1}, {2, 0}}) {
    SCOPED_TRACE(c.setting.value_or(-1));
    Prefs::DeleteAll();
    if (c.setting) Prefs::SetInt("VIBRATIONS_ON", *c.setting);
    // Taken as a difference, so pulses of earlier cases don't matter: setting 1 must add 1 * 10
    // for the ten kinds.
    int before = Haptics::PulseCount();
    for (HapticTypes kind : kinds) UtilsVibrate::Vibrate(kind);
    EXPECT_EQ(Haptics::PulseCount() - before, c.pulsesPerCall * static_cast<int>(kinds.size()));
    EXPECT_EQ(Prefs::HasKey("VIBRATIONS_ON"), c.setting.has_value()) << "reading writes nothing";
  }
}

}  // namespace
