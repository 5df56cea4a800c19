#include "elements/GB_Element.h"

#include "board/GameBoardManager.h"

void GB_Element::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}
void GB_Element::InitializeBall(BallManager* /*piece*/, bool /*isStart*/) {}
void GB_Element::OnBoardBuilt() {}
void GB_Element::OnBoardSettled() {}
void GB_Element::OnHit(BallManager* /*piece*/) {}
void GB_Element::OnNeighbourRemoved(BallManager* /*neighbour*/, BallManager* /*source*/) {}

bool GB_Element::NothingToDo(bool GameBoardManager::*doneFlag) {
  if (GameBoardManager* board = GB.Get()) board->*doneFlag = true;
  return false;
}
