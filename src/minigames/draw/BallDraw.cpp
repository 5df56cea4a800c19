/*
 * Enters each ball in the drawing ground's list at once and gives it a stroke number a little
 * later. The numbers form a chain through the ground's loadingBall, which holds the last ball
 * numbered.
 */
#include "minigames/draw/BallDraw.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "minigames/draw/DrawGround.h"

void BallDraw::Start() {
  if (DrawGround* ground = DrawGround::Instance()) ground->balls.emplace_back(this);
  engine::Scheduler::After(kNumberDelay, [this] { InitBall(); }, this, {.name = "BallNumber"});
}

void BallDraw::InitBall() {
  DrawGround* ground = DrawGround::Instance();
  if (!ground) {
    engine::Log::Warning("[Draw] a ball without a drawing ground takes no stroke number");
    return;
  }
  // The first ball gets 1, the next 2. A repeated call would take a new number.
  ballID = ground->loadingBall ? ground->loadingBall->ballID + 1 : 1;
  ground->loadingBall = this;
}

engine::GameObject* BallDraw::Ball() const {
  // A ball without a parent counts as its own ball object.
  engine::Transform* parent = transform().parent();
  return parent ? parent->gameObject() : gameObject();
}
