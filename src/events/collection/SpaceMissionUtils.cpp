#include "events/collection/SpaceMissionUtils.h"

#include <string>

#include "engine/storage/Prefs.h"

namespace {
std::string PlayerKey() { return std::string(SpaceMissionUtils::kContestantProgress) + "0"; }
}  // namespace

void SpaceMissionUtils::SetSpaceMissionLevelWon(int value) { engine::Prefs::SetInt(kLevelWon, value); }

void SpaceMissionUtils::SetPlayerProgress(int n) { engine::Prefs::SetInt(PlayerKey(), n); }

int SpaceMissionUtils::GetPlayerProgress() { return engine::Prefs::GetInt(PlayerKey(), 0); }
