#include "elements/GB_Bull.h"

#include "board/GameBoardManager.h"

bool GB_Bull::BlastAllBulls() {
  return NothingToDo(&GameBoardManager::doneBulls);
}
