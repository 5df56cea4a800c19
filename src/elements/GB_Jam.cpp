#include "elements/GB_Jam.h"

#include "board/GameBoardManager.h"

void GB_Jam::OnBoardBuilt() {
  InitializeJamOnBoard();
}

void GB_Jam::OnHit(BallManager* piece) {
  GiveJam(piece, PlayerColor::Original, true);
}

void GB_Jam::InitializeJamOnBoard() {}

void GB_Jam::GiveJam(BallManager* /*piece*/, PlayerColor /*color*/, bool /*randomHit*/) {}

bool GB_Jam::DestroyAllEmptyJams() {
  return NothingToDo(&GameBoardManager::doneJam);
}
