/*
 * Turns the first touch, or the pointer button in development builds, into begin, move and release
 * steps that build, shorten and hand over a link of pieces. The link itself lives in the board's
 * Blast() component and is changed through its operations, while this class holds just the
 * finger's state: IsTouchDown and DragPos. ProcessInput picks phase and point, ProcessTouchInput
 * calls the matching handler, and a begin has to start a link before moves have any effect. A
 * release resolves the link first and clears its marks afterwards; CutHeldLink drops it without
 * resolving. UpdateTouch then passes link and finger to the markers, whose segment SmartLink reads
 * back on later moves.
 */
#include "board/GameBoardTouch.h"
#include "board/GameBoardTurn.h"

#include <algorithm>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardEffects.h"
#include "board/GameBoardLayers.h"
#include "board/BoardElement.h"
#include "board/GameBoardManager.h"
#include "board/UtilsMath.h"
#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "board/ConstantsGame.h"
#include "board/GameHint.h"
#include "board/BoardReports.h"
#include "board/TouchMarkersManager.h"

namespace {

// Falls back to the main camera when the board has no camera object or that object carries no
// Camera. The result can still be null, so callers check it.
engine::Camera* BoardCamera(const GameBoardManager& board) {
  engine::GameObject* go = board.MainCamera();
  engine::Camera* camera = go ? go->GetComponent<engine::Camera>() : nullptr;
  return camera ? camera : engine::Camera::main();
}

bool MenuOpen() { return BoardReports::Current().menuOpen(); }

}  // namespace

GameBoardTouch::GameBoardTouch(GameBoardManager& board) : GB(&board) {}

// ---------------------------------------------------------------- reading input

void GameBoardTouch::ProcessInput(bool IsLevelCleared, bool IsInputEnabled) {
  // With input off no event is handled, not even a release, so a link being drawn stays as it is
  // until a later event or CutHeldLink.
  if (IsLevelCleared || !IsInputEnabled) return;
  engine::TouchPhase phase;
  engine::Vector2 point;
  if (engine::Input::touchCount() > 0) {
    // Further fingers are ignored: a link follows touch 0 alone.
    engine::Touch first = engine::Input::GetTouch(0);
    phase = first.phase;
    point = first.position;
  } else if (engine::Application::isDebugBuild()) {
    // Development builds: the primary pointer button stands in for the first touch.
    if (engine::Input::GetMouseButtonDown(0)) {
      // The press is tested before the held state, so the frame of the press gives Began even if
      // the button already counts as held.
      phase = engine::TouchPhase::Began;
    } else if (engine::Input::GetMouseButtonUp(0)) {
      phase = engine::TouchPhase::Ended;
    } else if (engine::Input::GetMouseButton(0)) {
      phase = engine::TouchPhase::Moved;
    } else {
      return;
    }
    engine::Vector3 mouse = engine::Input::mousePosition();
    point = {mouse.x, mouse.y};
  } else {
    return;
  }
  // Reached only with a touch or button event, a resting finger included, so the hint counter
  // starts over as long as the player touches the screen.
  GameHint::ResetCounter();
  ProcessTouchInput(phase, point);
}

void GameBoardTouch::ProcessTouchInput(engine::TouchPhase phase, engine::Vector2 touchPos) {
  GB->Blast()->DropGone(false);
  switch (phase) {
    // A cancelled touch counts as a release: its link is resolved, not dropped.
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled: TouchEnded(); break;
    case engine::TouchPhase::Moved: TouchMoved(touchPos); break;
    case engine::TouchPhase::Began: TouchBegan(touchPos); break;
    // A resting finger leaves the link alone, but DragPos is still refreshed below.
    case engine::TouchPhase::Stationary: break;
  }
  // The handlers above work from the screen point. DragPos is renewed after them and is what
  // UpdateTouch gives to the markers.
  engine::Camera* camera = GB ? BoardCamera(*GB) : nullptr;
  if (!camera) return;
  engine::Ray ray = camera->ScreenPointToRay(touchPos);
  float enter = 0;
  // A ray that misses the board plane leaves DragPos at its last value.
  if (XZPlane().Raycast(ray, enter)) DragPos = ray.GetPoint(enter);
}

BallManager* GameBoardTouch::GetTouchedBallMgr(engine::Vector2 TouchPosition) const {
  engine::Camera* camera = GB ? BoardCamera(*GB) : nullptr;
  if (!camera) return nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(TouchPosition), hit, engine::Physics::Infinity,
                                ConstantsGame::BallLayerMask)) {
    return nullptr;
  }
  engine::GameObject* go = hit.gameObject();
  // The collider that was hit may sit on a child object, so the piece is looked for upward from
  // it.
  return go ? go->GetComponentInParent<BallManager>() : nullptr;
}

// ---------------------------------------------------------------- helpers

bool GameBoardTouch::InLink(const BallManager* piece) const {
  // The piece must not be null: an entry whose reference gives null would compare equal to it.
  const auto& link = GB->Blast()->Link().TouchedBallMgrsList;
  return std::any_of(link.begin(), link.end(), [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
}

bool GameBoardTouch::Covered(const BallManager* piece) const {
  // A position without a cell counts as uncovered. The piece itself must not be null.
  const ContainerGrid* cell = GB->ContainerGrids().Get(piece->GridX, piece->GridZ).Get();
  return cell && cell->cloud;
}

void GameBoardTouch::LinkSound(const BallManager* at) const {
  FMODAudioManager* audio = FMODAudioManager::Instance();
  // The event gets the current link length, so callers change the link first: after a cut back to
  // two pieces it is played with 2.
  if (audio && at) audio->PlayLinkEvent(static_cast<int>(GB->Blast()->Link().TouchedBallMgrsList.size()), at->transform().position());
}

void GameBoardTouch::ResetSheep(BallManager* sheep) const {
  // The sheep has no colour until it links again.
  GameBoardLayers* layers = GB->GBLayer();
  // The handler is found by the piece's present kind. A null piece, absent layers or a kind
  // without a handler make this a no-op, which lets callers pass references unchecked.
  if (BoardElement* own = layers && sheep ? layers->HandlerForKind(sheep->CurBallType) : nullptr) own->OnColourReset(sheep);
}

// ---------------------------------------------------------------- begin

void GameBoardTouch::TouchBegan(engine::Vector2 touchPos) {
  GameBoardManager& b = *GB;
  // Leaves before anything is touched, so neither the earlier gesture's state nor IsTouchDown
  // changes.
  if (b.Turn()->IsLevelPassNoDelay() || MenuOpen()) return;
  // A new gesture owns no shape or power-up of an earlier one.
  b.Blast()->BeginGesture();
  // Set even when the finger lands on no piece; the link decides whether later moves do anything.
  IsTouchDown = true;
  GameBoardBoosters* boosters = b.GBLayer() ? b.GBLayer()->Boosters() : nullptr;
  if (boosters) boosters->ClearLinkPowerUps();
  BallManager* piece = GetTouchedBallMgr(touchPos);
  if (!piece || Covered(piece)) return;
  // Tested before CanBeLinked, so a piece that cannot join a link can still receive a booster.
  if (piece->CanPlaceBoostersOnIt && BoardReports::Current().armedBooster().on) {
    PlaceArmedBooster(piece);
    return;
  }
  if (!piece->CanBeLinked || piece->StopStartTouch) {
    piece->Wiggle();
    return;
  }
  StartLink(piece);
}

void GameBoardTouch::PlaceArmedBooster(BallManager* piece) {
  GameBoardManager& b = *GB;
  // The booster calls below are given no piece, so the target is recorded beforehand. No link is
  // started on this path.
  b.Blast()->SetFirstBall(piece);
  if (GameBoardEffects* fx = b.GBLayer() ? b.GBLayer()->Effects() : nullptr) fx->ChangeColorForMakrers(piece, true);
  GameBoardBoosters* boosters = b.GBLayer() ? b.GBLayer()->Boosters() : nullptr;
  if (!boosters) return;
  // Asked again after each: setting one booster off may disarm the bar.
  const BoardReports& session = BoardReports::Current();
  if (session.armedBooster().bomb) boosters->AddBomb(false, false, false);
  if (session.armedBooster().rocket) boosters->AddRocket(false);
  if (session.armedBooster().colour) boosters->SwitchColor(false);
  if (session.armedBooster().rocketLine) boosters->AddRocketLine(false, 1);
}

void GameBoardTouch::StartLink(BallManager* piece) {
  GameBoardManager& b = *GB;
  // Comes first because the effects read selectedBalls and the sound reads the link length.
  b.Blast()->StartLink(piece);
  if (GameBoardEffects* fx = b.GBLayer() ? b.GBLayer()->Effects() : nullptr) {
    fx->ChangeColorForMakrers(piece, true);
    fx->SetChainColor(piece->GetBallColor());
    fx->PlayBallTouchedEffects(b.Blast()->Link().selectedBalls);
  }
  LinkSound(piece);
  b.Blast()->DoPerfectValues(false);
  // A sheep at the head has no colour to offer yet, so it is registered as waiting. ClearLinkMarks
  // resets the waiting sheep when the gesture ends.
  if (piece->CurBallType == PlayerType::Sheep && b.GBLayer()) {
    b.GBLayer()->SheepWaitsForColour(piece);
  }
}

// ---------------------------------------------------------------- move

BallManager* GameBoardTouch::SmartLink(const BallManager* last) const {
  TouchMarkersManager* markers = TouchMarkersManager::Instance();
  engine::GameObject* active = markers ? markers->ActiveLink.Get() : nullptr;
  // A segment with a z scale of 1 or less is too short to search with: 1.0 stops here, 1.4 goes
  // on.
  if (!active || !active->activeInHierarchy() || active->transform().localScale().z <= 1) return nullptr;
  const engine::BoxCollider* segment = active->GetComponent<engine::BoxCollider>();
  if (!segment) return nullptr;
  // The scan runs through x and then z, and the first overlap wins, not the nearest piece. With
  // matches at (2, 5) and (3, 1), the piece at (2, 5) is returned.
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* p = GB->BallMgrsArr().Read(x, z).Get();
      // Being next to the last piece is not tested here; TouchMoveSelectBall refuses a piece that
      // is no neighbour.
      if (!p || p == last || !GB->CanBeLinked(last, p)) continue;
      const engine::SphereCollider* pick = p->GetComponent<engine::SphereCollider>();
      if (pick && engine::Physics::CheckBoundsIntersect(segment, pick)) {
        engine::Log::Debug("smart link");
        return p;
      }
    }
  }
  return nullptr;
}

void GameBoardTouch::TouchMoved(engine::Vector2 touchPos) {
  IsTouchDown = true;
  const auto& link = GB->Blast()->Link().TouchedBallMgrsList;
  // A finger that slides in from an empty place cannot start a link; that takes a new Began.
  if (link.empty()) return;
  BallManager* piece = GetTouchedBallMgr(touchPos);
  BallManager* last = link.back().Get();
  if (!piece && last) piece = SmartLink(last);
  if (!piece) return;
  if (!InLink(piece)) {
    TouchMoveSelectBall(piece);
    return;
  }
  // Tried before cutting back, because returning to a linked piece may mean either closing a shape
  // or undoing steps. The cut would destroy the shape's points.
  if (TryCloseShape(piece)) return;
  TouchMoveUnselectBall(piece);
}

bool GameBoardTouch::TryCloseShape(BallManager* piece) {
  GameBoardManager& b = *GB;
  GameBoardBoosters* boosters = b.GBLayer() ? b.GBLayer()->Boosters() : nullptr;
  const DotsConfig& dots = ABTestManager::DotsConfig;
  const GamePlayConfig& play = ABTestManager::GamePlayConfig;
  const auto& link = b.Blast()->Link().TouchedBallMgrsList;
  bool diamond = boosters && boosters->isDiamond;
  // Staying on the last piece is no return, and a shape that is already closed cannot be closed
  // again.
  if (!(dots.SquareConnect || play.ThreeShape) || diamond || b.Blast()->Link().isSquareSelected || piece == link.back().Get()) {
    return false;
  }
  std::vector<engine::Vector2> points;
  // The points run from the touched piece to the end, so a lead-in does not count. For the link
  // (0,0), (1,0), (2,0), (2,1), (1,1) with the finger back on (1,0), the four points from (1,0) on
  // are tested and (0,0) is left out.
  auto first = std::find_if(link.begin(), link.end(), [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
  for (auto it = first; it != link.end(); ++it) {
    if (const BallManager* p = it->Get()) points.push_back({static_cast<float>(p->GridX), static_cast<float>(p->GridZ)});
  }
  if (dots.SquareConnect && UtilsMath::IsRectanglePoints(points)) {
    // Has to come before the loop is marked closed, since TouchMoveSelectBall refuses any piece
    // once it is. It adds the touched piece a second time, as the loop's final entry.
    TouchMoveSelectBall(piece);
    b.Blast()->SetLoopClosed(true);
    UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
    // With SquareItem on, the loop is rewarded by a colour clear instead of the perfect values;
    // without a boosters component the perfect values are used after all.
    if (play.SquareItem && boosters) {
      boosters->isColorClearBoom = true;
    } else {
      b.Blast()->DoPerfectValues(true);
    }
    return true;
  }
  if ((play.ThreeShape && UtilsMath::IsThreePoints(points)) ||
      (play.DiamondShape && UtilsMath::IsAnyRectanglePoints(points))) {
    // Same order as for the loop: isDiamond would make the selection return early.
    TouchMoveSelectBall(piece);
    if (boosters) boosters->isDiamond = true;
    UtilsVibrate::Vibrate(HapticTypes::HeavyImpact);
    return true;
  }
  return false;
}

void GameBoardTouch::TouchMoveSelectBall(BallManager* piece) {
  if (!GB || !piece) return;
  GameBoardManager& b = *GB;
  const auto& link = b.Blast()->Link().TouchedBallMgrsList;
  GameBoardBoosters* boosters = b.GBLayer() ? b.GBLayer()->Boosters() : nullptr;
  // There is no test for pieces already linked, because TryCloseShape passes one on purpose to
  // close a shape.
  if (Covered(piece) || b.Blast()->Link().isSquareSelected || (boosters && boosters->isDiamond) || link.empty()) return;
  BallManager* last = link.back().Get();
  if (!last || piece == last || !b.CanBeLinked(last, piece) || !last->IsNeighbor(piece)) return;
  b.Blast()->ExtendLink(piece);
  // The values shown on paint pieces are recounted by DoPerfectValues below, from the same link:
  // nothing in between changes what they are read from.
  b.Blast()->RecalculatePairsPreview();
  LinkSound(piece);
  b.Blast()->DoPerfectValues(false);
  if (b.GBLayer()) b.GBLayer()->BallSelected(piece);
}

void GameBoardTouch::TouchMoveUnselectBall(BallManager* piece) {
  if (!GB || !piece) return;
  GameBoardManager& b = *GB;
  const auto& link = b.Blast()->Link().TouchedBallMgrsList;
  GameBoardBoosters* boosters = b.GBLayer() ? b.GBLayer()->Boosters() : nullptr;
  bool shapeClosed = b.Blast()->Link().isSquareSelected || (boosters && boosters->isDiamond);
  // After a shape closes, the finger still rests on the repeated last entry; without this exit the
  // next move would open the shape again.
  if (link.empty() || (shapeClosed && piece == link.back().Get())) return;
  // Read before the flag is cleared on the next line; the loop below needs the old value.
  bool wasSquare = b.Blast()->Link().isSquareSelected;
  b.Blast()->SetLoopClosed(false);
  // The shape is open again: neither its flying boom nor its colour clear is owed any more.
  if (boosters) {
    boosters->isDiamond = false;
    boosters->isColorClearBoom = false;
  }
  // Finds the earlier of two entries when a closed loop holds the piece twice.
  auto first = std::find_if(link.begin(), link.end(), [piece](const engine::Ref<BallManager>& r) { return r.Get() == piece; });
  // The number of entries to keep. In the closed loop A B C D A with the finger on C, the index is
  // 2 and cut is 3: D is unselected, the final A is skipped because A stays as the head, and A B C
  // remain.
  size_t cut = static_cast<size_t>(first - link.begin()) + 1;
  // Nothing follows the piece, as when the finger rests on the last one of an open link, so there
  // is no vibration or sound.
  if (cut >= link.size()) return;
  UtilsVibrate::Vibrate(HapticTypes::SoftImpact);
  for (size_t i = cut; i < link.size(); ++i) {
    // After a loop the final entry repeats a piece that stays linked.
    if (wasSquare && i + 1 == link.size()) continue;
    if (b.GBLayer()) b.GBLayer()->BallUnselect(link[i].Get());
  }
  // The entries are cut after the loop above has read them. The link variable refers to the live
  // list, so the size checks below see the shortened link.
  b.Blast()->CutLink(cut);
  BallManager* head = link.front().Get();
  // Back to a lone sheep, the link is again as StartLink left it: the sheep gives up its colour
  // and waits anew, with the old waiting list emptied first.
  if (link.size() == 1 && head && head->CurBallType == PlayerType::Sheep && b.GBLayer()) {
    ResetSheep(head);
    b.GBLayer()->ForgetWaitingSheep();
    b.GBLayer()->SheepWaitsForColour(head);
  }
  // The values shown on paint pieces are recounted by DoPerfectValues, as on a step forward.
  b.Blast()->RecalculatePairsPreview();
  LinkSound(link.back().Get());
  b.Blast()->DoPerfectValues(false);
}

// ---------------------------------------------------------------- release

void GameBoardTouch::TouchEnded() {
  GameBoardManager& b = *GB;
  IsTouchDown = false;
  // Resolution comes before the clean-up, which resets colours and removes the chain.
  b.Blast()->PerformBlast();
  ClearLinkMarks();
}

void GameBoardTouch::CutHeldLink() {
  if (!GB || !IsTouchDown) return;
  GameBoardManager& b = *GB;
  const auto& link = b.Blast()->Link().TouchedBallMgrsList;
  // A finger that is down without a link has nothing to drop, and IsTouchDown stays set.
  if (link.empty()) return;
  engine::Log::Info("The board is held: the link being drawn is dropped");
  IsTouchDown = false;
  // The pieces joined after the first give back the colour the link lent them, as on a step back;
  // a loop's final entry is its first piece again.
  bool loop = b.Blast()->Link().isSquareSelected;
  // Starts at 1 because the first piece is treated apart below: it is reset only if it is a sheep.
  for (size_t i = 1; i < link.size(); ++i) {
    if (loop && i + 1 == link.size()) continue;
    if (b.GBLayer()) b.GBLayer()->BallUnselect(link[i].Get());
  }
  // A booster may have taken over firstBall: the link's own first piece is its front.
  BallManager* head = link.front().Get();
  if (head && head->CurBallType == PlayerType::Sheep) ResetSheep(head);
  // Comes after the unselecting and the sheep's reset, which still read the link's entries.
  b.Blast()->DropLink();
  ClearLinkMarks();
}

void GameBoardTouch::ClearLinkMarks() {
  GameBoardManager& b = *GB;
  if (GameBoardEffects* fx = b.GBLayer() ? b.GBLayer()->Effects() : nullptr) {
    fx->RemoveChain();
    fx->KillStarAnim();
  }
  b.Blast()->RecalculateHPBallsInLinks(false);
  b.Blast()->RecalculatePairsPreview();
  // On a release this runs after the blast, so the first piece may be gone by now.
  BallManager* first = b.Blast()->Link().firstBall.Get();
  if (first && first->CurBallType == PlayerType::Sheep) {
    if (b.Blast()->Link().isSquareSelected) {
      // A closed loop's colour is taken from the sheep here, before the reset of the waiting sheep
      // below can touch it.
      b.Blast()->KeepLoopColor(first->CurBallColor);
    } else {
      ResetSheep(first);
    }
  }
  if (b.GBLayer() && b.GBLayer()->SheepWaiting()) {
    // The list is walked before it is forgotten; ResetSheep skips references that give null.
    for (const auto& sheep : b.GBLayer()->WaitingSheep()) ResetSheep(sheep.Get());
    b.GBLayer()->ForgetWaitingSheep();
  }
}

void GameBoardTouch::UpdateTouch() {
  if (TouchMarkersManager* markers = TouchMarkersManager::Instance()) {
    // Called with the finger up as well, so the markers learn of the release from IsTouchDown
    // being false.
    markers->UpdateTouchMarker(IsTouchDown, GB->Blast()->Link().TouchedBallMgrsList, DragPos);
  }
}
