/*
 * Turns the first finger's touch into strokes on a terrain. Draw opens a stroke under an id that
 * it also puts on the terrain, Update clips a circle or capsule while CanDraw holds, and StopDraw
 * ends the stroke and sends the object away. The clip reads touchPhase and the touch points, so
 * Update sets them before Clip.
 */
#include "minigames/terrain/RuntimeCircleClipper.h"

#include "engine/core/GameObject.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"
#include "minigames/ObjectPoolerScript.h"
#include "minigames/RockParticle.h"
#include "minigames/terrain/DestructibleTerrain.h"
#include "minigames/terrain/TouchUtility.h"

using engine::TouchPhase;
using engine::Vector3;

void RuntimeCircleClipper::Draw(int id) {
  CanDraw = true;
  ballID = id;
  if (terrain) terrain->ballID = id;
  // A move begun by StopDraw may still be running and would pull the object towards x 1000 during
  // the new stroke.
  if (away_) away_->Kill();
  away_.reset();
  if (handEffect) handEffect->SetActive(true);
}

void RuntimeCircleClipper::StopDraw() {
  CanDraw = false;
  if (handEffect) handEffect->SetActive(false);
  away_ = engine::Tweens::MoveX(transform(), 1000, 0.1f);
}

// Each axis is held separately: local (0.6, 0.1) takes the world x of local 0.45 and keeps its
// world y.
Vector3 RuntimeCircleClipper::Hold(Vector3 world) const {
  if (!Ground) return world;
  Vector3 local = Ground->InverseTransformPoint(world);
  if (local.x > kHold) world.x = Ground->TransformPoint({kHold, 0, 0}).x;
  if (local.x < -kHold) world.x = Ground->TransformPoint({-kHold, 0, 0}).x;
  if (local.y > kHold) world.y = Ground->TransformPoint({0, kHold, 0}).y;
  if (local.y < -kHold) world.y = Ground->TransformPoint({0, -kHold, 0}).y;
  return world;
}

void RuntimeCircleClipper::Update() {
  if (TouchUtility::TouchCount() < 1) return;
  engine::Touch touch = TouchUtility::GetTouch(0);
  touchPhase = touch.phase;
  Vector3 world = WorldPoint(touch);
  if (touchPhase == TouchPhase::Began) {
    currentTouchPoint = TerrainPoint(world);
    if (CanDraw) Clip();
    previousTouchPoint = currentTouchPoint;
    return;
  }
  if (touchPhase != TouchPhase::Moved) return;
  currentTouchPoint = TerrainPoint(world);
  // A move that is too short leaves previousTouchPoint alone, so small moves add up until they
  // pass the distance.
  if (!MovedEnough() || !CanDraw) return;
  if (limitDig) {
    // Holding changes the point, so the terrain point is taken again; otherwise the paint would
    // end away from the object.
    world = Hold(world);
    currentTouchPoint = TerrainPoint(world);
  }
  Clip();
  previousTouchPoint = currentTouchPoint;
  transform().SetPosition({world.x, world.y, 0});
  if (digEff && engine::Random::Range(0, 5) == 0) AddRock();
}

void RuntimeCircleClipper::AddRock() {
  ObjectPoolerScript* pool = ObjectPoolerScript::Instance();
  if (!pool) return;
  engine::GameObject* rock = pool->SpawnFromPool("Rock");
  if (!rock) return;
  if (auto* particle = rock->GetComponent<RockParticle>()) particle->StartRock(transform().position(), terrainMat);
}
