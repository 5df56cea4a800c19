/*
 * Flies a small image across the canvas to a counter or goal slot and does the counting when it
 * arrives. Stars go through AddNewLive and end in Land, which adds to the level's or the
 * mini-game's count and passes the star on to quests and the piggy race. The other collectibles
 * share FlyItem, which just raises itemsLanded. Both paths raise flying at launch and lower it
 * when the flight completes, so it tells how many are still in the air.
 */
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
#include "data/EconomyManager.h"
#include "data/ABTestManager.h"
#include "events/competitive/PiggyRaceUtils.h"
#include "events/pass/QuestsUtils.h"
#include "level/GameStateManager.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"

void AddCointEffect::AddNewLive(engine::Vector3 from, bool toScreen) {
  engine::RectTransform* target = starTarget ? engine::RectTransform::Of(starTarget.Get()) : nullptr;
  engine::Canvas* canvas = target ? target->canvas() : nullptr;
  if (!canvas) {
    // The star still has to count, so it lands at once, without touching flying.
    Land();
    return;
  }
  engine::Vector2 start{from.x, from.y};
  if (toScreen) {
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 s = camera ? camera->WorldToScreenPoint(from) : engine::Vector3{};
    // A board point goes from world to screen to canvas units, because the star is placed and
    // moved in the canvas.
    start = canvas->ScreenToCanvasPoint({s.x, s.y});
  }
  engine::GameObject* star = engine::GameObject::Create("FlyingStar", canvas->gameObject());
  engine::RectTransform* rect = engine::RectTransform::Of(star);
  rect->SetSizeDeltaAndAnchoredPosition({kStarSize, kStarSize}, start);
  star->AddComponent<engine::Image>()->SetSprite("Star");
  // Read once at launch: the flight does not follow a counter that moves meanwhile.
  engine::Vector2 end = target->GetWorldRect().center();
  engine::Ref<engine::RectTransform> moving = rect;
  engine::Ref<AddCointEffect> self = this;
  ++flying;
  engine::Tweens::To([moving] { return moving ? moving->anchoredPosition() : engine::Vector2{}; },
                     [moving](engine::Vector2 p) {
                       if (engine::RectTransform* box = moving.Get()) box->SetAnchoredPosition(p);
                     },
                     end, kFlightTime)
      ->SetEase(engine::Ease::InQuad)
      ->SetTarget(rect)
      ->SetLink(star)
      ->OnComplete([self, star = engine::Ref<engine::GameObject>(star)] {
        // The image is removed even when the effect itself is gone; the counting needs the effect.
        // flying drops before Land, so code reached from there no longer sees this star as in
        // flight.
        if (star) engine::Objects::Destroy(star.Get());
        if (!self) return;
        self->flying -= 1;
        self->Land();
      });
}

void AddCointEffect::Land() {
  LevelGoal* goal = LevelGoal::Instance();
  if (!goal) {
    // A mini-game keeps its own count.
    GameMenuManager::miniGameHooks.starLanded();
    if (starText) starText->SetText(std::to_string(GameMenuManager::miniGameHooks.stars()));
    // Calls the race directly, because OnStarCollected would also add the star to the daily and
    // weekly quests.
    FeedPiggyRace();
    return;
  }
  goal->starsNumber += 1;
  if (starText) starText->SetText(std::to_string(goal->starsNumber));
  OnStarCollected();
}

void AddCointEffect::OnStarCollected() {
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(kDailyStarQuest, 1);
  if (ABTestManager::QuestsConfig.WeeklyQuests) QuestsUtils::AddWeeklyQuestValue(kWeeklyStarQuest, 1);
  FeedPiggyRace();
}

void AddCointEffect::FeedPiggyRace() {
  if (!ABTestManager::PiggyRaceConfig.PiggyRace) return;
  const GameStateManager* session = GameStateManager::Instance();
  EconomyManager* economy = EconomyManager::Instance();
  // Without a session the multiplier is 1, and without an economy the rewards are not doubled.
  PiggyRaceUtils::OnStarCollected(session ? session->DifficultyMultiplier() : 1, economy && economy->GetX2Rewards());
}

void AddCointEffect::AddSpecialItem(engine::Vector3 from, bool toScreen) {
  FlyItem(from, toScreen, specialItemEndT.Get(), "PearlWhiteCircle", false);
}

void AddCointEffect::AddHoneyItem(engine::Vector3 from, bool toScreen) {
  FlyItem(from, toScreen, honeyEndT.Get(), "HoneyYellowDrop", true);
}

void AddCointEffect::AddFossielItem(engine::Vector3 from, bool toScreen) {
  FlyItem(from, toScreen, fosseilEndT.Get(), "FossilBrownDiamond", true);
}

// Unlike a star, an item with no visible slot is dropped without being counted. The tweens are
// timed by delays from moveAt, so changing one duration means checking the others.
void AddCointEffect::FlyItem(engine::Vector3 from, bool toScreen, engine::GameObject* slot, const char* sprite,
                             bool rises) {
  engine::RectTransform* target = slot ? engine::RectTransform::Of(slot) : nullptr;
  engine::Canvas* canvas = target ? target->canvas() : nullptr;
  if (!canvas || !slot->activeInHierarchy()) return;  // no slot shown: nothing to fly to
  engine::Vector2 start{from.x, from.y};
  if (toScreen) {
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 s = camera ? camera->WorldToScreenPoint(from) : engine::Vector3{};
    start = canvas->ScreenToCanvasPoint({s.x, s.y});
  }
  engine::GameObject* item = engine::GameObject::Create("FlyingItem", canvas->gameObject());
  engine::RectTransform* rect = engine::RectTransform::Of(item);
  rect->SetSizeDeltaAndAnchoredPosition({kStarSize, kStarSize}, start);
  auto* image = item->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  // Keeps the flying image from catching touches meant for what lies beneath it.
  image->SetRaycastTarget(false);
  engine::Ref<engine::RectTransform> moving = rect;
  auto position = [moving] { return moving ? moving->anchoredPosition() : engine::Vector2{}; };
  auto place = [moving](engine::Vector2 p) {
    if (engine::RectTransform* box = moving.Get()) box->SetAnchoredPosition(p);
  };
  const engine::Vector2 end = target->GetWorldRect().center();
  float moveAt = 0.5f;
  if (rises) {
    // Rises 150 units and grows from 0.85 to 1.2, then heads for the slot.
    engine::Tweens::To(position, place, start + engine::Vector2{0, 150}, 0.5f)->SetEase(engine::Ease::InOutBack)->SetLink(item);
    item->transform().SetLocalScale({0.85f, 0.85f, 0.85f});
    engine::Tweens::Scale(item->transform(), 1.2f, 0.8f)->SetEase(engine::Ease::InOutBack)->SetLink(item);
    // The rise ends at 0.5 s, so starting the flight at 0.6 s keeps two tweens from setting the
    // position at the same time.
    moveAt = 0.6f;
  }
  engine::Ref<AddCointEffect> self = this;
  ++flying;
  engine::Tweens::To(position, place, end, 0.5f)
      ->SetDelay(moveAt)
      ->SetEase(engine::Ease::InBack)
      ->SetLink(item)
      ->OnComplete([self] {
        if (!self) return;
        self->flying -= 1;
        // Counts on arrival, while the image is still there to shrink.
        self->itemsLanded += 1;
      });
  // Begins as the flight ends. For a rising item that is 0.6 + 0.5 = 1.1 s, after its growth has
  // finished at 0.8 s, so the two scale tweens do not overlap.
  engine::Tweens::Scale(item->transform(), 0.1f, 0.2f)->SetDelay(moveAt + 0.5f)->SetLink(item);
  // Timed to the end of the shrinking: 0.5 + 0.7 = 1.2 s for a straight flight, 1.3 s for a rising
  // one.
  engine::Objects::Destroy(item, moveAt + 0.7);
}
