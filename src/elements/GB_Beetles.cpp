/*
 * Runs the dolls from set-up to burst. InitializeBall draws three shell colours and starts at
 * stage 1; DamageBeetle raises the stage by one per hit, and stage 4 means open. RunPhase drives
 * two passes: BlastAllReadyBugs bursts the open dolls, and MoveAllBugs trades unhit ones with the
 * piece ahead, where CompleteSwap changes the grid once the tween ends. DamageBeetle and the move
 * pass share the gotHit and gotMoved flags, which ResetAllBugsFlags clears when that pass is over.
 */
#include "elements/GB_Beetles.h"

#include <algorithm>

#include "board/BallManager.h"
#include "board/BoardArt.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "elements/Beetle.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"
#include "board/BoardGoals.h"

namespace {

constexpr float kMarkerOffset = 0.28f;

engine::Vector3 Towards(PlayerDirection d) {
  switch (d) {
    case PlayerDirection::Up: return {0, 0, 1};
    case PlayerDirection::Down: return {0, 0, -1};
    case PlayerDirection::Left: return {-1, 0, 0};
    case PlayerDirection::Right: return {1, 0, 0};
    default: return {0, 0, 0};
  }
}

bool Contains(const std::vector<engine::Ref<BallManager>>& list, const BallManager* p) {
  return std::any_of(list.begin(), list.end(), [p](const engine::Ref<BallManager>& r) { return r.Get() == p; });
}

}  // namespace

GB_Beetles::GB_Beetles(GameBoardManager& board) : GB_Element(board), moveableBallTypes(PieceKindTable::FactsOf(PlayerType::Doll).swapsWith) {}

Beetle* GB_Beetles::DollOf(BallManager* piece) {
  if (!piece) return nullptr;
  Beetle* doll = piece->GetComponent<Beetle>();
  if (doll) return doll;
  doll = piece->gameObject()->AddComponent<Beetle>();
  // The shells are built just once, together with the component, so later calls return the same
  // doll with its stage and remaining shells untouched.
  for (size_t i = 0; i < doll->marked.size(); ++i) {
    engine::GameObject* shell = engine::GameObject::Create("Shell" + std::to_string(i + 1), piece->gameObject());
    BoardArt::Add(shell, {"doll_marker_dot", {0.15f, 0.12f, 0.1f, 1}, BoardArt::kPieceOrder + 2, 0.22f});
    doll->marked[i] = shell;
  }
  return doll;
}

PlayerColor GB_Beetles::DrawShellColor(const std::vector<PlayerType>& available, PlayerColor avoid) {
  std::vector<PlayerColor> plain, other;
  for (PlayerType t : available) {
    PlayerColor c = ColorOfKind(t);
    if (c == PlayerColor::Original) continue;
    plain.push_back(c);
    if (c != avoid) other.push_back(c);
  }
  if (plain.empty()) {
    engine::Log::Warning("Doll: the level has no plain colour; blue shells");
    return PlayerColor::Blue;
  }
  // With red and blue available and red to avoid, the draw is from blue alone. With red as the
  // single entry, other is empty and plain is used, so the same colour may come twice running.
  const std::vector<PlayerColor>& from = available.size() > 1 && !other.empty() ? other : plain;
  return from[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

PlayerDirection GB_Beetles::GetOppsiteDirection(PlayerDirection d) {
  switch (d) {
    case PlayerDirection::Up: return PlayerDirection::Down;
    case PlayerDirection::Down: return PlayerDirection::Up;
    case PlayerDirection::Left: return PlayerDirection::Right;
    case PlayerDirection::Right: return PlayerDirection::Left;
    default: return d;
  }
}

void GB_Beetles::TakeShellColor(BallManager* piece, PlayerColor c) {
  piece->CurBallColor = c;
  // Original has no colour piece to copy, so the piece keeps the tint it already has.
  if (c == PlayerColor::Original) return;
  // This relies on the two enums staying aligned: a colour's number is one above that of the kind
  // whose look it borrows. Reordering either enum would give the shells wrong tints.
  const PieceKind* look = PieceKindTable::Default().Find(static_cast<PlayerType>(static_cast<int>(c) - 1));
  if (!look) return;
  piece->SetBallColor(look->Col);
  piece->link_Color = look->Col;
}

void GB_Beetles::PlaceMarkers(BallManager* piece) {
  Beetle* doll = piece ? piece->GetComponent<Beetle>() : nullptr;
  if (!doll) return;
  engine::Vector3 at = Towards(piece->CurBallDirection) * kMarkerOffset;
  for (size_t i = 0; i < doll->marked.size(); ++i) {
    engine::GameObject* shell = doll->marked[i].Get();
    if (!shell) continue;
    shell->transform().SetLocalPosition(at);
    // Stage 2 shows marked[1] and hides the others. Slots of shells that have fallen off are null
    // and were skipped above.
    shell->SetActive(static_cast<int>(i) == doll->currentStage - 1);
  }
}

void GB_Beetles::InitializeBall(BallManager* piece, bool /*isStart*/) { InitializeBall(piece); }

void GB_Beetles::InitializeBall(BallManager* piece) {
  Beetle* doll = DollOf(piece);
  if (!doll) return;
  piece->CurBallDirection = PlayerDirection::Down;
  const LevelInfo* level = BoardGoals::CurrentLevel();
  const std::vector<PlayerType> none;
  const std::vector<PlayerType>& colors = level ? level->AvailableColors : none;
  doll->firstColor = DrawShellColor(colors, PlayerColor::Original);
  // Each draw avoids just the colour before it, so neighbouring shells differ where the level
  // allows, but the third may match the first.
  doll->secondColor = DrawShellColor(colors, doll->firstColor);
  doll->thirdColor = DrawShellColor(colors, doll->secondColor);
  doll->currentStage = 1;
  TakeShellColor(piece, doll->firstColor);
  PlaceMarkers(piece);
}

void GB_Beetles::OnHit(BallManager* piece, const ElementHit& hit) {
  GameBoardBlast* blast = GB ? GB->Blast() : nullptr;
  if (!blast) return;
  // A landing power-up removes the doll whatever its stage; other hits go on to open a single
  // shell.
  if (hit.powerUpLands) {
    blast->DestroyBallNow(piece);
    return;
  }
  blast->DelayedBugsHit(piece, 0);
  piece->ResetPose();
  DamageBeetle(piece);
}

bool GB_Beetles::RunPhase(int index, int /*version*/) {
  return index == kMovePhase ? MoveAllBugs() : BlastAllReadyBugs();
}

void GB_Beetles::DamageBeetle(BallManager* piece) {
  Beetle* doll = piece ? piece->GetComponent<Beetle>() : nullptr;
  // Stage 4 is already open and waits for the burst pass, so further hits are ignored; this also
  // keeps before within 1 to 3 for the slot index below.
  if (!doll || doll->currentStage >= 4) return;
  const int before = doll->currentStage;
  doll->gotHit = true;
  doll->currentStage += 1;
  // The mark is taken off so that the doll outlives this hit; the third hit puts it back in the
  // switch below.
  piece->willBeBlast = false;
  engine::GameObject* shell = doll->marked[static_cast<size_t>(before - 1)].Get();
  // The slot is emptied before PlaceMarkers runs, because the fallen shell is no longer the doll's
  // child and must not be moved or hidden with the rest. On the first hit marked[0] falls, the
  // stage becomes 2 and marked[1] shows.
  doll->marked[static_cast<size_t>(before - 1)] = nullptr;
  OpenDoll(shell);
  PlaceMarkers(piece);
  switch (before) {
    case 1: TakeShellColor(piece, doll->secondColor); break;
    case 2: TakeShellColor(piece, doll->thirdColor); break;
    default:
      // Open: no colour left; it bursts in the next pass. The look keeps the inner shell's tint.
      piece->CurBallColor = PlayerColor::Original;
      piece->willBeBlast = true;
      break;
  }
}

void GB_Beetles::OpenDoll(engine::GameObject* marked) {
  if (!marked) return;
  // Detaching with the world pose kept lets the shell fly on its own, even if the doll moves or
  // goes meanwhile.
  marked->transform().SetParent(nullptr, true);
  const float r = engine::Random::Range(-1.5f, 1.5f);
  engine::Transform& t = marked->transform();
  engine::Vector3 from = t.position();
  engine::Ref<engine::GameObject> ref = marked;
  engine::Tweens::Jump(t, from + engine::Vector3{r, 0, 1.5f}, 2, 1, 1)->OnComplete([ref] {
    if (ref) engine::Objects::Destroy(ref.Get());
  });
  engine::Tweens::Rotate(t, {90, 0, std::fabs(r) * 180}, 1);
  // The fade waits 0.8 s and lasts 0.2 s, so it ends together with the one-second jump that
  // destroys the shell.
  if (engine::SpriteRenderer* art = BoardArt::Of(marked)) engine::Tweens::Fade(*art, 0, 0.2f)->SetDelay(0.8f);
}

bool GB_Beetles::BlastAllReadyBugs() {
  if (!GB || !GB->Blast()) {
    engine::Log::Warning("Dolls phase: no board");
    return NothingToDo(kBlastPhase);
  }
  bool any = false;
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* p = GB->BallMgrsArr().Read(x, z).Get();
      const Beetle* doll = p && p->CurBallType == PlayerType::Doll ? p->GetComponent<Beetle>() : nullptr;
      if (!doll || doll->currentStage <= 3) continue;
      p->willBeBlast = true;
      std::vector<engine::Ref<BallManager>> around;
      for (BallManager* n : GB->GetEightNaighbours(x, z)) {
        // Pieces already marked for removal are left out, so two open dolls side by side don't hit
        // each other. The rest are gathered as refs first, since damaging one neighbour may remove
        // another before its turn.
        if (n && !n->willBeBlast && n->CurBallType != PlayerType::Wall) around.emplace_back(n);
      }
      for (const engine::Ref<BallManager>& n : around) {
        if (n) GB->Blast()->DamageBall(n.Get(), 0, false, 1);
      }
      GB->Blast()->DestroyBallMgrAfterDelay(p, 0.01f);
      any = true;
    }
  }
  return Finish(any, kBlastPhase, kBlastDone);
}

bool GB_Beetles::MoveAllBugs() {
  if (!GB) {
    engine::Log::Warning("Dolls move phase: no board");
    return NothingToDo(kMovePhase);
  }
  std::vector<engine::Ref<BallManager>> swapped;
  bool any = false;
  auto clouded = [this](const BallManager* p) {
    const ContainerGrid* cell = GB->ContainerGrids().Get(p->GridX, p->GridZ).Get();
    return cell && cell->cloud;
  };
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* p = GB->BallMgrsArr().Read(x, z).Get();
      Beetle* doll = p && p->CurBallType == PlayerType::Doll ? p->GetComponent<Beetle>() : nullptr;
      // A doll hit this turn stays put, as does one under a cloud or one already moved as the mate
      // of an earlier doll in this scan.
      if (!doll || doll->gotHit || doll->gotMoved || clouded(p)) continue;
      BallManager* ahead = GB->GetNaighbourInDirection(p, p->CurBallDirection);
      // The piece ahead must be of a swappable kind, not clouded and not part of an earlier swap
      // in this pass; otherwise two swaps could claim the same cell.
      bool ok = ahead && std::find(moveableBallTypes.begin(), moveableBallTypes.end(), ahead->CurBallType) != moveableBallTypes.end() &&
                !Contains(swapped, ahead) && !clouded(ahead);
      Beetle* mate = ok && ahead->CurBallType == PlayerType::Doll ? ahead->GetComponent<Beetle>() : nullptr;
      // Two dolls trade only head-on: one facing Right swaps with one facing Left, but not with
      // one facing Up. Both get gotMoved, so the pair isn't swapped back when the scan reaches the
      // mate.
      if (mate && (mate->gotMoved || mate->gotHit || ahead->CurBallDirection != GetOppsiteDirection(p->CurBallDirection))) ok = false;
      if (!ok) {
        MoveFail(p);
        continue;
      }
      swapped.emplace_back(ahead);
      swapped.emplace_back(p);
      doll->gotMoved = true;
      if (mate) mate->gotMoved = true;
      engine::Ref<BallManager> dollRef = p, otherRef = ahead;
      engine::Tweens::Move(ahead->transform(), p->transform().position(), kOtherMove);
      // The doll's tween takes 0.55 s against 0.5 s for the other piece, so the other has arrived
      // when the cells are traded. The phase is reported done at 0.6 s, after both.
      engine::Tweens::Move(p->transform(), ahead->transform().position(), kDollMove)->SetLink(this)->OnComplete([this, dollRef, otherRef] {
        if (dollRef && otherRef) {
          CompleteSwap(dollRef.Get(), otherRef.Get());
        } else if (dollRef) {
          // The piece ahead went meanwhile: the doll stays in its own cell.
          dollRef->transform().SetLocalPosition(engine::Vector3::Zero());
        }
      });
      any = true;
    }
  }
  if (!any) {
    // The flags are cleared here too, otherwise a doll hit this turn would still sit out the next
    // move pass.
    ResetAllBugsFlags();
    return NothingToDo(kMovePhase);
  }
  SetPhaseDone(kMovePhase, false);
  engine::Scheduler::After(kMoveDone, [this] {
    ResetAllBugsFlags();
    SetPhaseDone(kMovePhase, true);
  }, this);
  return true;
}

void GB_Beetles::CompleteSwap(BallManager* doll, BallManager* other) {
  // All four coordinates are read before anything is placed, since place overwrites GridX and
  // GridZ. For a doll at (1, 1) and a piece at (2, 1), the doll's GridX is already 2 when the
  // piece is sent to column 1.
  const int dx = doll->GridX, dz = doll->GridZ, ox = other->GridX, oz = other->GridZ;
  ContainerGrid* dollCell = GB->ContainerGrids().Get(dx, dz).Get();
  ContainerGrid* otherCell = GB->ContainerGrids().Get(ox, oz).Get();
  if (!dollCell || !otherCell) return;
  auto place = [this](BallManager* piece, ContainerGrid* cell) {
    piece->transform().SetParent(&cell->transform(), true);
    piece->SetGridPos(cell->GridX, cell->GridZ);
    GB->BallMgrsArr().Place(cell->GridX, cell->GridZ, piece);
    piece->gameObject()->SetName(GameBoardManager::GetBallName(cell->GridX, cell->GridZ));
    piece->transform().SetLocalPosition(engine::Vector3::Zero());
    piece->transform().SetLocalScale({1, 1, 1});
  };
  // Each placement overwrites the slot the other piece held, so after both calls neither slot has
  // an old entry. Running just one would leave a piece listed in two cells.
  place(doll, otherCell);
  place(other, dollCell);
  engine::Tweens::Kill(&doll->transform());
  engine::Tweens::Kill(&other->transform());
  // This has to follow the placement, because it passes the piece's new row.
  if (GB->GBLayer()) GB->GBLayer()->ReachedDown(other, other->GridZ);
  ChangeDirection(doll);
  if (other->CurBallType == PlayerType::Doll) ChangeDirection(other);
}

void GB_Beetles::MoveFail(BallManager* ball) {
  if (!ball) return;
  engine::Transform& t = ball->transform();
  engine::Vector3 d = Towards(ball->CurBallDirection) * 0.2f;
  engine::Vector3 at = t.localPosition();
  if (d.x != 0) {
    engine::Tweens::MoveLocalX(t, at.x + d.x, 0.25f)->SetEase(engine::Ease::OutBounce);
    // The return starts at 0.255 s, just after the 0.25 s nudge, and ends at 0.505 s, before the
    // turn at 0.55 s. It goes to local 0, the cell's centre, so the doll can't drift over repeated
    // failures.
    engine::Tweens::MoveLocalX(t, 0, 0.25f)->SetDelay(0.255f);
  } else {
    engine::Tweens::MoveLocalZ(t, at.z + d.z, 0.25f)->SetEase(engine::Ease::OutBounce);
    engine::Tweens::MoveLocalZ(t, 0, 0.25f)->SetDelay(0.255f);
  }
  engine::Ref<BallManager> ref = ball;
  engine::Scheduler::After(kTurnAfterFail, [this, ref] {
    if (ref) ChangeDirection(ref.Get());
  }, this);
}

void GB_Beetles::ChangeDirection(BallManager* ball) {
  if (!ball) return;
  // The upper bound is exclusive, so the draw gives 1 to 4. Drawing the current direction leaves
  // the doll as it is, with no animation.
  const auto d = static_cast<PlayerDirection>(engine::Random::Range(1, 5));
  if (d == ball->CurBallDirection) return;
  ball->CurBallDirection = d;
  engine::Ref<BallManager> ref = ball;
  // The direction itself has changed at once; just the marker waits, moving near the end of the
  // 0.4 s shrink.
  engine::Scheduler::After(0.35, [ref] {
    if (ref) PlaceMarkers(ref.Get());
  }, this);
  engine::Transform& t = ball->transform();
  engine::Tweens::Scale(t, 0.9f, 0.4f);
  engine::Tweens::Scale(t, 1.f, 0.3f)->SetDelay(0.4f)->SetEase(engine::Ease::OutBack);
}

void GB_Beetles::ResetAllBugsFlags() {
  GB->BallMgrsArr().ForEach([](const engine::Ref<BallManager>& ref) {
    if (Beetle* doll = ref ? ref->GetComponent<Beetle>() : nullptr) doll->gotHit = doll->gotMoved = false;
  });
}
