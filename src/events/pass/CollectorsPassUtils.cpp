#include "events/pass/CollectorsPassUtils.h"

#include "data/ABTestManager.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"

int CollectorsPassUtils::GetMaximumLives() {
  return ABTestManager::CollectorsPassConfig.CollectorsPass && IsCollectorsPassActive() ? kMaximumLivesWithPass
                                                                                        : kMaximumLives;
}

bool CollectorsPassUtils::IsCollectorsPassActive() {
  engine::DateTime now = engine::DeviceClock::Now();
  PassDates window = GetCurrentPassDates();
  return now >= window.start && now < window.end;
}

CollectorsPassUtils::PassDates CollectorsPassUtils::GetCurrentPassDates() {
  engine::DateTime now = engine::DeviceClock::Now();
  int lastDay = engine::DateTime::DaysInMonth(now.Year(), now.Month());
  return {engine::DateTime(now.Year(), now.Month(), 1, 12, 0, 0, 0, engine::DateTimeKind::Local),
          engine::DateTime(now.Year(), now.Month(), lastDay, 12, 0, 0, 0, engine::DateTimeKind::Local)};
}

void CollectorsPassUtils::SetAccumulatedProgress(int n) { engine::Prefs::SetInt(kAccumulatedProgress, n); }
