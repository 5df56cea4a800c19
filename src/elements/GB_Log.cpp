#include "elements/GB_Log.h"

#include "board/GameBoardManager.h"

void GB_Log::OnBoardBuilt() { InitializeLogsOnBoard(); }

void GB_Log::OnHit(BallManager* piece, const ElementHit& /*hit*/) { HitLog(piece); }

void GB_Log::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { HitLog(neighbour); }

bool GB_Log::RunPhase(int /*index*/, int /*version*/) { return DestroyEmptyLogs(); }

void GB_Log::InitializeLogsOnBoard() {}
void GB_Log::HitLog(BallManager* /*piece*/) {}
bool GB_Log::DestroyEmptyLogs() { return NothingToDo(0); }
