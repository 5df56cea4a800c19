#include "elements/GB_Bull.h"

#include "board/GameBoardManager.h"

bool GB_Bull::RunPhase(int /*index*/, int /*version*/) { return BlastAllBulls(); }

bool GB_Bull::BlastAllBulls() { return NothingToDo(0); }
