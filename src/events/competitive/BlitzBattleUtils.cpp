#include "events/competitive/BlitzBattleUtils.h"

#include "engine/storage/Prefs.h"

void BlitzBattleUtils::SetAccumulatedProgress(int n) { engine::Prefs::SetInt(kAccumulatedProgress, n); }
