/*
 * Checks that the matrices and positions a transform gives after a change equal, bit for bit, ones
 * multiplied out again from the local poses, and that its tree version changes when it should. The
 * fixture builds a chain of root, mid and leaf, plus a separate top-level object, other, to
 * re-parent under. The pose tests change these objects and compare the results through
 * ExpectFresh. Both table-driven tests run their rows in order on the same objects, so a row
 * starts from what the rows before it left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Carries no data: only its presence on an object matters, for the tree version test.
struct Marker : Component {};

// The world pose computed afresh from the local poses up the chain, the way an object with
// nothing kept would.
Matrix4x4 Fresh(const Transform& t) {
  // The parent's matrix goes on the left and is finished first, so leaf comes out as (root * mid)
  // * leaf. Float products depend on how they are grouped, so another grouping could differ in the
  // last bits and fail SameBits.
  Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() ? Fresh(*t.parent()) * local : local;
}

// Stricter than comparing floats: 0 and -0 count as different here, while two NaNs with equal bits
// match.
bool SameBits(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }
// Plain float equality with no tolerance: 0 equals -0, and a NaN never matches.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

class TransformTest : public EngineTest {
 protected:
  // The turn and uneven offsets make the order of the products matter: leaf's place in the world
  // depends on mid's rotation and scale as well as on root's position.
  void SetUp() override {
    EngineTest::SetUp();
    root = GameObject::Create("Root");
    mid = GameObject::Create("Mid", root);
    leaf = GameObject::Create("Leaf", mid);
    other = GameObject::Create("Other");
    root->transform().SetLocalPosition({1, 2, 3});
    mid->transform().SetLocalEulerAngles({0, 0, 30});
    mid->transform().SetLocalScale({2, 2, 2});
    leaf->transform().SetLocalPosition({0.5f, -1, 0});
    other->transform().SetLocalPosition({-4, 0, 1});
    other->transform().SetLocalEulerAngles({10, 0, 0});
  }
  // The expected position is the parent's matrix applied to the local position, not the
  // translation taken out of the object's own matrix. The inverse is compared through one point,
  // (1, 1, 1), which every row of the matrix has a part in.
  void ExpectFresh(const GameObject* o) {
    const Transform& t = o->transform();
    EXPECT_TRUE(SameBits(t.localToWorldMatrix(), Fresh(t))) << o->name();
    Vector3 expected = t.parent() ? Fresh(*t.parent()).MultiplyPoint(t.localPosition()) : t.localPosition();
    EXPECT_TRUE(SameBits(t.position(), expected)) << o->name();
    EXPECT_TRUE(SameBits(t.worldToLocalMatrix().MultiplyPoint({1, 1, 1}), Fresh(t).Inverse().MultiplyPoint({1, 1, 1})))
        << o->name();
  }

  GameObject* root = nullptr;
  GameObject* mid = nullptr;
  GameObject* leaf = nullptr;
  GameObject* other = nullptr;
};

// Every kind of change, asked about after the world pose was already read (and kept): the
// answers are the ones computed afresh, to the bit.
TEST_F(TransformTest, KeptWorldPosesFollowEveryChangeAboveThem) {
  // The order counts: once mid has gone under other, leaf hangs below other too, until the next
  // row puts it under root and the one after makes it top-level. The final translate therefore
  // acts on a leaf with no parent.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"root moves", [&] { root->transform().SetLocalPosition({7, 0, -2}); }},
      {"root turns", [&] { root->transform().Rotate({0, 45, 0}); }},
      {"mid scales", [&] { mid->transform().SetLocalScale({1, 3, 1}); }},
      {"leaf set in world", [&] { leaf->transform().SetPosition({2, 2, 2}); }},
      {"mid set in world", [&] { mid->transform().SetRotation(Quaternion::Euler({0, 90, 0})); }},
      {"mid re-parented, world kept", [&] { mid->transform().SetParent(&other->transform(), true); }},
      {"leaf re-parented, local kept", [&] { leaf->transform().SetParent(&root->transform(), false); }},
      {"leaf to the top", [&] { leaf->transform().SetParent(nullptr); }},
      {"translate", [&] { leaf->transform().Translate({0, 1, 0}); }},
  };
  for (const auto& [name, change] : changes) {
    // These reads come before each change so that there is an earlier answer which could go stale;
    // without them a pose that failed to follow the change might be worked out for the first time
    // afterwards and pass.
    for (const GameObject* o : {root, mid, leaf, other}) (void)o->transform().localToWorldMatrix();
    (void)leaf->transform().rotation();
    (void)leaf->transform().lossyScale();
    change();
    SCOPED_TRACE(name);
    // All four are checked, not only the changed one, so a change that wrongly touches or misses a
    // relative shows up too.
    for (const GameObject* o : {root, mid, leaf, other}) ExpectFresh(o);
  }
}

TEST_F(TransformTest, AReParentThatKeepsTheWorldPoseKeepsIt) {
  Vector3 before = leaf->transform().position();
  Quaternion turn = leaf->transform().rotation();
  // Keeping the world pose means finding a new local pose under other and multiplying it back up,
  // which rounds; hence the small tolerances below instead of SameBits.
  leaf->transform().SetParent(&other->transform(), true);
  Vector3 after = leaf->transform().position();
  EXPECT_NEAR(after.x, before.x, 1e-4f);
  EXPECT_NEAR(after.y, before.y, 1e-4f);
  EXPECT_NEAR(after.z, before.z, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(leaf->transform().rotation(), turn), 0.f, 1e-2f);
  // Moving the new parent proves that leaf now hangs from it: the world pose must follow other, no
  // longer mid.
  other->transform().SetLocalPosition({0, 0, 0});
  ExpectFresh(leaf);
}

TEST_F(TransformTest, ACloneStartsFromItsOriginalsPoseUnderItsNewParent) {
  (void)leaf->transform().position();
  // Leaf's position was read just before, so a clone that carried an already worked out world pose
  // along would still show the place under root instead of the one under other.
  GameObject* copy = Objects::Clone(mid, other);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->transform().childCount(), 1);
  ExpectFresh(copy);
  ExpectFresh(copy->transform().GetChild(0)->gameObject());
}

// The tree version changes with what a search from an object can find (children by name,
// components under it), not with the object's own moves or name.
TEST_F(TransformTest, TheTreeVersionChangesWithWhatASearchFromTheObjectWouldFind) {
  struct Row {
    std::string change;
    std::function<void()> apply;
    bool midChanges;
  };
  // Two rows depend on their place: "component destroyed" removes the Marker that "component added
  // below" put on leaf, and "child destroyed" comes last because leaf cannot be used after it.
  const std::vector<Row> rows = {
      {"mid moves", [&] { mid->transform().SetLocalPosition({3, 3, 3}); }, false},
      {"mid renamed", [&] { mid->SetName("Middle"); }, false},
      {"mid re-parented", [&] { mid->transform().SetParent(&other->transform()); }, false},
      {"leaf renamed", [&] { leaf->SetName("Tip"); }, true},
      {"child added", [&] { GameObject::Create("New", leaf); }, true},
      {"component added below", [&] { leaf->AddComponent<Marker>(); }, true},
      {"component added on it", [&] { mid->AddComponent<Marker>(); }, true},
      {"component destroyed", [&] { Objects::DestroyImmediate(leaf->GetComponent<Marker>()); }, true},
      {"children reordered", [&] { GameObject::Create("Second", mid)->transform().SetAsFirstSibling(); }, true},
      {"child destroyed", [&] { Objects::DestroyImmediate(leaf); }, true},
  };
  for (const Row& row : rows) {
    // Taken anew for each row, so that a row is judged by its own change alone. Only a difference
    // counts, not its size or direction.
    uint64_t midBefore = mid->transform().treeVersion();
    uint64_t rootBefore = root->transform().treeVersion();
    row.apply();
    EXPECT_EQ(mid->transform().treeVersion() != midBefore, row.midChanges) << row.change;
    if (row.midChanges && mid->transform().parent() == &root->transform()) {
      EXPECT_NE(root->transform().treeVersion(), rootBefore) << row.change << " is also under the root";
    }
  }
}

}  // namespace
