/*
 * Turns touches into strokes and keeps the number of joined pairs per colour. LateUpdate casts a
 * ray from a new touch; a tagged object goes to StartDrawing, which readies that colour's pen, and
 * StopDrawing disarms every pen. Starting again from a joined ball first undoes the old pair, and
 * that costs a move. Tags and pens' colours run from 1 to 5, the arrays from 0 to 4.
 */
#include "minigames/draw/DrawGround.h"

#include "core/FXManager.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/tween/Tweens.h"
#include "level/GameMenuManager.h"
#include "minigames/MiniGameIcon.h"
#include "minigames/draw/BallDraw.h"
#include "minigames/draw/DrawGoal.h"
#include "minigames/terrain/DestructibleTerrain.h"
#include "minigames/terrain/RuntimeCircleClipper.h"
#include "minigames/terrain/TouchUtility.h"

namespace {

constexpr float kShakeTime = 0.2f;
constexpr float kSwellTime = 0.1f;

// The component may sit on the touched object or on a direct child; deeper levels are not
// searched.
BallDraw* BallOf(engine::GameObject* ball) {
  if (!ball) return nullptr;
  if (auto* own = ball->GetComponent<BallDraw>()) return own;
  for (engine::Transform* child : ball->transform().children()) {
    if (auto* found = child->gameObject()->GetComponent<BallDraw>()) return found;
  }
  return nullptr;
}

}  // namespace

int DrawGround::ColorOfTag(const std::string& tag) {
  // "Color3" gives '3' - '0' = 3, while "Color12" fails on its length and "Color0" on the range
  // below.
  if (tag.size() != 6 || tag.compare(0, 5, "Color") != 0) return 0;
  int c = tag[5] - '0';
  return c >= 1 && c <= kColors ? c : 0;
}

bool DrawGround::PointerReleased() {
  if (engine::Input::GetMouseButtonUp(0)) return true;
  if (TouchUtility::TouchCount() < 1) return false;
  engine::TouchPhase phase = TouchUtility::GetTouch(0).phase;
  return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

void DrawGround::Start() { mainCamera = engine::Camera::main(); }

void DrawGround::LateUpdate() {
  if (TouchUtility::TouchCount() > 0) {
    engine::Touch touch = TouchUtility::GetTouch(0);
    touchPhase = touch.phase;
    // Blocking only keeps strokes from starting; the releases below are still handled.
    if (touchPhase == engine::TouchPhase::Began && !Blocked()) {
      if (!mainCamera) mainCamera = engine::Camera::main();
      engine::RaycastHit hit;
      // A ray that hits nothing leaves the pens as they are; only a hit on something without a
      // colour tag stops them.
      if (mainCamera && engine::Physics::Raycast(mainCamera->ScreenPointToRay(touch.position), hit)) {
        engine::GameObject* object = hit.collider ? hit.collider->gameObject() : nullptr;
        int color = object ? ColorOfTag(object->tag()) : 0;
        if (color > 0) {
          StartDrawing(color, object);
        } else {
          StopDrawing();
        }
      }
    }
    if (touchPhase == engine::TouchPhase::Ended) StopDrawing();
  }
  // Outside the touch branch, so a mouse release works with no touches at all.
  if (engine::Input::GetMouseButtonUp(0)) StopDrawing();
}

bool DrawGround::Blocked() const {
  if (tutorial) return true;
  const GameMenuManager* menu = GameMenuManager::Instance();
  return menu && (menu->isOpenUI || menu->ActiveEGP);
}

void DrawGround::StopDrawing() {
  for (auto& pen : DrawColors) {
    if (!pen) continue;
    pen->CanDraw = false;
    if (pen->handEffect) pen->handEffect->SetActive(false);
  }
}

void DrawGround::PulseBall(engine::GameObject* ball) {
  if (!ball) return;
  engine::Transform& t = ball->transform();
  // An earlier pulse is ended and the scale reset, or the new shake would start from a ball
  // already swollen to 1.3.
  engine::Tweens::Kill(&t);
  t.SetLocalScale(engine::Vector3::One());
  engine::Tweens::ShakeScale(t, kShakeTime, engine::Vector3::One(), 10, 90, true)->SetLink(ball);
  // The delay equals the shake's length, so the two tweens do not work on the scale together.
  engine::Tweens::Scale(t, kBallPulse, kSwellTime)->SetDelay(kShakeTime)->SetLink(ball);
}

void DrawGround::StartDrawing(int color, engine::GameObject* ball) {
  BallDraw* S = BallOf(ball);
  // The range is checked before indexing; colour 3 uses pen 2.
  RuntimeCircleClipper* pen = color >= 1 && color <= kColors ? DrawColors[static_cast<size_t>(color - 1)].Get() : nullptr;
  if (!S || !pen) {
    engine::Log::Warning("[Draw] a stroke of colour " + std::to_string(color) + " has no " + (S ? "pen" : "ball"));
    return;
  }
  UtilsVibrate::Vibrate(HapticTypes::LightImpact);
  if (DrawGoal* goal = DrawGoal::Instance()) goal->LookForData();
  if (FXManager* fx = FXManager::Instance()) fx->Splash(ball->transform().position(), pen->color);
  PulseBall(ball);
  // If the partner is connected too, the pair was complete. If only this ball is, it was an
  // unfinished stroke, and clearing its paint costs no move.
  if (S->isConnected) {
    BallDraw* partner = S->OtherBall.Get();
    if (partner && partner->isConnected) {
      // Re-drawing a connected pair takes its path away and costs a move.
      partner->isConnected = false;
      // Paint is cleared by ball ID, so each ball of the pair needs its own reset; this ball's
      // follows below.
      if (pen->terrain) pen->terrain->ResetDraw(partner->ballID);
      partner->OtherBall = nullptr;
      S->OtherBall = nullptr;
      // Lowered before MoveDone, whose goal test must already see the pair as gone.
      ColorConnect[static_cast<size_t>(color - 1)] -= 1;
      MoveDone();
    }
    S->isConnected = false;
    if (pen->terrain) pen->terrain->ResetDraw(S->ballID);
  }
  pen->startBall = ball;
  S->isConnected = true;  // a stroke in progress counts as connected for the paint checks
  pen->Draw(S->ballID);
  pen->ErrorDraw = false;
  engine::Vector3 at = ball->transform().position();
  // The pen takes the ball's x and y but lies at z 0, whatever the ball's depth.
  pen->transform().SetPosition({at.x, at.y, 0});
}

void DrawGround::MoveDone() {
  DrawGoal* goal = DrawGoal::Instance();
  if (!goal) return;
  // Spent before the test, so that using the last move is noticed at once.
  goal->LessMoves();
  goal->LookForData();
}

void DrawGround::ShowErrorAt(engine::Vector3 Pos) {
  // The move is taken even if there is no cross to show; no goal test runs here.
  if (DrawGoal* goal = DrawGoal::Instance()) goal->LessMoves();
  if (!errorX) {
    engine::Log::Warning("[Draw] no error cross to show");
    return;
  }
  engine::Transform* parent = errorX->transform().parent();
  MiniGameIcon::Show(errorX.Get(), parent ? parent->gameObject() : nullptr, Pos);
  UtilsVibrate::Vibrate(HapticTypes::Failure);
}
