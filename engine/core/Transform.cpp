/*
 * Keeps a tree of transforms in which the local values are the source and world values are worked
 * out through the parent chain when asked for. Rotation, scale and matrices are cached in a pose
 * made on first need, and bits in kept_ tell which entries are valid. Forget clears those bits and
 * passes the change on to the children. Edits to the tree also stamp a new version on the changed
 * parent and its ancestors.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->WorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ ? parent_->InverseWorldMatrix().MultiplyPoint(world) : world);
}

Quaternion Transform::FindRotation() const {
  WorldPose& pose = Pose();
  pose.rotation = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
  kept_ |= kRotation;
  return pose.rotation;
}

void Transform::SetRotation(Quaternion world) {
  // World is parent * local, so the parent's inverse must stand on the left.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

Vector3 Transform::FindScale() const {
  WorldPose& pose = Pose();
  // Scales multiply per axis and ignore rotation, so under a rotated, unevenly scaled parent this
  // can differ from the scale within the matrix.
  pose.scale = parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
  kept_ |= kScale;
  return pose.scale;
}

const Matrix4x4& Transform::FindMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  WorldPose& pose = Pose();
  pose.matrix = parent_ ? parent_->WorldMatrix() * local : local;
  kept_ |= kMatrix;
  return pose.matrix;
}

// Out of line: it runs once per transform, and keeps the allocation out of the hot readers.
[[gnu::noinline]] Transform::WorldPose& Transform::MakePose() const {
  pose_ = std::make_unique<WorldPose>();
  return *pose_;
}

const Matrix4x4& Transform::InverseWorldMatrix() const {
  if (!(kept_ & kInverse)) {
    Matrix4x4 inverse = WorldMatrix().Inverse();
    WorldPose& pose = *pose_;  // WorldMatrix made it
    // Allocated only for transforms whose inverse is asked for, then reused after later moves.
    if (!pose.inverse) pose.inverse = std::make_unique<Matrix4x4>();
    *pose.inverse = inverse;
    kept_ |= kInverse;
  }
  return *pose_->inverse;
}

void Transform::Forget() {
  kept_ = 0;
  for (Transform* child : children_) child->Moved();
}

void Transform::TreeChanged() { StampTree(++Object::graphVersion_); }

void Transform::StampTree(uint64_t stamp) {
  // Stops at a node that already has this stamp, since its ancestors were stamped in the same
  // walk.
  for (Transform* t = this; t && t->treeVersion_ != stamp; t = t->parent_) t->treeVersion_ = stamp;
}

// A first child gets room for four: the pool's 32-byte blocks hold four pointers anyway, and
// most objects have few children, so this saves the regrowth up to the fourth.
void Transform::AddChild(Transform* child) {
  if (children_.capacity() == 0) children_.reserve(4);
  children_.push_back(child);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Must come before parent_ is cleared, as the old ancestors are reached through it.
  parent_->TreeChanged();
  parent_ = nullptr;
  Moved();
  ++Object::graphVersion_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) return;  // would make a cycle
  // World values and the active state depend on the old parent, so they are read before detaching.
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  DetachFromParent();
  parent_ = parent;
  if (parent_) {
    parent_->AddChild(this);
    parent_->TreeChanged();
  }
  Moved();
  ++Object::graphVersion_;
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
    // World scale 6 under a parent scale of 2 gives local 3. A parent scale of 0 can't be divided
    // by, so the world value is used as the local one.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
  }
  // Comes last, so the World is told once links and pose are settled.
  World::Get().OnReparented(owner_, wasActive);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

// Goes down one direct child per part, as in "a/b", taking the first sibling with that name and
// not going back to try another. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (child->owner_->name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return World::Get().RootSiblingIndex(owner_);
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts places with this one already taken out: among three children, 5 becomes 2,
  // the last place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  parent_->TreeChanged();
}

void Transform::SetAsLastSibling() {
  // The size is one past the last place, and the clamp in SetSiblingIndex brings it back.
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
