/*
 * Watches an idle counter and, once it passes a limit, pulses pieces that can be linked: first a
 * 2x2 box if that is configured, otherwise a chain found by following neighbours. Later it also
 * searches without animation, and recolours the board through the boosters when no chain of three
 * exists. Searching lends colours to jokers and sheep on the real board, so ClearInLoopList has to
 * follow each search. Update switches its own frame hook off when it has nothing to do, and
 * SetCounter switches it on again.
 */
#include "board/GameHint.h"

#include <algorithm>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/JokerBall.h"
#include "data/TrackingManager.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/storage/Prefs.h"

void GameHint::ResetCounter() {
  if (GameHint* hint = Instance()) hint->SetCounter(0);
}

// The counter has to be changed through here: writing the field directly would leave Update
// asleep.
void GameHint::SetCounter(int value) {
  if (value == counter) return;
  counter = value;
  SetFrameHooks(kUpdateHook, true);
}

// A board that was already set is kept. UpdateSec runs once right away and then every second.
void GameHint::Start() {
  if (!gameBoard) gameBoard = GameBoardManager::Instance();
  UpdateHint();
  UpdateSec();
  engine::Scheduler::After(1.0, [this] { UpdateSec(); }, this, {.name = "HintSecond", .repeatEvery = 1.0});
}

// With nothing stored the value is 0, so hints are off until the setting is turned on. The setting
// is read only when this is called.
void GameHint::UpdateHint() { stopHint = engine::Prefs::GetInt(kHintsOn, 0) == 0; }

void GameHint::Update() {
  bool boxHint = ABTestManager::DotsConfig.BoxHint;
  if (boxHint) valueHint = kBoxHintLimit;
  int limit = valueHint;
  if (counter > limit && !didShowHint) {
    // Raised before the search, so a search that shows nothing, for instance with hints off, is
    // not repeated every frame. It is lowered again below if it is too early for a chain hint,
    // which lets the box be tried again.
    didShowHint = true;
    if (boxHint && ShowBoxHint()) return;
    if (counter >= kChainHintTick) {
      ShowHint(false);
    } else {
      didShowHint = false;
    }
  }
  if (counter >= kBoardCheckTick && !didShowHint) CheckBoard();
  // The counter fell back, so the player has acted: the pulses end and the next idle period may
  // show a hint again.
  if (didShowHint && counter <= valueHint) {
    didShowHint = false;
    StopPulses();
  }
  // Rests while a hint is up, or while it is too early for either a hint or a board check. Past
  // the check tick without a hint it stays awake, because the board has to be compared every
  // frame.
  bool resting = didShowHint ? counter > valueHint : counter <= valueHint && counter < kBoardCheckTick;
  if (resting) SetFrameHooks(kUpdateHook, false);
}

// Looks for a dead board while avoiding the full search. The change count is compared first, then
// a picture of the board, and only a difference in both leads to ShowHint.
void GameHint::CheckBoard() {
  const GameBoardManager* board = gameBoard.Get();
  // Between turns a board that has not changed since the resting picture needs no new picture.
  if (board && !restingPicture.empty() && !board->TurnRunning() && board->Changes() == restingChanges) return;
  TakePicture(picture);
  if (!restingPicture.empty() && picture == restingPicture) {
    // The count moved but the board looks the same, so the new count is stored and the next frame
    // can stop at the cheap test.
    if (board) restingChanges = board->Changes();
    return;
  }
  int before = reshuffles;
  ShowHint(true);
  restingPicture.clear();
  if (reshuffles != before) return;  // a reshuffle changes the board: look again next frame
  std::vector<uintptr_t> after;
  TakePicture(after);
  // A search may leave a sheep or a joker with another colour; only a search that leaves the
  // board as it found it is sure to do the same next time.
  if (after == picture) {
    restingPicture = std::move(after);
    if (board) restingChanges = board->Changes();
  }
}

// Flattens all that the search depends on into numbers, so two boards can be compared with ==. The
// sizes come first; an empty cell adds one entry and a piece adds three. Anything new that affects
// linking must be added here, or CheckBoard will miss its change.
void GameHint::TakePicture(std::vector<uintptr_t>& out) const {
  out.clear();
  const GameBoardManager* board = gameBoard.Get();
  if (!board) return;
  out.push_back(static_cast<uintptr_t>(board->GridXSize()));
  out.push_back(static_cast<uintptr_t>(board->GridZSize()));
  out.push_back(static_cast<uintptr_t>(board->BallMgrsArr().width()));
  out.push_back(static_cast<uintptr_t>(board->BallMgrsArr().height()));
  for (int x = 0; x < board->BallMgrsArr().width(); ++x) {
    for (int z = 0; z < board->BallMgrsArr().height(); ++z) {
      const ContainerGrid* cell = board->ContainerGrids().Get(x, z).Get();
      const BallManager* p = board->BallMgrsArr().Read(x, z).Get();
      // The address identifies the piece, and its lowest bit, free because of alignment, carries
      // the cloud. An empty cell gives 0, or 1 under a cloud.
      out.push_back(reinterpret_cast<uintptr_t>(p) ^ (cell && cell->cloud ? 1u : 0u));
      if (!p) continue;
      PlayerColor joker = PlayerColor::Original;
      if (p->CurBallType == PlayerType::Joker) {
        if (const auto* j = p->GetComponent<JokerBall>()) joker = j->curColor;
      }
      auto field = [](auto value) { return static_cast<uintptr_t>(static_cast<uint16_t>(value)); };
      // Three 16-bit fields and three flags in bits 48 to 50, which needs a 64-bit uintptr_t.
      // Going through uint16_t keeps a negative value from spilling into its neighbours: colour 3
      // adds 3 << 16, or 196608.
      out.push_back(field(p->CurBallType) | field(p->CurBallColor) << 16 | field(joker) << 32 | static_cast<uintptr_t>(p->CanBeLinked) << 48 |
                    static_cast<uintptr_t>(p->StopOnBoosters) << 49 | static_cast<uintptr_t>(p->StopHint) << 50);
      out.push_back(static_cast<uintptr_t>(static_cast<uint32_t>(p->GridX)) |
                    static_cast<uintptr_t>(static_cast<uint32_t>(p->GridZ)) << 32);
    }
  }
}

// Decides whether GotNeighbor may look only at nearby cells. One piece out of place, or an array
// of another size than the grid, makes it scan everything.
bool GameHint::PiecesInTheirCells() const {
  const GameBoardManager* board = gameBoard.Get();
  if (!board || board->BallMgrsArr().width() != board->GridXSize() || board->BallMgrsArr().height() != board->GridZSize()) {
    return false;
  }
  for (int x = 0; x < board->GridXSize(); ++x) {
    for (int z = 0; z < board->GridZSize(); ++z) {
      const BallManager* p = board->BallMgrsArr().Read(x, z).Get();
      if (p && (p->GridX != x || p->GridZ != z)) return false;
    }
  }
  return true;
}

// The pulses loop without end and must be killed. That leaves pieces at any size between the two,
// so they are eased back to 1.
void GameHint::StopPulses() {
  for (engine::TweenHandle& pulse : animations) {
    if (pulse) pulse->Kill();
  }
  animations.clear();
  GameBoardManager* board = gameBoard.Get();
  if (!board) return;
  board->BallMgrsArr().ForEach([](const engine::Ref<BallManager>& ref) {
    BallManager* piece = ref.Get();
    if (!piece || piece->CurBallType == PlayerType::Wall || piece->StopOnBoosters) return;
    engine::Tweens::Scale(piece->transform(), 1.f, kSettleTime);
  });
}

bool GameHint::OnCloud(const BallManager* piece) const {
  const GameBoardManager* board = gameBoard.Get();
  const ContainerGrid* cell = board ? board->ContainerGrids().Get(piece->GridX, piece->GridZ).Get() : nullptr;
  return cell && cell->cloud;
}

// Applies only to the first piece of a hint; the pieces after it are chosen by the rules in
// GotNeighbor.
bool GameHint::MayStartHint(const BallManager* piece) const {
  if (!piece) return false;
  switch (piece->CurBallType) {
    case PlayerType::Box:
    case PlayerType::Wall:
    case PlayerType::Boom:
    case PlayerType::Pearl: return false;
    default: break;
  }
  return !OnCloud(piece) && !piece->StopOnBoosters && !piece->StopHint;
}

bool GameHint::InLoop(const BallManager* piece) const {
  return std::any_of(inLoop.begin(), inLoop.end(), [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
}

void GameHint::Pulse(BallManager* piece) {
  if (!piece) return;
  animations.push_back(engine::Tweens::Scale(piece->transform(), kPulseScale, kPulseTime)
                           ->SetEase(engine::Ease::InOutFlash)
                           ->SetLoops(-1, engine::LoopType::Yoyo));
}

bool GameHint::ShowBoxHint() {
  if (stopHint) return false;
  const GameBoardManager* board = gameBoard.Get();
  if (!board) return false;
  // Starts at 1 because each box reaches one cell back both ways: at (1, 1) it covers (0, 1), (1,
  // 0) and (0, 0). The first box found wins.
  for (int x = 1; x < board->GridXSize(); ++x) {
    for (int z = 1; z < board->GridZSize(); ++z) {
      BallManager* t = board->BallMgrsArr().Get(x, z).Get();
      // The other three pieces are compared with this one, so it must not be a joker or a sheep,
      // which take their colour from a neighbour.
      if (!MayStartHint(t) || t->CurBallType == PlayerType::Joker || t->CurBallType == PlayerType::Sheep) continue;
      BallManager* l = board->BallMgrsArr().Get(x - 1, z).Get();
      BallManager* d = board->BallMgrsArr().Get(x, z - 1).Get();
      BallManager* ld = board->BallMgrsArr().Get(x - 1, z - 1).Get();
      if (!l || !d || !ld) continue;
      if (!board->CanBeLinked(l, t) || !board->CanBeLinked(d, t) || !board->CanBeLinked(ld, t)) continue;
      for (BallManager* p : {t, ld, l, d}) Pulse(p);
      return true;
    }
  }
  return false;
}

// Tries a chain from every allowed piece and keeps the longest; on a tie the first one found
// stays. With noAnim it only checks that a move exists, but it can still recolour the board.
void GameHint::ShowHint(bool noAnim) {
  GameBoardManager* board = gameBoard.Get();
  if (!board) return;
  connectionNumber.clear();
  currentBall = 0;
  piecesInCells = PiecesInTheirCells();
  ++searches;
  BallManager* best = nullptr;
  int bestLinks = 0;
  for (int x = 0; x < board->GridXSize(); ++x) {
    for (int z = 0; z < board->GridZSize(); ++z) {
      BallManager* p = board->BallMgrsArr().Get(x, z).Get();
      if (!MayStartHint(p)) continue;
      // Gives back the colours lent by the previous try, which would otherwise affect this one.
      ClearInLoopList();
      connectionNumber.push_back(0);
      LookForBall(p, false);
      int links = connectionNumber[static_cast<size_t>(currentBall)];
      if (links > bestLinks) {
        bestLinks = links;
        best = p;
      }
      currentBall += 1;
    }
  }
  ClearInLoopList();
  // currentBall now points one past the last start, so the animated run gets a slot of its own and
  // leaves the measured counts alone.
  connectionNumber.push_back(0);
  // Links are one fewer than pieces, so 2 links make the smallest valid chain of 3.
  if (bestLinks + 1 >= 3 && best) {
    if (!stopHint && !noAnim) LookForBall(best, true);
    return;
  }
  // Lent colours are returned before the recolouring, so that it works on the pieces' real state.
  ClearInLoopList();
  if (GameBoardBoosters* boosters = board->GBLayer() ? board->GBLayer()->Boosters() : nullptr) {
    boosters->SwitchColor(true);
    reshuffles += 1;
  }
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackAutoShuffle();
}

// Follows the first neighbour found and never backs up, so it finds a chain but not necessarily
// the longest. For three pieces in a row it counts 1, then 2, and stops at the third.
void GameHint::LookForBall(BallManager* ballMgr, bool animate) {
  if (!ballMgr) return;
  if (animate) Pulse(ballMgr);
  BallManager* next = GotNeighbor(ballMgr);
  if (next) {
    if (next->CurBallType == PlayerType::Joker) {
      if (auto* joker = next->GetComponent<JokerBall>()) joker->curColor = ballMgr->CurBallColor;
      currentJokerLoop.push_back(next);
    } else if (next->CurBallType == PlayerType::Sheep) {
      next->CurBallColor = ballMgr->CurBallColor;
      currentSheepLoop.push_back(next);
    }
    // Must come before the recursion: it keeps the chain from turning back, and so makes it end.
    inLoop.push_back(ballMgr);
    if (static_cast<size_t>(currentBall) < connectionNumber.size()) connectionNumber[static_cast<size_t>(currentBall)] += 1;
    LookForBall(next, animate);
  }
  // The animated run cleans up after itself. A plain search leaves this to ShowHint, which clears
  // before the next start.
  if (animate) ClearInLoopList();
}

BallManager* GameHint::GotNeighbor(const BallManager* ballMgr) {
  const GameBoardManager* board = gameBoard.Get();
  if (!board) return nullptr;
  // With every piece in its own cell only the cells around the piece can be neighbours; the
  // scan keeps the full scan's order (x, then z), so it finds the same one.
  bool near = piecesInCells && ballMgr->GridX >= 0 && ballMgr->GridZ >= 0;
  // The upper bounds are exclusive, hence + 2: a piece at 4 scans 3 to 5, and one at 0 scans 0 and
  // 1.
  int x0 = near ? std::max(0, ballMgr->GridX - 1) : 0, x1 = near ? std::min(board->GridXSize(), ballMgr->GridX + 2) : board->GridXSize();
  int z0 = near ? std::max(0, ballMgr->GridZ - 1) : 0, z1 = near ? std::min(board->GridZSize(), ballMgr->GridZ + 2) : board->GridZSize();
  for (int x = x0; x < x1; ++x) {
    for (int z = z0; z < z1; ++z) {
      BallManager* n = board->BallMgrsArr().Get(x, z).Get();
      if (!n || n == ballMgr || !ballMgr->IsNeighbor(n) || OnCloud(n) || !board->CanBeLinked(ballMgr, n) || InLoop(n)) {
        continue;
      }
      return n;
    }
  }
  return nullptr;
}

// The type is checked again before a colour is reset, so a piece that has since become something
// else keeps its colour.
void GameHint::ClearInLoopList() {
  for (const engine::Ref<BallManager>& ref : currentJokerLoop) {
    BallManager* piece = ref.Get();
    if (!piece || piece->CurBallType != PlayerType::Joker) continue;
    if (auto* joker = piece->GetComponent<JokerBall>()) joker->curColor = PlayerColor::Original;
  }
  for (const engine::Ref<BallManager>& ref : currentSheepLoop) {
    BallManager* piece = ref.Get();
    if (piece && piece->CurBallType == PlayerType::Sheep) piece->CurBallColor = PlayerColor::Original;
  }
  currentJokerLoop.clear();
  currentSheepLoop.clear();
  inLoop.clear();
}
