#include "elements/GB_Beetles.h"

#include "board/GameBoardManager.h"

void GB_Beetles::InitializeBall(BallManager* piece, bool /*isStart*/) {
  InitializeBall(piece);
}

void GB_Beetles::OnHit(BallManager* piece) {
  DamageBeetle(piece);
}

void GB_Beetles::InitializeBall(BallManager* /*piece*/) {}

void GB_Beetles::DamageBeetle(BallManager* /*piece*/) {}

bool GB_Beetles::BlastAllReadyBugs() {
  return NothingToDo(&GameBoardManager::doneBugsBlast);
}

bool GB_Beetles::MoveAllBugs() {
  return NothingToDo(&GameBoardManager::doneBugsMove);
}
