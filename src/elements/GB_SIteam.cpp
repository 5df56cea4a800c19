#include "elements/GB_SIteam.h"

#include "board/GameBoardManager.h"

bool GB_SIteam::RunPhase(int /*index*/, int /*version*/) { return CollectAllReadyPearls(); }

bool GB_SIteam::CollectAllReadyPearls() { return NothingToDo(0); }
