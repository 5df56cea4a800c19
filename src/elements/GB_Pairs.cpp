#include "elements/GB_Pairs.h"

#include "board/GameBoardManager.h"

bool GB_Pairs::BlastAllConnectedPairs() {
  return NothingToDo(&GameBoardManager::donePairs);
}
