/*
 * Groups the board's multi-cell obstacles and removes such groups. OfKind fixes the scan order,
 * and Blocks and Runs rely on it together with a set of pieces already taken, so that a piece
 * joins one group at most. Both return plain groups and leave the pieces unlinked; Join in the
 * header writes the links that RemoveGroup later reads.
 */
#include "elements/PieceGroups.h"

#include <set>

#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

namespace {
bool Is(const BallManager* piece, PlayerType kind) { return piece && piece->CurBallType == kind; }

engine::Routine RemoveGroup(engine::Ref<GameBoardManager> board, engine::Ref<BallManager> main, float delay) {
  co_await engine::NextFrame{};
  // The board or the main may have gone during the frame waited.
  if (!board || !board->Blast() || !main) co_return;
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBoxBreakEventLegacy();
  const GroupedPiece* group = main->GetComponent<GroupedPiece>();
  std::vector<engine::Ref<BallManager>> cells = group ? group->members : std::vector<engine::Ref<BallManager>>{};
  // The main is appended to a copy of the members, so the group's own list stays as it was and the
  // main goes last. A main without a group component is removed alone.
  cells.push_back(main);
  for (const engine::Ref<BallManager>& cell : cells) {
    if (cell && board->Blast()) board->Blast()->DestroyBallMgrAfterDelay(cell.Get(), delay);
  }
}
}  // namespace

std::vector<BallManager*> PieceGroups::OfKind(const GameBoardManager& board, PlayerType kind) {
  std::vector<BallManager*> out;
  for (int x = 0; x < board.GridXSize(); ++x) {
    for (int z = 0; z < board.GridZSize(); ++z) {
      BallManager* piece = board.BallMgrsArr().Read(x, z).Get();
      if (Is(piece, kind)) out.push_back(piece);
    }
  }
  return out;
}

std::vector<PieceGroups::Group> PieceGroups::Blocks(const GameBoardManager& board, PlayerType kind,
                                                    const char* faultLine) {
  std::vector<Group> blocks;
  std::set<const BallManager*> grouped;
  auto free = [&](int x, int z) -> BallManager* {
    BallManager* piece = board.BallMgrsArr().Get(x, z).Get();
    return Is(piece, kind) && !grouped.count(piece) ? piece : nullptr;
  };
  // Columns run left to right and cells bottom to top, so the first free piece of a block is its
  // bottom-left one. For a block at (0,0), that piece claims (1,1), (1,0) and (0,1), and the scan
  // later skips those three.
  for (BallManager* corner : OfKind(board, kind)) {
    if (grouped.count(corner)) continue;
    int x = corner->GridX, z = corner->GridZ;
    Group block{corner, {}};
    // In the last column or top row a block has no room: others stays empty and the check below
    // ends the scan.
    if (x < board.GridXSize() - 1 && z < board.GridZSize() - 1) {
      for (auto [dx, dz] : {std::pair{1, 1}, std::pair{1, 0}, std::pair{0, 1}}) {
        BallManager* side = free(x + dx, z + dz);
        if (!side) break;
        block.others.emplace_back(side);
      }
    }
    // The blocks found so far are still returned; the incomplete one is not among them.
    if (block.others.size() != 3) {
      engine::Log::Error(faultLine);
      break;
    }
    grouped.insert(corner);
    for (const auto& side : block.others) grouped.insert(side.Get());
    blocks.push_back(std::move(block));
  }
  return blocks;
}

PlayerDirection PieceGroups::GetOppsoiteDirection(PlayerDirection dir) {
  switch (dir) {
    case PlayerDirection::Up: return PlayerDirection::Down;
    case PlayerDirection::Down: return PlayerDirection::Up;
    case PlayerDirection::Left: return PlayerDirection::Right;
    case PlayerDirection::Right: return PlayerDirection::Left;
    default: return PlayerDirection::Original;
  }
}

BallManager* PieceGroups::GetNextBall(const GameBoardManager& board, const BallManager* piece, PlayerDirection dir) {
  if (!piece) return nullptr;
  int x = piece->GridX, z = piece->GridZ;
  switch (dir) {
    case PlayerDirection::Up: ++z; break;
    case PlayerDirection::Down: --z; break;
    case PlayerDirection::Left: --x; break;
    case PlayerDirection::Right: ++x; break;
    default: return nullptr;
  }
  return board.BallMgrsArr().Get(x, z).Get();
}

// Example: three pieces at x 2, 3 and 4 all point Left. The scan meets x 2 first and walks right
// to x 4, which becomes the main; the walk forward then adds x 3 and x 2. A lone piece, or one
// without a direction, makes a run with no others.
std::vector<PieceGroups::Group> PieceGroups::Runs(const GameBoardManager& board, PlayerType kind) {
  std::vector<Group> runs;
  std::set<const BallManager*> grouped;
  auto same = [kind](const BallManager* next, PlayerDirection dir) {
    return Is(next, kind) && next->CurBallDirection == dir;
  };
  for (BallManager* piece : OfKind(board, kind)) {
    if (grouped.count(piece)) continue;
    PlayerDirection dir = piece->CurBallDirection;
    // The back end: against the direction as far as the run goes (a straight run ends at the
    // board's edge, so these walks are bounded).
    BallManager* main = piece;
    for (BallManager* back = GetNextBall(board, main, GetOppsoiteDirection(dir)); same(back, dir);
         back = GetNextBall(board, main, GetOppsoiteDirection(dir))) {
      main = back;
    }
    Group run{main, {}};
    grouped.insert(main);
    // Starts again from the main, so it also collects the piece the scan came in by.
    for (BallManager* next = GetNextBall(board, main, dir); same(next, dir); next = GetNextBall(board, next, dir)) {
      run.others.emplace_back(next);
      grouped.insert(next);
    }
    runs.push_back(std::move(run));
  }
  return runs;
}

void PieceGroups::RemoveNextFrame(GameBoardManager* board, BallManager* main, float delay, engine::Object* owner) {
  if (!board || !main) return;
  engine::Scheduler::Start(RemoveGroup(board, main, delay), owner, "remove group");
}
