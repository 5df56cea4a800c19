#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object, relative to its parent, and the object's
// place among its siblings.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  Transform* root();

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Moved();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    Moved();
  }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Moved();
  }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  // A kept answer is read inline; the rest is worked out (and kept) out of line.
  Quaternion rotation() const { return (kept_ & kRotation) ? pose_->rotation : FindRotation(); }
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  Vector3 lossyScale() const { return (kept_ & kScale) ? pose_->scale : FindScale(); }

  Matrix4x4 localToWorldMatrix() const { return WorldMatrix(); }
  Matrix4x4 worldToLocalMatrix() const { return InverseWorldMatrix(); }
  Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return InverseWorldMatrix().MultiplyPoint(world); }
  Vector3 TransformDirection(Vector3 dir) const { return rotation() * dir; }

  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }
  void LookAt(Vector3 worldTarget) { SetRotation(Quaternion::LookRotation(worldTarget - position())); }

  // Re-parents; with worldPositionStays the world pose is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // Child lists come from the object pool: nearly every object with children gets one, and they
  // come and go with the objects.
  using ChildList = std::vector<Transform*, PoolAllocator<Transform*>>;
  const ChildList& children() const { return children_; }
  // Direct child by name, or a path "a/b/c" of nested children.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  // Changes when this object or anything under it gains or loses a child or a component or has
  // its children reordered, or when something under it is renamed; not when the object itself
  // moves, is renamed or is re-parented. An answer found by searching this part of the graph
  // (children by name, components) holds while it stays the same.
  uint64_t treeVersion() const { return treeVersion_; }

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class World;
  friend class GameObject;
  void DetachFromParent();
  void AddChild(Transform* child);
  // Something in this object's part of the graph changed: this and every object above it.
  void TreeChanged();
  // This one and those above take stamp as their tree version. A walk stops where one before it
  // with the same stamp went, since all above has it too (a fresh stamp walks to the root).
  void StampTree(uint64_t stamp);

  // World answers are kept until this pose or one above it changes. A kept answer here means
  // the same answer is kept by every parent, so a change stops where nothing is kept.
  enum Kept : uint8_t { kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8 };
  void Moved() {
    if (kept_) Forget();
  }
  void Forget();
  const Matrix4x4& WorldMatrix() const { return (kept_ & kMatrix) ? pose_->matrix : FindMatrix(); }
  const Matrix4x4& InverseWorldMatrix() const;
  Quaternion FindRotation() const;
  Vector3 FindScale() const;
  const Matrix4x4& FindMatrix() const;

  // The kept world answers, in a block of their own made when first asked for: most objects
  // (UI boxes, sprites under a parent that is never asked) never need one, and every object
  // carries a transform. Pooled like objects, since it comes and goes with them.
  struct WorldPose : Pooled {
    Quaternion rotation;
    Vector3 scale;
    Matrix4x4 matrix;
    // Made when first asked for: few transforms ever are (a world move under a parent).
    std::unique_ptr<Matrix4x4> inverse;
  };
  // The block, made if it is not there yet (only a transform that keeps nothing can lack one).
  WorldPose& Pose() const { return pose_ ? *pose_ : MakePose(); }
  WorldPose& MakePose() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  ChildList children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  mutable uint8_t kept_ = 0;  // a bit set here means pose_ exists and holds that answer
  uint64_t treeVersion_ = 0;
  mutable std::unique_ptr<WorldPose> pose_;
};

}  // namespace engine
