/*
 * Grants extra moves to a player who has been away, driven by a flag in Prefs. Awake either
 * schedules GiveReward or removes the object; GiveReward works out the bonus and shows the panel.
 * RemoveAndAdd then hides the panel, feeds the moves into LevelGoal one at a time and destroys the
 * object.
 */
#include "level/RestingBonus.h"

#include <algorithm>
#include <string>

#include "data/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "level/GameMenuManager.h"
#include "level/LevelGoal.h"

using engine::Prefs;

namespace {

// The object to show or move for a label: its parent panel, or the label itself when it has no
// parent.
engine::GameObject* Holder(engine::Text* text) {
  if (!text) return nullptr;
  engine::Transform* parent = text->transform().parent();
  return parent ? parent->gameObject() : text->gameObject();
}

}  // namespace

void RestingBonus::Awake() {
  if (Prefs::GetInt(TimeManager::kAwayExtraMoves, 0) == 1) {
    engine::Scheduler::After(kShowDelay, [this] { GiveReward(); }, this, {.name = "RestingBonus"});
    return;
  }
  engine::Objects::Destroy(gameObject());
}

void RestingBonus::GiveReward() {
  const GameMenuManager* menu = GameMenuManager::Instance();
  // Leaves before the flag is cleared, so the bonus stays pending.
  if (menu && menu->IsLevelDraw) {
    // The bonus waits for the next saga level.
    engine::Objects::Destroy(gameObject());
    return;
  }
  const TimeManager* clock = TimeManager::Instance();
  // Two moves per day away, kept within the limits: 3 days give 6 if the limits allow it. Without
  // a clock the day count is 0 and the minimum applies.
  ExtraMoves = std::clamp(2 * (clock ? clock->AwayDays : 0), kMinMoves, kMaxMoves);
  // Given once: saved at once, so that a kill before the next save does not give it again.
  Prefs::SetInt(TimeManager::kAwayExtraMoves, 0);
  Prefs::Save();
  for (engine::Text* text : {extraMoves1.Get(), extraMoves2.Get(), extraMoves3.Get()}) {
    if (text) text->SetText("+" + std::to_string(ExtraMoves));
  }
  if (engine::GameObject* panel = Holder(extraMoves1.Get())) panel->SetActive(true);
  if (popUp) popUp->SetActive(true);
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(true);
}

void RestingBonus::RemoveAndAdd() {
  ExtraMoves = std::min(ExtraMoves, kMaxMoves);
  for (int i = 1; i <= ExtraMoves; ++i) {
    // Moves arrive 0.1 s apart, the first at 0.8 s, as the panel's flight ends. A bonus of 4 lands
    // at 0.8, 0.9, 1.0 and 1.1 s.
    engine::Scheduler::After(0.7 + 0.1 * i, [this] { AddMove(); }, this, {.name = "RestingBonusMove"});
  }
  if (engine::GameObject* panel = Holder(extraMoves1.Get())) {
    engine::RectTransform* rect = engine::RectTransform::Of(panel);
    // Without a moves label the target is the panel's own position.
    engine::Vector2 to = moves ? engine::RectTransform::Of(moves->gameObject())->GetWorldRect().center()
                               : rect->anchoredPosition();
    engine::Ref<engine::RectTransform> moving = rect;
    engine::Ref<engine::GameObject> hold = panel;
    engine::Tweens::To([moving] { return moving ? moving->anchoredPosition() : engine::Vector2{}; },
                       [moving](engine::Vector2 p) {
                         if (moving) moving->SetAnchoredPosition(p);
                       },
                       to, 0.8f)
        ->SetEase(engine::Ease::InBack)
        ->SetTarget(rect)
        ->SetLink(panel)
        ->OnComplete([hold] {
          if (hold) hold->SetActive(false);
        });
  }
  if (popUp) popUp->SetActive(false);
  if (auto* image = GetComponent<engine::Image>()) engine::Tweens::Fade(*image, 0.f, 0.2f);
  engine::Scheduler::After(1.0, [this] { ResetValues(); }, this);
  // Destruction falls 0.3 s after the last move: 1.4 s against 1.1 s for a bonus of 4. Shortening
  // it could cut off moves not yet added.
  engine::Objects::Destroy(gameObject(), 1.0 + 0.1 * ExtraMoves);
}

// Adds a single move, so the counter ticks up visibly; without a LevelGoal nothing is added.
void RestingBonus::AddMove() {
  LevelGoal* goal = LevelGoal::Instance();
  if (!goal) return;
  goal->levelData.moves += 1;
  if (moves) moves->SetText(std::to_string(goal->levelData.moves));
}

// Clearing the days is harmless to the running bonus, since ExtraMoves was worked out earlier in
// GiveReward.
void RestingBonus::ResetValues() {
  if (TimeManager* clock = TimeManager::Instance()) clock->AwayDays = 0;
}
