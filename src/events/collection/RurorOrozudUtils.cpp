#include "events/collection/RurorOrozudUtils.h"

#include "engine/storage/Prefs.h"

void RurorOrozudUtils::SetAccumulatedProgress(int n) { engine::Prefs::SetInt(kAccumulatedProgress, n); }
