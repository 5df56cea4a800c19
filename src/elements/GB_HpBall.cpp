#include "elements/GB_HpBall.h"

#include "board/GameBoardManager.h"

void GB_HpBall::InitializeBall(BallManager* piece, bool /*isStart*/) {
  InitializeHpBall(piece);
}

void GB_HpBall::InitializeHpBall(BallManager* /*piece*/) {}

void GB_HpBall::HpBallDamaged(BallManager* /*piece*/) {}

bool GB_HpBall::AllHpBallsAttackV2() {
  return NothingToDo(&GameBoardManager::doneHpBall);
}

bool GB_HpBall::AllHpBallsAttack() {
  return NothingToDo(&GameBoardManager::doneHpBall);
}
