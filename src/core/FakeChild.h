#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

// Follows parentTransform as if it were its child, without being re-parented: the pose it had
// relative to the parent when it was initialised is kept as the parent moves, turns and
// (with attemptChildScale) scales.
class FakeChild : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parentTransform;
  bool attemptChildScale = false;

  engine::Vector3 startParentPosition;
  engine::Quaternion startParentRotationQ;
  engine::Vector3 startParentScale;
  engine::Vector3 startChildPosition;  // the offset in the parent's frame, once initialised
  engine::Quaternion startChildRotationQ;
  engine::Vector3 startChildScale;
  engine::Matrix4x4 parentMatrix;

  // Records the parent's pose and this object's pose relative to it.
  void Initialize();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool initialized_ = false;
};
