#pragma once

#include "board/PieceKindTable.h"
#include "board/LevelInfo.h"

class GameBoardManager;
class GameStateManager;

// Builds the board side of the level scene for a level: the reference holder, the looks, the
// goal, state, menu and booster managers, the board with its element handlers, and the board
// camera. The board builds itself when it starts (on the next frame).
class BoardScene {
 public:
  static GameBoardManager* Build(const LevelInfo& level, const PieceKindTable& table = PieceKindTable::Default());
  // The board side alone, for a level scene whose session managers (the goal with its chosen
  // definition, the state and the menu) already exist.
  static GameBoardManager* BuildBoard(GameStateManager* state, const PieceKindTable& table = PieceKindTable::Default());
};
