#pragma once

#include "core/SingletonMB.h"
#include "level/GameState.h"

// The level's state manager. (The least the board needs; the level session adds the continue
// offer and the win sequence.)
class GameStateManager : public SingletonMB<GameStateManager> {
 public:
  GameState CurGameState = GameState::Unknown;
  // Event counters the board adds to during the level.
  int SquareFeversTriggered = 0;
  int GreenBallsDestroyed = 0;
  int RocketsTriggered = 0;

  // A repeat of the current state is ignored.
  void SetGameState(GameState state);
};
