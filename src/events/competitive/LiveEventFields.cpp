/*
 * Reads and writes an event's flags, numbers and dates as preference entries, with flags passing
 * through the integer methods and dates through text. The class keeps no copy of its own.
 */
#include "events/competitive/LiveEventFields.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/PrefDate.h"

bool LiveEventFields::ReadFlag(const std::string& key, bool defaultValue) {
  return ReadInt(key, defaultValue ? 1 : 0) == 1;
}

void LiveEventFields::WriteFlag(const std::string& key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

int LiveEventFields::ReadInt(const std::string& key, int defaultValue) {
  if (!engine::Prefs::HasKey(key)) {
    engine::Prefs::SetInt(key, defaultValue);
    return defaultValue;
  }
  return engine::Prefs::GetInt(key, defaultValue);
}

void LiveEventFields::WriteInt(const std::string& key, int value) { engine::Prefs::SetInt(key, value); }

engine::DateTime LiveEventFields::ReadDate(const std::string& key) {
  if (!engine::Prefs::HasKey(key)) {
    WriteDate(key, engine::DateTime::MinValue);
    return engine::DateTime::MinValue;
  }
  const std::string text = engine::Prefs::GetString(key);
  if (auto date = engine::PrefDate::FromText(text)) return *date;
  // The bad entry is not replaced, so this warning returns at each read until a date is written.
  engine::Log::Warning("[LiveEvent] " + key + " holds no date (\"" + text + "\"); the minimum date is used");
  return engine::DateTime::MinValue;
}

void LiveEventFields::WriteDate(const std::string& key, engine::DateTime date) {
  engine::Prefs::SetString(key, engine::PrefDate::ToText(date));
}

// Peeks with GetInt rather than ReadInt, so a missing entry is not created. A taken amount lives
// on only in the return value: with 5 pending, the first call returns 5 and the next 0, so the
// caller must credit it.
int LiveEventFields::TakePending(const std::string& key, bool contestRunning) {
  const int pending = engine::Prefs::GetInt(key, 0);
  if (pending <= 0 || !contestRunning) return 0;
  engine::Prefs::SetInt(key, 0);
  return pending;
}
