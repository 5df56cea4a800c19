/*
 * Drives the board once per frame and makes pieces fall. Update first releases touches held too
 * long, finishes a pending blast and passes input on, then lets one of two gravity versions run,
 * chosen by NewMechanicsSequence. Both end in RunColumn, which packs one column toward row 0 and
 * spawns pieces into the holes left over. The newer version keeps a hole count and a wait per
 * column on the board, while the older one sweeps all columns in a single pass. The link pulse and
 * the touch update come after gravity, so they work on the cells as it left them.
 */
#include "board/GameBoardGravity.h"
#include "board/GameBoardTurn.h"

#include <algorithm>
#include <span>
#include <vector>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "board/GameBoardTouch.h"
#include "board/RefGOManager.h"
#include "data/ABTestManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"
#include "board/BoardReports.h"

namespace {

bool NewSequence() { return ABTestManager::GamePlayMechanics.NewMechanicsSequence; }

// Earlier tweens on the tube are killed and their handles dropped first, so that none of them
// competes with the punch for the scale. The punch acts on x and z only; y stays as it is.
void SquashTube(BallManager* tube) {
  engine::Tweens::Kill(&tube->transform());
  tube->animTween.reset();
  tube->shakeTween.reset();
  tube->animTweenMove.reset();
  engine::Tweens::PunchScale(tube->transform(), {0.3f, 0, 0.1f}, 0.3f, 10, 1)->SetEase(engine::Ease::OutQuad);
}

}  // namespace

GameBoardGravity::GameBoardGravity(GameBoardManager& board) : GB(&board) {}

void GameBoardGravity::Update() {
  GameBoardManager& b = *GB;
  // Runs ahead of the RGOM test, so an overlong hold is released even while the rest of the frame
  // is skipped.
  if (b.Turn()->GuardTouches(engine::Time::deltaTime(), kTouchSafety)) {
    ++safetyReleases;
    engine::Log::Warning("Touch given back by the 5 s safety");
  }
  if (!b.RGOM()) return;
  if (GameBoardBlast* blast = b.Blast(); blast->Link().FinalizeBlast) blast->FinalizeBlastSequence();
  const BoardReports& session = BoardReports::Current();
  GameBoardTouch* touch = b.GBLayer() ? b.GBLayer()->Touch() : nullptr;
  if (touch && session.gameState() == GameState::InGame && !session.menuOpen()) {
    const TurnState& now = b.Turn()->State();
    // A stop does more than ignore new input: a link still held is cut, so it cannot carry on once
    // touches return.
    if (now.stopTouches) {
      touch->CutHeldLink();
    } else {
      touch->ProcessInput(now.IsLevelCleared, now.IsInputEnabled);
    }
  }
  if (NewSequence()) {
    CheckForColumnsToArrange();
  } else {
    // These holds apply to the whole-board version only; the per-column version tests stopArrangV2
    // by itself.
    bool held = b.Turn()->State().stopArrang || (b.GBLayer() && (b.GBLayer()->BoardHeld() || b.GBLayer()->StopArrange()));
    if (!held) ArrangeBoard();
  }
  UpdateLinkPulse();
  b.Blast()->DropGone(true);
  if (touch) touch->UpdateTouch();
}

void GameBoardGravity::UpdateLinkPulse() {
  GameBoardManager& b = *GB;
  const auto& link = b.Blast()->Link().TouchedBallMgrsList;
  // No link and no pulse given: nothing to start or to stop.
  if (link.empty() && pulsing_.empty()) return;
  for (const auto& ref : link) {
    BallManager* piece = ref.Get();
    // A playing tween is left alone; restarting it each frame would pin the piece near 0.9 instead
    // of letting it swing between 0.9 and 1.2.
    if (!piece || (piece->animTween && piece->animTween->IsPlaying())) continue;
    piece->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    piece->animTween = engine::Tweens::Scale(piece->transform(), 1.2f, 0.15f)
                           ->SetEase(engine::Ease::InOutSine)
                           ->SetLoops(-1, engine::LoopType::Yoyo);
    WatchPulse(piece);
  }
  // A piece's pulse is a tween of its own: with no tween alive none is playing.
  if (!engine::Tweens::AnyAlive()) return;
  auto linked = [&link](const BallManager* piece) {
    return std::any_of(link.begin(), link.end(), [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
  };
  bool stray = false;
  // One pass both prunes dead entries and looks for a pulse playing outside the link. A paused but
  // active tween keeps its entry.
  std::erase_if(pulsing_, [&](const engine::Ref<BallManager>& ref) {
    const BallManager* piece = ref.Get();
    if (!piece || !piece->animTween || !piece->animTween->IsActive()) return true;
    stray = stray || (piece->animTween->IsPlaying() && !linked(piece));
    return false;
  });
  if (!stray) return;
  // Walks the cells, not pulsing_, so every playing animTween on an unlinked piece is stopped
  // here. The tween back to scale 1 is not stored in animTween, so the next frame does not take it
  // for a pulse.
  b.BallMgrsArr().ForEach([&](const engine::Ref<BallManager>& ref) {
    BallManager* piece = ref.Get();
    if (!piece || !piece->animTween || !piece->animTween->IsPlaying()) return;
    if (linked(piece)) return;
    piece->animTween->Kill();
    piece->animTween.reset();
    engine::Tweens::Scale(piece->transform(), 1.f, 0.15f);
  });
}

void GameBoardGravity::WatchPulse(BallManager* piece) {
  if (!piece) return;
  bool known = std::any_of(pulsing_.begin(), pulsing_.end(), [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
  if (!known) pulsing_.emplace_back(piece);
}

// ---------------------------------------------------------------- the column rule

void GameBoardGravity::Landed(BallManager* piece, int z) {
  if (piece && GB && GB->GBLayer()) GB->GBLayer()->ReachedDown(piece, z);
}

// Scans upward from row 0, with free holding the reachable holes in ascending order. With rows 0
// and 2 empty and loose pieces in 1 and 3, the piece in 1 drops to 0, the piece in 3 drops to 1,
// and free ends as 2, 3, which are then refilled as 3, 2.
bool GameBoardGravity::RunColumn(int x, bool squashTubes) {
  GameBoardManager& b = *GB;
  std::vector<int> free;
  BallManager* tube = nullptr;
  bool changed = false;
  for (int z = 0; z < b.GridZSize(); ++z) {
    BallManager* piece = b.BallMgrsArr().Read(x, z).Get();
    if (!piece) {
      free.push_back(z);
      continue;
    }
    if (piece->DotFall) {
      // A blocker seals off the holes below it: they get neither a falling piece nor a spawned
      // one.
      free.clear();
      continue;
    }
    // A stuck piece keeps its cell but leaves free alone, so pieces above it can still drop past
    // it.
    if (piece->isStuck) {
      if (squashTubes && PieceKindTable::FactsOf(piece->CurBallType).squashedWhenStuck) tube = piece;
      continue;
    }
    if (free.empty()) continue;
    int target = free.front();
    free.erase(free.begin());
    ChangeBallCell(piece, b.ContainerGrids().at(x, target).Get());
    // The vacated row is higher than all rows already in free, so appending keeps the list sorted.
    free.push_back(z);
    b.Turn()->SetFilling(true);
    changed = true;
    // The tube was met before this piece and so lies below its old row. A target under the tube
    // means the piece passed through it, as from row 3 to row 0 with a tube in row 2.
    if (tube && target < tube->GridZ) SquashTube(tube);
    Landed(piece, target);
  }
  // Top-most first: only the top cell's refill may bring a goal-driven special piece.
  for (auto it = free.rbegin(); it != free.rend(); ++it) {
    int z = *it;
    b.Turn()->SetFilling(true);
    b.StartSpawnRandomBall(x, z, b.BallContainersArr().at(x, z).Get(), true, false, true);
    changed = true;
    BallManager* spawned = b.BallMgrsArr().Read(x, z).Get();
    if (tube && spawned && z < tube->GridZ) SquashTube(tube);
    Landed(spawned, z);
  }
  return changed;
}

void GameBoardGravity::ChangeBallCell(BallManager* piece, ContainerGrid* target) {
  if (!piece || !target || !GB) return;
  GameBoardManager& b = *GB;
  // Tested before anything is changed, so a refused move leaves grid, parent and name consistent
  // with each other.
  if (target->GetBall()) return;
  b.BallMgrsArr().Move(piece, target->GridX, target->GridZ);
  piece->transform().SetParent(&target->transform(), true);
  piece->SetGridPos(target->GridX, target->GridZ);
  piece->gameObject()->SetName(GameBoardManager::GetBallName(target->GridX, target->GridZ));
  piece->MoveIntoCell(kMoveTime);
}

// ---------------------------------------------------------------- version 1

bool GameBoardGravity::ArrangeBoard() {
  if (!GB) return false;
  bool changed = false;
  // RunColumn stands left of the || so that it runs for every column; the other way round, the
  // first change would skip the rest.
  for (int x = 0; x < GB->GridXSize(); ++x) changed = RunColumn(x, true) || changed;
  if (!changed) return false;
  engine::Ref<GameBoardManager> board = GB;
  engine::Scheduler::After(kSettle, [board] {
    if (board) board->Turn()->SetFilling(false);
  }, this);
  return true;
}

// ---------------------------------------------------------------- version 2

bool GameBoardGravity::IsBoardArranged() const {
  if (!GB) return true;
  return std::all_of(GB->columnEmptyCells().begin(), GB->columnEmptyCells().end(), [](int n) { return n == 0; });
}

void GameBoardGravity::CheckForColumnsToArrange() {
  if (!GB || GB->Turn()->State().stopArrangV2) return;
  GameBoardManager& b = *GB;
  const PieceGrid& cells = b.BallMgrsArr();
  ScanInputs inputs{cells.writes(), engine::Object::destroyedCount(), b.GridXSize(), b.GridZSize()};
  // The counts are compared too, because a settled column can need a new look without any cell
  // being written.
  if (inputs == scanned_ && b.columnEmptyCells() == scannedEmptyCells_) return;
  int columns = std::min<int>(b.GridXSize(), static_cast<int>(b.columnEmptyCells().size()));
  const int rows = b.GridZSize();
  for (int x = 0; x < columns && rows > 0; ++x) {
    int count = 0;
    bool canFall = false;
    std::span<const engine::Ref<BallManager>> column = cells.Column(x);
    for (int z = 0; z < rows; ++z) {
      const BallManager* piece = column[z].Get();
      if (!piece) {
        ++count;
      } else if (piece->DotFall) {
        // Holes under a blocker that nothing can reach are not holes to fill.
        if (!canFall) count = 0;
      } else if (!piece->isStuck && count > 0) {
        canFall = true;
      }
    }
    if (count <= 0) continue;
    size_t i = static_cast<size_t>(x);
    // A count of 0 means no routine is waiting for this column. Otherwise only the count is
    // raised, which keeps it to one routine per column.
    if (b.columnEmptyCells()[i] == 0) {
      b.SetColumnHoles(i, count);
      StartCoroutine(ArrangeCoulmnAfterDelay(x));
    } else if (b.columnEmptyCells()[i] < count) {
      b.SetColumnHoles(i, count);
    }
  }
  // A step started above may already have changed the board: then the next frame looks again.
  scanned_ = {cells.writes(), engine::Object::destroyedCount(), b.GridXSize(), b.GridZSize()};
  // The default width of -1 matches no real board, so the next comparison fails and the scan runs.
  if (scanned_ != inputs) scanned_ = {};
  scannedEmptyCells_ = b.columnEmptyCells();
}

engine::Routine GameBoardGravity::ArrangeCoulmnAfterDelay(int x) {
  float wait = kColumnWait;
  // Fixed once, when the routine starts: a link of 6 pieces being destroyed gives 0.3 + 6 * 0.035
  // = 0.51 s.
  if (GB->Blast()->Link().linkDestruction) wait += kColumnWaitPerLinkedPiece * static_cast<float>(GB->Blast()->Link().selectedBalls);
  size_t i = static_cast<size_t>(x);
  // The small margin keeps the sum of frame times from missing a wait it has reached. The board
  // is looked up once per frame.
  for (GameBoardManager* board = GB.Get();
       board && i < board->columnArrangeDelay().size() && board->columnArrangeDelay()[i] < wait - 1e-4f;
       board = GB.Get()) {
    board->WaitColumn(i, engine::Time::deltaTime());
    co_await engine::NextFrame{};
  }
  // The board may have gone during the wait, so it is tested again.
  if (GB) ArrangCoulmn(x);
}

void GameBoardGravity::ArrangCoulmn(int x) {
  if (x < 0 || x >= GB->GridXSize()) {
    engine::Log::Warning("ArrangCoulmn: no column " + std::to_string(x) + " on a board " +
                         std::to_string(GB->GridXSize()) + " wide");
    return;
  }
  RunColumn(x, false);
  engine::Ref<GameBoardManager> board = GB;
  size_t i = static_cast<size_t>(x);
  // Scheduled even if RunColumn changed nothing, so the column is always reported as settled. The
  // index is checked again because the counts may have a different size by then.
  engine::Scheduler::After(kSettle, [board, i] {
    if (!board || i >= board->columnEmptyCells().size()) return;
    board->ColumnSettled(i);
  }, this);
}
