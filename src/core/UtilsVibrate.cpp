/*
 * Reads the stored setting on each call, so a change applies from the next pulse.
 */
#include "core/UtilsVibrate.h"

#include "engine/present/device/Haptics.h"
#include "engine/storage/Prefs.h"

void UtilsVibrate::Vibrate(HapticTypes /*kind*/) {
  if (engine::Prefs::GetInt("VIBRATIONS_ON", 0) != 1) return;
  engine::Haptics::Pulse();
}
