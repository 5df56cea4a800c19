#include "menu/UtilsTween.h"

#include <vector>

#include "core/FXManager.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

void PopTarget(engine::Transform& target) {
  target.SetLocalScale(Vector3::One() * UtilsTween::kArrivalPop);
  engine::Tweens::Scale(target, 1.f, UtilsTween::kArrivalPopTime);
}

void StartCurve(engine::Transform& flyer, Ref<GameObject> target, int speed, float CurvX, float CurvY,
                std::function<void()> onComplete) {
  if (!target) return;
  Vector3 p0 = flyer.position();
  float spreadX = UtilsTween::kCurveSpreadX * CurvX;
  // Drawn one at a time: the order of a call's arguments differs between compilers, and one
  // seed must fly the same curve in every build (rise first, as the games recorded so far did).
  const float rise = engine::Random::Range(UtilsTween::kCurveMinY * CurvY, UtilsTween::kCurveMaxY * CurvY);
  const float sideways = engine::Random::Range(-spreadX, spreadX);
  Vector3 p1 = p0 + Vector3(sideways, rise, 0);
  Vector3 p2 = target->transform().position();
  // Without a curve the control point is the start itself; leaving it out keeps the curve from
  // looping back over a zero-length first stretch.
  std::vector<Vector3> points = {p1, p2};
  if ((p1 - p0).SqrMagnitude() < 1e-10f) points = {p2};
  engine::Tweens::Path(flyer, std::move(points), static_cast<float>(speed), engine::PathType::CatmullRom)
      ->SetSpeedBased()
      ->SetEase(engine::Ease::InExpo)
      ->OnComplete([target, onComplete = std::move(onComplete)] {
        if (target) PopTarget(target->transform());
        if (onComplete) onComplete();
      });
}

}  // namespace

void UtilsTween::MoveWithCurve(engine::Transform* tranOb, engine::Transform* target, int speed, float delay,
                               float CurvX, float CurvY, std::function<void()> onComplete) {
  if (!tranOb || !target) {
    engine::Log::Warning(std::string("MoveWithCurve: no ") + (tranOb ? "target" : "flyer") + "; nothing flies");
    return;
  }
  GameObject* flyer = tranOb->gameObject();
  Ref<GameObject> to = target->gameObject();
  engine::CallOptions realTime;
  realTime.unscaled = true;
  // Bound to the flyer: nothing starts once it is gone.
  engine::Scheduler::After(
      delay,
      [flyer, to, speed, CurvX, CurvY, onComplete = std::move(onComplete)]() mutable {
        StartCurve(flyer->transform(), to, speed, CurvX, CurvY, std::move(onComplete));
      },
      flyer, realTime);
}

void UtilsTween::DoJump(engine::Transform* ObjectTransform, engine::Transform* Target,
                        std::function<void()> OnComplete) {
  if (!ObjectTransform || !Target) {
    engine::Log::Warning("DoJump needs an icon and a target");
    return;
  }
  Ref<GameObject> icon = ObjectTransform->gameObject();
  Ref<GameObject> target = Target->gameObject();
  engine::Tweens::Jump(*ObjectTransform, Target->position(), kJumpPower, 1, kJumpDuration)
      ->SetEase(engine::Ease::InBack)
      ->SetDelay(kJumpDelay)
      ->OnComplete([icon, target, OnComplete = std::move(OnComplete)] {
        if (icon) icon->SetActive(false);
        UtilsVibrate::Vibrate(ABTestManager::GlobalConfig.LessVibrate ? HapticTypes::LightImpact
                                                                       : HapticTypes::MediumImpact);
        FXManager* fx = FXManager::Instance();
        if (fx && target) fx->StarsSlamUI(target->transform().position(), &target->transform(), 1);
        if (OnComplete) OnComplete();
      });
}
