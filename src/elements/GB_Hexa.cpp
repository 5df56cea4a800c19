#include "elements/GB_Hexa.h"

#include "board/GameBoardManager.h"

void GB_Hexa::InitializeBall(BallManager* piece, bool isStart) { InitializeHexaBall(piece, isStart); }

void GB_Hexa::OnLanded(BallManager* piece, int /*z*/) { BallDropped(piece); }

bool GB_Hexa::RunPhase(int /*index*/, int /*version*/) { return BlastAllDroppedHexa(); }

void GB_Hexa::InitializeHexaBall(BallManager* /*piece*/, bool /*isStart*/) {}
void GB_Hexa::BallDropped(BallManager* /*piece*/) {}
bool GB_Hexa::BlastAllDroppedHexa() { return NothingToDo(0); }
