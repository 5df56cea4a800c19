/*
 * Counts down a random wait and then makes the doll's showing shell hop and tilt. The board is
 * asked each frame whether idling is allowed, and a refusal freezes the countdown instead of
 * resetting it.
 */
#include "elements/Beetle.h"

#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardTurn.h"
#include "elements/GB_Beetles.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"

engine::GameObject* Beetle::CurrentShell() const {
  // Stages 1 to 3 map to indices 0 to 2; the range test keeps stage 4 from reading past the array.
  return currentStage >= 1 && currentStage <= 3 ? marked[static_cast<size_t>(currentStage - 1)].Get() : nullptr;
}

float Beetle::DrawIdleWait() { return static_cast<float>(engine::Random::Range(4, 7)); }

void Beetle::Start() { idleAnimationTimer = DrawIdleWait(); }

void Beetle::Update() {
  GameBoardManager* board = GameBoardManager::Instance();
  if (board && board->Turn() && board->Turn()->State().stopTouches) return;
  const GB_Beetles* dolls = board && board->GBLayer() ? board->GBLayer()->Element<GB_Beetles>() : nullptr;
  if (dolls && !dolls->idleHops) return;
  idleAnimationTimer -= engine::Time::deltaTime();
  if (idleAnimationTimer >= 0) return;
  // Redrawn before the shell test, so an open doll waits a full interval again instead of retrying
  // every frame.
  idleAnimationTimer = DrawIdleWait();
  engine::GameObject* shell = CurrentShell();
  if (!shell) return;
  // A hop along the shell's own vertical axis with a tilt about the view axis.
  const float h = engine::Random::Range(0.25f, 0.35f);
  engine::Transform& t = shell->transform();
  engine::Tweens::MoveLocalY(t, t.localPosition().y + h, 0.25f)->SetEase(engine::Ease::OutQuad);
  // The target is read before the first tween has moved the shell, so it is the resting height.
  // Here h serves as seconds too: at 0.3 the shell rises until 0.25 s, hangs for 0.05 s and lands
  // at 0.55 s.
  engine::Tweens::MoveLocalY(t, t.localPosition().y, 0.25f)->SetEase(engine::Ease::InQuad)->SetDelay(h);
  const float tilt = static_cast<float>(engine::Random::Range(-25, 25));
  engine::Tweens::RotateLocal(t, {0, tilt, 0}, h);
  engine::Tweens::RotateLocal(t, {0, 0, 0}, h)->SetDelay(h);
}
