#include "level/AddCointEffect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/Camera.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "level/LevelGoal.h"

void AddCointEffect::AddNewLive(engine::Vector3 from, bool toScreen) {
  engine::RectTransform* target = starTarget ? engine::RectTransform::Of(starTarget.Get()) : nullptr;
  engine::Canvas* canvas = target ? target->canvas() : nullptr;
  if (!canvas) {
    Land();
    return;
  }
  engine::Vector2 start{from.x, from.y};
  if (toScreen) {
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 s = camera ? camera->WorldToScreenPoint(from) : engine::Vector3{};
    start = canvas->ScreenToCanvasPoint({s.x, s.y});
  }
  engine::GameObject* star = engine::GameObject::Create("FlyingStar", canvas->gameObject());
  engine::RectTransform* rect = engine::RectTransform::Of(star);
  rect->SetSizeDelta({kStarSize, kStarSize});
  rect->SetAnchoredPosition(start);
  star->AddComponent<engine::Image>()->SetSprite("Star");
  engine::Vector2 end = target->GetWorldRect().center();
  engine::Ref<engine::RectTransform> moving = rect;
  engine::Ref<AddCointEffect> self = this;
  ++flying;
  engine::Tweens::To([moving] { return moving ? moving->anchoredPosition() : engine::Vector2{}; },
                     [moving](engine::Vector2 p) {
                       if (moving) moving->SetAnchoredPosition(p);
                     },
                     end, kFlightTime)
      ->SetEase(engine::Ease::InQuad)
      ->SetTarget(rect)
      ->SetLink(star)
      ->OnComplete([self, star = engine::Ref<engine::GameObject>(star)] {
        if (star) engine::Objects::Destroy(star.Get());
        if (!self) return;
        self->flying -= 1;
        self->Land();
      });
}

void AddCointEffect::Land() {
  LevelGoal* goal = LevelGoal::Instance();
  if (!goal) return;
  goal->starsNumber += 1;
  if (starText) starText->SetText(std::to_string(goal->starsNumber));
}
