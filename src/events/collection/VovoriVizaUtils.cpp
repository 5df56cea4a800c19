#include "events/collection/VovoriVizaUtils.h"

#include "engine/storage/Prefs.h"

void VovoriVizaUtils::SetAccumulatedProgress(int n) { engine::Prefs::SetInt(kAccumulatedProgress, n); }
