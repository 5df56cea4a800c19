/*
 * Flies a cleared ball's picture from the board to its goal slot in the top bar and updates the
 * goal when it lands. Start collects the slots; DooberToObjectives picks one, turns the ball's
 * position into canvas coordinates, builds the piece and starts a tween whose completion does the
 * arrival work. The count in flying rises at launch and falls on landing, while landed only rises.
 * The tween holds objects through Ref and tests them, because they may be destroyed before it
 * ends.
 */
#include "level/DoobersManager.h"

#include "board/BallManager.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/Camera.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "level/ColorBallUI.h"
#include "level/DooberView.h"
#include "level/LevelGoal.h"

// The curve's sideways spread, from a sequence of its own: the board's random draws (and so
// the game a seed gives) stay the same whether or not pieces fly.
float DoobersManager::SpreadX() {
  // Unsigned overflow wraps by definition, so the sequence is the same on each run. The remainder
  // 0 to 4000 maps to -2.0 to 2.0: from the initial state 1, the shifted value is 16838, the
  // remainder 834 and the result -1.166.
  spreadState_ = spreadState_ * 1103515245u + 12345u;
  return static_cast<float>((spreadState_ >> 16) % 4001) / 1000.0f - 2.0f;
}

void DoobersManager::Start() {
  dooberSpeed = kStartSpeed;
  // Emptied first, so running Start again does not list the slots twice.
  colorBallTargets.clear();
  if (topBarGoalsContainer) {
    for (ColorBallUI* slot : topBarGoalsContainer->GetComponentsInChildren<ColorBallUI>()) colorBallTargets.push_back(slot);
  }
}

ColorBallUI* DoobersManager::GetTopBarTargetPosition(PlayerType type, bool isToAnyBallTarget) const {
  ColorBallUI* found = nullptr;
  for (const auto& slot : colorBallTargets) {
    // Visibility is tested at each lookup, not when the slots are collected, so a slot hidden
    // later is passed over.
    if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
    const PlayerType kind = slot->GetPlayerType();
    // There is no early exit, so the last match wins; for an any-ball goal a later Random slot
    // replaces an earlier exact match.
    if (kind == type || (isToAnyBallTarget && kind == PlayerType::Random)) found = slot.Get();
  }
  return found;
}

void DoobersManager::DooberToObjectives(BallManager* ballMngr, PlayerType objectiveType, bool goesToAnyBallGoal) {
  ColorBallUI* slot = GetTopBarTargetPosition(objectiveType, goesToAnyBallGoal);
  if (!slot || !ballMngr) return;
  const int kind = static_cast<int>(ballMngr->CurBallType);
  // Kinds 0 to 4 and the joker fly. Everything else returns before an object is made or flying is
  // raised.
  if (!((kind >= 0 && kind <= 4) || ballMngr->CurBallType == PlayerType::Joker)) return;
  engine::RectTransform* target = engine::RectTransform::Of(slot->gameObject());
  engine::Canvas* canvas = target ? target->canvas() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  if (!canvas || !camera) return;
  const engine::Vector3 world = ballMngr->transform().position();
  const engine::Vector3 s0 = camera->WorldToScreenPoint(world);
  const engine::Vector3 s1 =
      camera->WorldToScreenPoint(world + engine::Vector3{SpreadX(), 1.25f, 0});
  const engine::Vector2 start = canvas->ScreenToCanvasPoint({s0.x, s0.y});
  const engine::Vector2 middle = canvas->ScreenToCanvasPoint({s1.x, s1.y});
  const engine::Vector2 end = target->GetWorldRect().center();

  engine::GameObject* doober = engine::GameObject::Create("Doober", canvas->gameObject());
  engine::RectTransform* rect = engine::RectTransform::Of(doober);
  rect->SetSizeDeltaAndAnchoredPosition({kSize, kSize}, start);
  auto* image = doober->AddComponent<engine::Image>();
  engine::Color colour = ballMngr->GetBallColor();
  colour.a = 1;
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  // Its look: the piece's icon, and a glow in its colour around it.
  auto* view = doober->AddComponent<DooberView>();
  view->dooberImage = image;
  engine::GameObject* glow = engine::GameObject::Create("Glow", doober);
  engine::RectTransform::Of(glow)->SetSizeDeltaAndAnchoredPosition({kSize * 1.3f, kSize * 1.3f}, {});
  view->glow = glow->AddComponent<engine::Image>();
  view->glow->SetSprite(kGlowSprite);
  view->glow->SetRaycastTarget(false);
  // A ball without an icon of its own flies with the default picture.
  view->SetSprite(ballMngr->ballIcon.empty() ? defaultBall : ballMngr->ballIcon);
  view->SetVfxColors(colour);
  engine::Ref<DooberView> viewRef = view;
  ++flying;
  // A curve through the three points, at an even speed.
  const float length = (middle - start).Magnitude() + (end - middle).Magnitude();
  // 600 canvas units at speed 1200 take 0.5 seconds. The lower bound of 1 on the speed prevents a
  // division by zero, and 0.05 keeps very short flights visible.
  const float duration = std::max(0.05f, length / std::max(1.0f, dooberSpeed));
  engine::Ref<engine::RectTransform> moving = rect;
  engine::Ref<DoobersManager> self = this;
  engine::Ref<ColorBallUI> landing = slot;
  // Unknown serves as the mark for the any-ball goal. A joker flying there therefore lowers that
  // goal, while a joker flying to another slot lowers nothing.
  const PlayerType lowered = goesToAnyBallGoal ? PlayerType::Unknown : ballMngr->CurBallType;
  engine::Tweens::Float(0, 1, duration, [moving, start, middle, end](float t) {
    engine::RectTransform* box = moving.Get();
    if (!box) return;
    // Catmull-Rom through start, middle and end with the ends repeated.
    auto cr = [](engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, float u) {
      const float u2 = u * u, u3 = u2 * u;
      return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
              (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) * 0.5f;
    };
    // Both halves meet at middle, the first ending there and the second starting there at t = 0.5.
    // The InBack ease dips below 0 at first, so the piece draws back a little before it leaves.
    const engine::Vector2 p = t < 0.5f ? cr(start, start, middle, end, t * 2) : cr(start, middle, end, end, t * 2 - 1);
    box->SetAnchoredPosition(p);
  })
      ->SetEase(easeType)
      ->SetLink(doober)
      ->OnComplete([self, landing, lowered, viewRef, doober = engine::Ref<engine::GameObject>(doober)] {
        if (viewRef) viewRef->PlayFinalImpactVFX();
        if (LevelGoal* goal = LevelGoal::Instance()) {
          // A joker lowers no number; the any-ball goal is -1.
          if (lowered == PlayerType::Unknown) {
            goal->UpdateBallsText(static_cast<PlayerType>(-1));
          } else if (lowered != PlayerType::Joker) {
            goal->UpdateBallsText(lowered);
          }
        }
        if (landing) {
          engine::Transform& t = landing->transform();
          t.SetLocalScale({1.2f, 1.2f, 1.2f});
          engine::Tweens::Scale(t, 1.0f, 0.08f)->SetLink(landing->gameObject());
        }
        if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::LightImpact);
        // The piece stays for kLinger seconds so that its impact particles can be seen.
        if (doober) engine::Objects::Destroy(doober.Get(), kLinger);
        if (!self) return;
        self->flying -= 1;
        self->landed += 1;
      });
}
