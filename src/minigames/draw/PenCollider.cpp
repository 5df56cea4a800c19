/*
 * Follows a pen while it paints and decides what each new contact does to its stroke. Update first
 * drops an unfinished stroke on release, then gathers overlaps with balls, obstacles and paint and
 * passes on to OnContact what was not touched in the previous pass. That leads to a link with the
 * partner ball, an error mark, or DropStroke, which wipes the paint. The pen's CanDraw gates the
 * search and its ErrorDraw marks a spoiled stroke, while the level's counts live in DrawGround and
 * DrawGoal.
 */
#include "minigames/draw/PenCollider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <polyclipping/clipper.hpp>

#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/Prefs.h"
#include "level/AddCointEffect.h"
#include "minigames/draw/BallDraw.h"
#include "minigames/draw/DrawGoal.h"
#include "minigames/draw/DrawGround.h"
#include "minigames/draw/ObstacleDraw.h"
#include "minigames/terrain/DestructibleBlock.h"
#include "minigames/terrain/DestructibleTerrain.h"
#include "minigames/terrain/RuntimeCircleClipper.h"
#include "minigames/terrain/VectorEx.h"

namespace {

// Direct children are searched first and the object itself only when no child has the component;
// the result is null when neither does.
BallDraw* StartBallOf(engine::GameObject* ball) {
  if (!ball) return nullptr;
  for (engine::Transform* child : ball->transform().children()) {
    if (auto* found = child->gameObject()->GetComponent<BallDraw>()) return found;
  }
  return ball->GetComponent<BallDraw>();
}

engine::GameObject* ParentOf(engine::GameObject* o) {
  engine::Transform* parent = o ? o->transform().parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace

void PenCollider::Awake() {
  pen = GetComponent<RuntimeCircleClipper>();
  // The stored number counts from 0, so a stored 0, or nothing stored, gives level 1.
  levelNumber = engine::Prefs::GetInt(DrawGoal::kDrawLevelNumber, 0) + 1;
}

void PenCollider::ClearContacts() { touching_.clear(); }

void PenCollider::Update() {
  if (!pen) return;
  if (DrawGround::PointerReleased() && pen->CanDraw) {
    BallDraw* S = StartBallOf(pen->startBall);
    // Connect sets OtherBall, so a start ball without one means the stroke never reached its
    // partner.
    if (S && !S->OtherBall) DropStroke(*S);
  }
  // CanDraw is read again because the drop above may have just stopped the pen.
  if (pen->CanDraw) FindContacts();
}

// Paint is wiped by the ball's id, so it must equal the number ExecuteClip wrote into the blocks.
void PenCollider::DropStroke(BallDraw& S) {
  S.isConnected = false;
  if (pen->terrain) pen->terrain->ResetDraw(S.ballID);
  pen->StopDraw();
  ClearContacts();
}

// Samples the pen's circle instead of intersecting shapes: its centre, then eight points on the
// rim 45 degrees apart, and one hit is enough. Blocks with indx 0 do not count, so paint without
// an owner is not felt.
bool PenCollider::TouchesPaint(engine::GameObject* block) const {
  auto* b = block->GetComponent<DestructibleBlock>();
  if (!b || b->indx == 0 || b->polygons.empty()) return false;
  const DestructibleTerrain* terrain = nullptr;
  if (engine::GameObject* parent = ParentOf(block)) terrain = parent->GetComponent<DestructibleTerrain>();
  engine::Vector2 offset = terrain ? terrain->GetPositionOffset() : engine::Vector2{};
  engine::Vector3 at = transform().position();
  constexpr int kProbes = 8;
  for (int i = 0; i <= kProbes; ++i) {
    engine::Vector2 p{at.x - offset.x, at.y - offset.y};
    if (i > 0) {
      float t = 6.2831853f * static_cast<float>(i) / kProbes;
      p += engine::Vector2{std::cos(t), std::sin(t)} * contactRadius;
    }
    ClipperLib::IntPoint q{VectorEx::ToInt64(p.x), VectorEx::ToInt64(p.y)};
    int winding = 0;
    for (const auto& path : b->polygons) {
      // Clipper turns outer outlines and holes opposite ways, so inside a hole the sum is 1 - 1 =
      // 0, which is no paint. Paths under three points enclose nothing, such as the empty one
      // ResetDraw leaves.
      if (path.size() >= 3 && ClipperLib::PointInPolygon(q, path) != 0) winding += ClipperLib::Orientation(path) ? 1 : -1;
    }
    if (winding > 0) return true;
  }
  return false;
}

void PenCollider::FindContacts() {
  DrawGround* ground = DrawGround::Instance();
  if (!ground) return;
  engine::Vector3 at = transform().position();
  std::vector<engine::GameObject*> now;
  for (const auto& held : ground->balls) {
    BallDraw* ball = held.Get();
    if (!ball || !ball->gameObject()->activeInHierarchy()) continue;
    engine::Vector3 c = ball->transform().position();
    float dx = c.x - at.x, dy = c.y - at.y, reach = ball->radius + contactRadius;
    // Comparing squares avoids a root, and circles that merely meet do not count.
    if (dx * dx + dy * dy < reach * reach) now.push_back(ball->gameObject());
  }
  for (const auto& held : ground->obstacles) {
    ObstacleDraw* obstacle = held.Get();
    auto* box = obstacle && obstacle->gameObject()->activeInHierarchy() ? obstacle->GetComponent<engine::BoxCollider>() : nullptr;
    if (!box) continue;
    engine::Bounds b = box->bounds();
    // Clamping the pen's centre to the box gives the box's nearest point, or the centre itself
    // when it is inside, where the distance is 0.
    float nx = std::clamp(at.x, b.min().x, b.max().x), ny = std::clamp(at.y, b.min().y, b.max().y);
    if ((nx - at.x) * (nx - at.x) + (ny - at.y) * (ny - at.y) < contactRadius * contactRadius) {
      now.push_back(obstacle->gameObject());
    }
  }
  for (auto& other : ground->DrawColors) {
    DestructibleTerrain* terrain = other ? other->terrain : nullptr;
    if (!terrain || terrain->blockSize <= 0) continue;
    engine::Vector2 local = engine::Vector2{at.x, at.y} - terrain->GetPositionOffset();
    // Rounding down puts a pen just below the lower edge in block -1, so the search still includes
    // block 0. Looking one block each way is enough while contactRadius is no larger than a block.
    int bx = static_cast<int>(std::floor(local.x / terrain->blockSize));
    int by = static_cast<int>(std::floor(local.y / terrain->blockSize));
    for (int x = bx - 1; x <= bx + 1; ++x) {
      for (int y = by - 1; y <= by + 1; ++y) {
        DestructibleBlock* block = terrain->BlockAt(x, y);
        if (block && TouchesPaint(block->gameObject())) now.push_back(block->gameObject());
      }
    }
  }
  std::vector<engine::GameObject*> entered;
  for (engine::GameObject* o : now) {
    if (std::find(touching_.begin(), touching_.end(), o) == touching_.end()) entered.push_back(o);
  }
  // Stored before the contacts are handled: DropStroke and Finish clear this list, and storing it
  // afterwards would bring the old contacts back.
  touching_ = std::move(now);
  for (engine::GameObject* o : entered) {
    if (!pen->CanDraw) break;  // the stroke ended on an earlier contact of this frame
    OnContact(o, at);
  }
}

// Tags separate the cases. Another ball with the pen's tag ends the stroke, by a link or, if the
// pen has erred or the ball is taken, by a drop. A different tag only sets ErrorDraw, and painting
// goes on until a release or the partner ball drops the stroke.
void PenCollider::OnContact(engine::GameObject* O, engine::Vector3 point) {
  if (!pen || !pen->startBall || !O) return;
  engine::GameObject* B = pen->startBall;
  BallDraw* S = StartBallOf(B);
  if (!S) return;
  const std::string& penTag = gameObject()->tag();
  const bool sameTag = O->tag() == penTag;
  const bool ownBall = ParentOf(O) == B;
  BallDraw* E = O->GetComponent<BallDraw>();
  DrawGround* ground = DrawGround::Instance();
  if (!ownBall && sameTag && E) {
    if (pen->ErrorDraw) {
      DropStroke(*S);
      return;
    }
    if (!E->isConnected) {
      Connect(*S, *E);
      Finish(*E);
      return;
    }
    // The partner is taken by another stroke.
    if (ground) ground->ShowErrorAt(point);
    DropStroke(*S);
    return;
  }
  if (!sameTag) {
    if (!pen->ErrorDraw) {
      pen->ErrorDraw = true;
      if (ground) ground->ShowErrorAt(point);
    }
    return;
  }
  if (!ownBall) {
    auto* block = O->GetComponent<DestructibleBlock>();
    // Blocks bearing the start ball's id are this stroke's own paint, which the pen constantly
    // overlaps.
    if (pen->ErrorDraw || (block && block->indx == S->ballID) || !S->isConnected) return;
    if (ground) ground->ShowErrorAt(point);
    DropStroke(*S);
  }
}

// Joins both balls before MoveDone and LookForData run, so the pair is already linked when they
// are called. Colours count from 1: colour 3 uses slot 2 of ColorConnect and starsColors.
void PenCollider::Connect(BallDraw& S, BallDraw& E) {
  const int c = E.color;
  ConnectionN += 1;
  if (levelNumber == 1 && ConnectionN == 1 && E.Hand) {
    E.Hand->SetActive(true);
    engine::Ref<engine::GameObject> hand = E.Hand;
    engine::Scheduler::After(kHandTime, [hand] {
      // The hand may have been destroyed during the delay, hence the Ref and this test.
      if (hand) hand->SetActive(false);
    }, this, {.name = "HideHand"});
  }
  DrawGround* ground = DrawGround::Instance();
  if (ground && c >= 1 && c <= DrawGround::kColors) ground->ColorConnect[static_cast<size_t>(c - 1)] += 1;
  E.isConnected = true;
  S.isConnected = true;
  E.OtherBall = &S;
  S.OtherBall = &E;
  if (ground) ground->MoveDone();
  UtilsVibrate::Vibrate(HapticTypes::Success);
  engine::Vector3 at = E.transform().position();
  transform().SetPosition({at.x, at.y, 0});
  if (DrawGoal* goal = DrawGoal::Instance()) goal->LookForData();
  if (ground) {
    ground->ConnectNumber += 1;
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayLinkEvent(ground->ConnectNumber, transform().position());
  }
  DrawGoal* goal = DrawGoal::Instance();
  if (goal && c >= 1 && c <= DrawGround::kColors && !goal->starsColors[static_cast<size_t>(c - 1)]) {
    // The flag is set now, not when the star is added, so a second link of this colour within the
    // delay adds no other star.
    goal->starsColors[static_cast<size_t>(c - 1)] = true;
    // From the pen's place on screen (the canvas takes it through the camera).
    engine::Vector3 from = transform().position();
    engine::Scheduler::After(kStarDelay, [from] {
      if (AddCointEffect* stars = AddCointEffect::Instance()) stars->AddNewLive(from, true);
    }, this, {.name = "ConnectionStar"});
  }
}

void PenCollider::Finish(BallDraw& E) {
  DrawGround::PulseBall(E.Ball());
  if (FXManager* fx = FXManager::Instance()) fx->Splash(E.transform().position(), pen->color);
  if (pen->handEffect) pen->handEffect->SetActive(false);
  // Ends the loop in FindContacts and keeps the coming release from dropping the linked stroke.
  pen->CanDraw = false;
  ClearContacts();
}
