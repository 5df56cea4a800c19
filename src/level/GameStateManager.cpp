#include "level/GameStateManager.h"

void GameStateManager::SetGameState(GameState state) {
  if (state == CurGameState) return;
  CurGameState = state;
}
