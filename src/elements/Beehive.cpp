/*
 * Builds a hive's drip, plays its pulse and runs its cool-down down by frame time.
 */
#include "elements/Beehive.h"

#include <algorithm>

#include "board/BoardArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"

void Beehive::Dress() {
  // A repeated call must not stack a second drip on the hive.
  if (honeyDrip) return;
  engine::GameObject* drip = engine::GameObject::Create("honeyDrip", gameObject());
  drip->transform().SetLocalPosition({0.18f, 0, -0.22f});
  BoardArt::Add(drip, {"honey_drop", {0.98f, 0.62f, 0.08f, 1}, BoardArt::kPieceOrder + 2, 0.3f});
  honeyDrip = drip;
}

void Beehive::PlayHoneyGiven() {
  engine::Tweens::PunchScale(transform(), {0.15f, 0.15f, 0.15f}, 0.4f, 6, 1);
}

// The clamp absorbs a long frame: 0.01 s left minus 0.016 s gives 0.
void Beehive::Update() { giveHoneyCoolDown = std::max(0.f, giveHoneyCoolDown - engine::Time::deltaTime()); }
