#pragma once

#include <vector>

#include "board/BallManager.h"
#include "board/GroupedPiece.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "board/PlayerDirection.h"
#include "board/PlayerType.h"

class GameBoardManager;

// Finds the multi-cell obstacles of a built board, scanning column by column from x 0 and, in
// a column, row by row from the bottom.
class PieceGroups {
 public:
  struct Group {
    engine::Ref<BallManager> main;
    // 2 x 2 blocks: top-right, bottom-right, top-left. Runs: from the main outwards.
    std::vector<engine::Ref<BallManager>> others;
  };

  // 2 x 2 blocks of kind with their main at the bottom left. The first incomplete block logs
  // faultLine as an error and ends the scan: it and every piece after it stay ungrouped.
  static std::vector<Group> Blocks(const GameBoardManager& board, PlayerType kind, const char* faultLine);
  // Straight runs of kind whose pieces point the same way (CurBallDirection). The main is the
  // back end; the others follow in the run's direction.
  static std::vector<Group> Runs(const GameBoardManager& board, PlayerType kind);

  // The neighbour of the piece's cell in dir; null at the edge or for no direction.
  static BallManager* GetNextBall(const GameBoardManager& board, const BallManager* piece, PlayerDirection dir);
  static PlayerDirection GetOppsoiteDirection(PlayerDirection dir);

  // Gives every piece of the group its group component T (a GroupedPiece) and links them to
  // the main; returns the main's.
  template <class T>
  static T* Join(const Group& group) {
    T* head = Cell<T>(group.main.Get());
    if (!head) return nullptr;
    for (const engine::Ref<BallManager>& piece : group.others) {
      T* cell = Cell<T>(piece.Get());
      if (!cell) continue;
      cell->partOfGroup = true;
      cell->main = group.main;
      head->members.push_back(piece);
    }
    head->partOfGroup = true;
    head->isMain = true;
    head->main = group.main;
    return head;
  }
  // Every main of T on the board whose removal has not started, in scan order.
  template <class T>
  static std::vector<engine::Ref<BallManager>> Mains(const GameBoardManager& board, PlayerType kind) {
    std::vector<engine::Ref<BallManager>> out;
    for (BallManager* piece : OfKind(board, kind)) {
      const T* cell = piece->GetComponent<T>();
      if (cell && cell->isMain && !cell->removing) out.emplace_back(piece);
    }
    return out;
  }
  // The piece's component T, added on first use.
  template <class T>
  static T* Cell(BallManager* piece) {
    if (!piece) return nullptr;
    T* cell = piece->GetComponent<T>();
    return cell ? cell : piece->gameObject()->template AddComponent<T>();
  }

  // One frame later the group's break sound plays and its cells, then its main, are removed
  // delay seconds later; the removal is bound to owner.
  static void RemoveNextFrame(GameBoardManager* board, BallManager* main, float delay, engine::Object* owner);

 private:
  static std::vector<BallManager*> OfKind(const GameBoardManager& board, PlayerType kind);
};
