#include "elements/GB_Owl.h"

#include "board/GameBoardManager.h"

void GB_Owl::ReachedPoint(BallManager* /*piece*/, int /*z*/) {}

bool GB_Owl::BlastAllReadyOwls() {
  return NothingToDo(&GameBoardManager::doneOwls);
}
