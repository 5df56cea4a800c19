/*
 * Makes an object move with another one without parenting it. Initialize, run from Start, stores
 * the parent's pose and turns the child's world position into an offset in the parent's frame;
 * Update then rebuilds the child's pose from that offset and the parent's current pose. Until
 * Initialize has succeeded, Update does nothing.
 */
#include "core/FakeChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Per axis; an axis of zero scale contributes nothing rather than dividing by zero.
engine::Vector3 DivideByScale(engine::Vector3 v, engine::Vector3 scale) {
  auto divide = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

void FakeChild::Start() { Initialize(); }

void FakeChild::Initialize() {
  if (!parentTransform) {
    engine::Log::Warning("FakeChild on '" + gameObject()->name() + "' has no parent to follow");
    return;
  }
  const engine::Transform& parent = parentTransform->transform();
  startParentPosition = parent.position();
  startParentRotationQ = parent.rotation();
  startParentScale = parent.lossyScale();
  startChildPosition = transform().position();
  startChildRotationQ = transform().rotation();
  startChildScale = transform().lossyScale();
  // Undoes the parent's move, turn and scale in that order. Unrotated, a parent at x 10 with scale
  // 2 and a child at x 14 give an offset of 2; with the parent at x 20, Update puts the child at
  // 24.
  startChildPosition =
      DivideByScale(startParentRotationQ.Inverse() * (startChildPosition - startParentPosition), startParentScale);
  initialized_ = true;
}

void FakeChild::Update() {
  if (!initialized_ || !parentTransform) return;
  const engine::Transform& parent = parentTransform->transform();
  parentMatrix = engine::Matrix4x4::TRS(parent.position(), parent.rotation(), parent.lossyScale());
  transform().SetPosition(parentMatrix.MultiplyPoint(startChildPosition));
  // The parent's turn since the start, applied to the child's starting rotation.
  transform().SetRotation(parent.rotation() * startParentRotationQ.Inverse() * startChildRotationQ);
  if (attemptChildScale) {
    transform().SetLocalScale(
        engine::Vector3::Scale(startChildScale, DivideByScale(parent.lossyScale(), startParentScale)));
  }
}
