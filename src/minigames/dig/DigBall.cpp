/*
 * Turns a ball's physics contacts into progress or a loss of the digging level. Awake hooks the
 * body's enter event to OnContact, which compares tags: equal ones lead to ConnectBall, which
 * lowers the colour's remaining count in DigGameGoal, and a ball with another tag schedules the
 * failure.
 */
#include "minigames/dig/DigBall.h"

#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "board/GameState.h"
#include "minigames/dig/DigGameGoal.h"
#include "minigames/dig/DigGameLoop.h"
#include "minigames/dig/MiniGameState.h"

void DigBall::Awake() {
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (!body) {
    engine::Log::Warning("[Dig] ball '" + gameObject()->name() + "' has no body: it takes no contacts");
    return;
  }
  body->onEnter = [this](const engine::Contact2D& contact) { OnContact(contact); };
}

void DigBall::OnContact(const engine::Contact2D& contact) {
  MiniGameState* state = MiniGameState::Instance();
  if (!state || state->CurGameState != GameState::InGame) return;
  if (contact.relativeSpeed > kHapticSpeed) UtilsVibrate::Vibrate(HapticTypes::LightImpact);
  auto* other = contact.other ? static_cast<engine::GameObject*>(contact.other->userData) : nullptr;
  if (!other || other->tag() == "Obstacle") return;
  DigBall* otherBall = other->GetComponent<DigBall>();
  if (other->tag() == gameObject()->tag()) {
    if (Connected) return;
    ConnectBall();
    // Both balls are flagged in the one contact, so when the other reports the same touch it
    // returns at the Connected test and the effect shows once.
    if (otherBall) otherBall->ConnectBall();
    if (DigGameLoop* loop = DigGameLoop::Instance()) loop->ShowConnect(transform().position());
    return;
  }
  if (!otherBall) return;
  // The error icon shows the first time only.
  if (DigGameLoop* loop = DigGameLoop::Instance()) loop->ShowErrorAt(transform().position());
  // Every wrong contact asks again; the state machine ignores the repeats.
  engine::Scheduler::After(
      kFailDelay,
      [] {
        // Looked up again since the session may have ended during the delay.
        if (MiniGameState* s = MiniGameState::Instance()) s->SetGameState(GameState::LevelFailed);
      },
      this, {.name = "DigFail"});
}

void DigBall::ConnectBall() {
  if (Connected) return;
  const int k = DigGameGoal::ColorOfTag(gameObject()->tag());
  // Tag Color3 gives k = 3 and lowers ColorConnect[2]; a tag that is no colour gives 0 and counts
  // nothing.
  if (k > 0) {
    if (DigGameGoal* goal = DigGameGoal::Instance()) goal->ColorConnect[static_cast<size_t>(k - 1)] -= 1;
  }
  Connected = true;
}
