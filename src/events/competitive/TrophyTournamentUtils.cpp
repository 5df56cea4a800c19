#include "events/competitive/TrophyTournamentUtils.h"

#include "engine/storage/Prefs.h"

void TrophyTournamentUtils::SetAccumulatedProgress(int n) { engine::Prefs::SetInt(kAccumulatedProgress, n); }
