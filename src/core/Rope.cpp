/*
 * Simulates a chain of points in fixed steps and hands their positions to a line renderer every
 * frame. Start lays the points out downwards from the pointer; each fixed step then moves them and
 * repeatedly corrects their spacing, with the first point pinned to the pointer. No velocity is
 * stored: it is the gap between `posNow` and `posOld`, so a spacing correction also changes the
 * speed of the next step.
 */
#include "core/Rope.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/present/anim/LineRenderer.h"

using engine::Vector2;

void Rope::Start() {
  lineRenderer = GetComponent<engine::LineRenderer>();
  if (lineRenderer) {
    lineRenderer->SetColors(engine::Color::White(), lineRenderer->endColor());
  } else {
    engine::Log::Warning("Rope on '" + gameObject()->name() + "' has no line to draw with");
  }
  Vector2 point = PointerInWorld();
  for (int i = 0; i < segmentLength; ++i) {
    // Equal positions mean no velocity, so the rope starts at rest.
    ropeSegments.push_back({point, point});
    point.y -= ropeSegLen;
  }
}

void Rope::SetColor(engine::Color color) {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();  // may come before Start
  if (lineRenderer) lineRenderer->SetColors(lineRenderer->startColor(), color);
}

void Rope::FixedUpdate() { Simulate(); }

void Rope::Update() { DrawRope(); }

Vector2 Rope::PointerInWorld() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return engine::Input::mousePosition().xy();
  return camera->ScreenToWorldPoint(engine::Input::mousePosition()).xy();
}

void Rope::Simulate() {
  const Vector2 fall = Vector2(0, kGravity) * engine::Time::fixedDeltaTime();
  // The first point is skipped, as ApplyConstraint places it at the pointer.
  for (size_t i = 1; i < ropeSegments.size(); ++i) {
    RopeSegment& s = ropeSegments[i];
    Vector2 velocity = s.posNow - s.posOld;
    s.posOld = s.posNow;
    s.posNow += velocity + fall;
  }
  // Correcting one link disturbs its neighbour, so the pass is repeated to even the error out.
  for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint();
}

void Rope::ApplyConstraint() {
  if (ropeSegments.empty()) return;
  ropeSegments[0].posNow = PointerInWorld();
  for (size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
    RopeSegment& a = ropeSegments[i];
    RopeSegment& b = ropeSegments[i + 1];
    float distance = Vector2::Distance(a.posNow, b.posNow);
    float error = std::abs(distance - ropeSegLen);
    Vector2 direction;
    if (distance >= 0.00001f && distance > ropeSegLen) direction = (a.posNow - b.posNow).Normalized();
    if (distance >= 0.00001f && distance < ropeSegLen) direction = (b.posNow - a.posNow).Normalized();
    // At distance 0.35 with `ropeSegLen` 0.25 the error is 0.1 towards `a`, so an inner pair
    // closes by 0.05 from each side.
    Vector2 change = direction * error;
    if (i == 0) {
      b.posNow += change;  // the end in the pointer's hand does not give
    } else {
      a.posNow -= change * 0.5f;
      b.posNow += change * 0.5f;
    }
  }
}

void Rope::DrawRope() {
  if (!lineRenderer) return;
  lineRenderer->SetWidths(lineWidth, lineWidth);
  std::vector<engine::Vector3> points;
  points.reserve(ropeSegments.size());
  for (const RopeSegment& s : ropeSegments) points.emplace_back(s.posNow);
  lineRenderer->SetPositionCount(static_cast<int>(points.size()));
  lineRenderer->SetPositions(std::move(points));
}
