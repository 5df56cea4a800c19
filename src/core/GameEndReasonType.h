#pragma once

// Why a level ended, in the level-finished record.
enum class GameEndReasonType {
  Other = 0,
  OutOfMoves = 1,
  OutOfTime = 2,
};
