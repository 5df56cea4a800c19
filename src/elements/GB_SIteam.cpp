#include "elements/GB_SIteam.h"

#include "board/GameBoardManager.h"

bool GB_SIteam::CollectAllReadyPearls() {
  return NothingToDo(&GameBoardManager::donePearls);
}
