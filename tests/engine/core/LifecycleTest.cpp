/*
 * Checks the life of objects and components: the order of their hooks, what destruction does at
 * once and what it leaves to the end of the frame, and how handles, names, tags, clones and
 * lookups behave around it. Recorder writes its lifecycle hooks to g_calls and counts its updates,
 * so tests can compare the full sequence. Several tests change the object tree from inside a hook,
 * where the engine is in the middle of waking or destroying it. The last ones cover transforms
 * under a parent and the rotation arithmetic beneath them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

// Updates are counted instead of logged, so the expected lists do not depend on how many frames a
// test runs.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  // Cloning keeps the tag and the update count, which the clone test reads back.
  Recorder(const Recorder&) = default;
  int updates = 0;

 protected:
  void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag_ + ".Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class LifecycleTest : public EngineTest {
 protected:
  // The log outlives a single test, so it is cleared here, after the engine has been set up.
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(LifecycleTest, HooksRunInOrderThroughTheObjectsLife) {
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>("a");
  // Both run inside AddComponent, before it returns, because the object is active; Start waits for
  // the next frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(g_calls.back(), "a.Start");
  // The first update comes in the same frame as Start.
  EXPECT_EQ(r->updates, 1);
  // OnDisable and OnEnable follow the active flag each time, while Awake and Start are not
  // repeated, as the full list at the end shows.
  go->SetActive(false);
  Step();
  EXPECT_EQ(r->updates, 1) << "an inactive object is not updated";
  go->SetActive(true);
  Step();
  EXPECT_EQ(r->updates, 2);
  Objects::DestroyImmediate(go);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable",
                                               "a.OnDisable", "a.OnDestroy"}));
}

// The component is added under an inactive parent, so not even Awake runs. Switching the parent
// on, two levels away from the component, runs Awake and OnEnable at once, and Start follows with
// the next frame.
TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C", parent);
  child->AddComponent<Recorder>("c");
  Step();
  EXPECT_TRUE(g_calls.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  Step();
  EXPECT_EQ(g_calls.back(), "c.Start");
}

// Awake and OnEnable have already run when the component is disabled; what is held back is Start
// and Update. After three idle frames and one enabled frame the count is 1, so missed updates are
// not made up for.
TEST_F(LifecycleTest, DisabledComponentGetsNoStartOrUpdate) {
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>("a");
  r->SetEnabled(false);
  Step(3);
  EXPECT_EQ(r->updates, 0);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.Start"), 0);
  r->SetEnabled(true);
  Step();
  EXPECT_EQ(r->updates, 1);
}

// Destroying the parent must empty the handles to the child and to the child's component as well,
// although neither was named in the call.
TEST_F(LifecycleTest, DestroyedObjectReadsNullThroughEveryHandle) {
  GameObject* go = GameObject::Create("A");
  GameObject* child = GameObject::Create("Child", go);
  Ref<GameObject> goRef(go);
  Ref<GameObject> childRef(child);
  Ref<Recorder> compRef(child->AddComponent<Recorder>());
  // A handle to the base class made from another handle has to follow the same component and go
  // null with it.
  Ref<Component> baseRef = compRef;

  Objects::Destroy(go);
  EXPECT_TRUE(goRef) << "Destroy waits for the end of the frame";
  Step();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(baseRef);
  EXPECT_TRUE(compRef == nullptr);
  // A new object must not be reachable through the old handles, even if it reuses the slot.
  GameObject* other = GameObject::Create("B");
  EXPECT_FALSE(goRef);
  EXPECT_NE(goRef.Get(), other);
}

TEST_F(LifecycleTest, DestroyAfterDelayAndComponentRemoval) {
  GameObject* go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  Ref<Recorder> comp(go->AddComponent<Recorder>());
  // Removes the component alone: its handle goes null while the object and its handle stay.
  Objects::Destroy(comp.Get());
  Step();
  EXPECT_FALSE(comp);
  EXPECT_TRUE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);

  // The delay is measured in game time: 0.45 s in the object is still there, and at 0.55 s the 0.5
  // s have passed.
  Objects::Destroy(go, 0.5);
  StepSeconds(0.45);
  EXPECT_TRUE(ref);
  StepSeconds(0.1);
  EXPECT_FALSE(ref);
}

// An object keeps room for a few components in itself and moves them to a block of their own
// past that: the order of adding holds through the move and through removals, and everything
// still wakes, finds and goes in that order.
TEST_F(LifecycleTest, ManyComponentsKeepTheirOrderThroughAdditionsAndRemovals) {
  GameObject* go = GameObject::Create("A");
  std::vector<Recorder*> added;
  for (int i = 0; i < 9; ++i) {
    added.push_back(go->AddComponent<Recorder>("c" + std::to_string(i)));
    // At this point c0 to c4 exist and c1 is taken from the middle; c5 goes later, once c7 has
    // been added. Seven of nine remain, and those added afterwards must still line up behind the
    // older ones.
    if (i == 4) Objects::DestroyImmediate(added[1]);
    if (i == 7) Objects::DestroyImmediate(added[5]);
  }
  std::vector<Recorder*> expected{added[0], added[2], added[3], added[4], added[6], added[7], added[8]};
  EXPECT_EQ(go->GetComponents<Recorder>(), expected);
  ASSERT_EQ(go->components().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(go->components()[i].get(), expected[i]);
  EXPECT_EQ(go->GetComponent<Recorder>(), added[0]);
  g_calls.clear();
  Objects::DestroyImmediate(go);
  std::vector<std::string> goes;
  // Every component is disabled before the first is destroyed, each round in the order of adding:
  // 14 entries for the seven left.
  for (const char* hook : {".OnDisable", ".OnDestroy"}) {
    for (int i : {0, 2, 3, 4, 6, 7, 8}) goes.push_back("c" + std::to_string(i) + hook);
  }
  EXPECT_EQ(g_calls, goes);
}

// The hook asks to destroy the object whose destruction is already running. Reaching the end is
// the check: if the inner call began the work again, the hooks would call each other until the
// stack ran out.
TEST_F(LifecycleTest, DestroyFromOwnOnDestroyDoesNotRecurse) {
  struct SelfDestroyer : Component {
    int destroyed = 0;
    void OnDestroy() override {
      ++destroyed;
      Objects::DestroyImmediate(gameObject());
    }
  };
  GameObject* go = GameObject::Create("A");
  go->AddComponent<SelfDestroyer>();
  Objects::DestroyImmediate(go);
  Step();
  SUCCEED();
}

// Hooks that run while a tree goes may move objects across its edge or make new ones inside it.
// Nothing live may be left pointing into the freed tree, nor the tree into anything live.
TEST_F(LifecycleTest, ObjectsMovedAcrossADyingTreesEdgeByItsHooksKeepNoLinkToIt) {
  // The callbacks are optional and get the component's own object, so each case arms just the hook
  // it needs.
  struct Hooked : Component {
    std::function<void(GameObject*)> onDisable, onDestroy;
    void OnDisable() override {
      if (onDisable) onDisable(gameObject());
    }
    void OnDestroy() override {
      if (onDestroy) onDestroy(gameObject());
    }
  };
  // These two stand outside the dying tree and are used by all the cases, so each case must leave
  // them as it found them.
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* outsider = GameObject::Create("Outsider");
  // A position away from the origin, so that a lost place in the world would show.
  outsider->transform().SetPosition({3, 4, 0});
  GameObject* made = nullptr;
  struct Case {
    const char* what;
    std::function<void(Hooked&)> arm;
    const char* warning;  // what the log says of a survivor, if any
  };
  const Case cases[] = {
      {"a dying child moves under a live object",
       [&](Hooked& h) { h.onDestroy = [&](GameObject* self) { self->transform().SetParent(&keeper->transform()); }; },
       nullptr},
      {"a live object moves under a dying one",
       [&](Hooked& h) { h.onDisable = [&](GameObject* self) { outsider->transform().SetParent(&self->transform()); }; },
       "'Outsider' was put under 'Child' while that was being destroyed"},
      {"a new object is made under a dying one",
       [&](Hooked& h) { h.onDestroy = [&](GameObject* self) { made = GameObject::Create("Spark", self); }; },
       "'Spark' was put under 'Child' while that was being destroyed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Warnings from the case before would otherwise count for this one, and the first case expects
    // none.
    Log::Clear();
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    // Armed before the destruction starts: the hook then fires from inside DestroyImmediate, when
    // the tree is already on its way out.
    c.arm(*child->AddComponent<Hooked>());
    Ref<GameObject> childRef(child);
    Objects::DestroyImmediate(root);
    Step();
    EXPECT_FALSE(childRef);
    // In the first case the child moved under the keeper while dying. It is destroyed all the
    // same, and the keeper must not be left with a link to it.
    EXPECT_EQ(keeper->transform().childCount(), 0);
    // In the second case the outsider was put under the dying child; it survives and comes out as
    // a root.
    EXPECT_EQ(outsider->transform().parent(), nullptr);
    EXPECT_EQ(outsider->transform().position(), Vector3(3, 4, 0)) << "it keeps its place in the world";
    EXPECT_TRUE(outsider->activeInHierarchy());
    EXPECT_EQ(Log::Contains("being destroyed"), c.warning != nullptr);
    if (c.warning) {
      EXPECT_TRUE(Log::Contains(c.warning));
    }
    // Set by the third case only. The new object outlives the tree it was made in, so it is
    // removed here, and the pointer is cleared because the loop goes on using it.
    if (made) {
      EXPECT_EQ(made->transform().parent(), nullptr);
      Objects::DestroyImmediate(made);
      made = nullptr;
    }
  }
}

// A hook of a dying tree may destroy what holds the tree: the whole of it goes in that inner
// destruction, and every hook still runs once.
TEST_F(LifecycleTest, AHookThatDestroysTheObjectAboveADyingTreeRunsEveryHookOnce) {
  // OnDisable does not return until the target is destroyed, so the outer destruction resumes when
  // its own objects are already gone.
  struct Razer : Component {
    GameObject* target = nullptr;
    void OnDisable() override {
      g_calls.push_back("razer.OnDisable");
      Objects::DestroyImmediate(target);
    }
    void OnDestroy() override { g_calls.push_back("razer.OnDestroy"); }
  };
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<Recorder>("root");
  GameObject* mid = GameObject::Create("Mid", root);
  mid->AddComponent<Recorder>("mid");
  GameObject* leaf = GameObject::Create("Leaf", mid);
  // Attached before the leaf's recorder, so the recorder has not been disabled yet when the inner
  // destruction begins.
  leaf->AddComponent<Razer>()->target = root;
  leaf->AddComponent<Recorder>("leaf");
  Ref<GameObject> rootRef(root), midRef(mid), leafRef(leaf);
  g_calls.clear();
  // Disabling goes mid, then razer, whose hook destroys root. The inner destruction disables what
  // is left, root and leaf's recorder, and then runs OnDestroy from root downwards. Back in the
  // outer call nothing may run a second time.
  Objects::DestroyImmediate(mid);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(midRef);
  EXPECT_FALSE(leafRef);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"mid.OnDisable", "razer.OnDisable", "root.OnDisable", "leaf.OnDisable",
                                               "root.OnDestroy", "mid.OnDestroy", "razer.OnDestroy", "leaf.OnDestroy"}));
  Step();
  // Nothing is left of the world, so neither destruction has dropped an object halfway.
  EXPECT_EQ(Objects::Count(), 0u);
}

// A component is named after its object as it was named when the component was attached:
// renaming the object later, or the component itself, changes only what was renamed.
TEST_F(LifecycleTest, ComponentsKeepTheNameTheirObjectHadWhenTheyWereAttached) {
  // Longer than a short string holds in itself, so that each kept name is a block of its own.
  const std::string first = "A cell with a rather long first name";
  const std::string second = "The same cell under a long second name";
  GameObject* go = GameObject::Create(first);
  Recorder* early = go->AddComponent<Recorder>();
  Recorder* own = go->AddComponent<Recorder>();
  own->SetName("Own");
  Recorder* gone = go->AddComponent<Recorder>();
  Objects::DestroyImmediate(gone);  // its memory stays until the end of the frame
  go->SetName(second);
  Recorder* late = go->AddComponent<Recorder>();
  go->SetName("Third");
  struct Case {
    const char* what;
    // Object is the common base, so one table holds the game object and its components.
    const Object* object;
    std::string name;
  };
  // The destroyed component is read here too, so the table has to be checked before the Step at
  // the end of the test.
  const Case cases[] = {
      {"the object", go, "Third"},
      {"a component attached before both renames", early, first},
      {"a component renamed itself", own, "Own"},
      {"a component destroyed before the renames", gone, first},
      {"a component attached between the renames", late, second},
  };
  for (const Case& c : cases) EXPECT_EQ(c.object->name(), c.name) << c.what;
  GameObject* copy = Objects::Clone(go);
  copy->SetName("Copy");
  // Holds for the clone of "Own" as well: components of a clone take the name the clone has when
  // they are made, and renaming the clone to "Copy" does not reach them.
  for (Recorder* r : copy->GetComponents<Recorder>()) EXPECT_EQ(r->name(), "Third") << "a clone's are named after it";
  Recorder loose;
  EXPECT_EQ(loose.name(), "Component") << "until attached";
  Step();
}

// The finder is attached before the recorder exists. If it woke inside AddComponent, as components
// do outside a template, it would find nothing; waking is held back until the builder has returned
// the whole tree.
TEST_F(LifecycleTest, BatchedBuildWakesAfterTheWholeTreeExists) {
  struct Finder : Component {
    bool foundOther = false;
    void Awake() override { foundOther = Objects::FindObjectOfType<Recorder>() != nullptr; }
  };
  Objects::RegisterTemplate("Pair", [](GameObject* parent) {
    GameObject* root = GameObject::Create("Pair", parent);
    root->AddComponent<Finder>();
    GameObject::Create("Other", root)->AddComponent<Recorder>();
    return root;
  });
  GameObject* made = Objects::Instantiate("Pair", Vector3{1, 2, 3});
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->GetComponent<Finder>()->foundOther);
  EXPECT_EQ(made->transform().position(), (Vector3{1, 2, 3}));
  // An unknown template gives null and leaves its name in the log instead of stopping the program.
  EXPECT_EQ(Objects::Instantiate("NoSuchTemplate"), nullptr);
  EXPECT_TRUE(Log::Contains("NoSuchTemplate"));
}

TEST_F(LifecycleTest, CloneCopiesComponentsAndChildren) {
  GameObject* original = GameObject::Create("Orig");
  original->SetTag("Piece");
  // No frame runs in this test, so a 7 in the copy can only come from copying the component.
  original->AddComponent<Recorder>("o")->updates = 7;
  GameObject::Create("Kid", original)->AddComponent<Recorder>("k");
  GameObject* copy = Objects::Clone(original, Vector3{5, 0, 0});
  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->tag(), "Piece");
  EXPECT_EQ(copy->GetComponent<Recorder>()->updates, 7);
  // The copy has a component of its own and does not share the original's.
  EXPECT_NE(copy->GetComponent<Recorder>(), original->GetComponent<Recorder>());
  ASSERT_EQ(copy->transform().childCount(), 1);
  // Children are copied along with their components, and are found by name under the copy.
  EXPECT_NE(copy->transform().Find("Kid")->gameObject()->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(copy->transform().position(), (Vector3{5, 0, 0}));
}

// Objects share one copy of each tag: retagging one leaves the others as they were.
TEST_F(LifecycleTest, TagsAreEachObjectsOwn) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  EXPECT_EQ(a->tag(), "Untagged");
  EXPECT_TRUE(a->CompareTag("Untagged"));
  a->SetTag("Piece");
  b->SetTag("Piece");
  // Compares addresses, not text: equal tags are one shared string.
  EXPECT_EQ(&a->tag(), &b->tag());
  // Must point b at another string; writing into the shared one would change a's tag too.
  b->SetTag("Cell");
  EXPECT_EQ(a->tag(), "Piece");
  EXPECT_TRUE(a->CompareTag("Piece"));
  EXPECT_FALSE(a->CompareTag("Cell"));
  EXPECT_EQ(b->tag(), "Cell");
  b->SetTag("Untagged");
  EXPECT_TRUE(b->CompareTag("Untagged"));
  // b has been retagged twice by now, so a is the only match.
  EXPECT_EQ(Objects::FindWithTag("Piece"), a);
  EXPECT_EQ(a->AddComponent<Recorder>()->name(), "A");  // a component is named after its object
}

TEST_F(LifecycleTest, FindSkipsInactiveObjects) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>();
  GameObject* root = GameObject::Create("Root");
  GameObject::Create("Leaf", GameObject::Create("Mid", root));
  EXPECT_NE(Objects::FindObjectOfType<Recorder>(), nullptr);
  // A path with slashes goes from the root down by name; the plain name in the last check is
  // looked for at any depth.
  EXPECT_NE(Objects::Find("Root/Mid/Leaf"), nullptr);
  a->SetActive(false);
  // The leaf's own flag stays on; it is skipped because its topmost ancestor is off.
  root->SetActive(false);
  EXPECT_EQ(Objects::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(Objects::Find("Leaf"), nullptr);
}

// Find keeps its answers between changes: each kind of change must show in the next answer,
// a miss as much as a hit.
TEST_F(LifecycleTest, FindAnswersAfterEveryKindOfChange) {
  // Asked before the button exists, so that a miss is there to be remembered; creating the button
  // has to make it invalid.
  EXPECT_EQ(Objects::Find("Button"), nullptr);
  GameObject* panel = GameObject::Create("Panel");
  GameObject* button = GameObject::Create("Button", panel);
  EXPECT_EQ(Objects::Find("Button"), button) << "made";
  panel->SetActive(false);
  EXPECT_EQ(Objects::Find("Button"), nullptr) << "its parent switched off";
  panel->SetActive(true);
  EXPECT_EQ(Objects::Find("Panel/Button"), button);
  button->SetName("Pressed");
  EXPECT_EQ(Objects::Find("Button"), nullptr) << "renamed";
  // The path ends in the old name, so it has to miss as well, though the panel itself has not
  // changed.
  EXPECT_EQ(Objects::Find("Panel/Button"), nullptr);
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  // A second object with the same name, inactive through its parent. It becomes the answer only
  // when the two trade places: first the button goes under the inactive object, then this one
  // comes out.
  GameObject* other = GameObject::Create("Pressed", hidden);
  EXPECT_EQ(Objects::Find("Pressed"), button) << "the first in creation order that is active";
  button->transform().SetParent(&hidden->transform(), false);
  EXPECT_EQ(Objects::Find("Pressed"), nullptr) << "moved under an inactive object";
  other->transform().SetParent(nullptr, false);
  EXPECT_EQ(Objects::Find("Pressed"), other) << "moved out of it";
  Objects::DestroyImmediate(other);
  EXPECT_EQ(Objects::Find("Pressed"), nullptr) << "destroyed";
  // Fills the memory with misses, so that "Panel" afterwards has to be answered correctly whether
  // or not it was still kept.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Objects::Find("Name" + std::to_string(i)), nullptr);  // more names than are kept
  EXPECT_EQ(Objects::Find("Panel"), panel);
}

TEST_F(LifecycleTest, TransformFollowsItsParent) {
  GameObject* parent = GameObject::Create("P");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  parent->transform().SetRotation(Quaternion::Euler(0, 0, 90));
  GameObject* child = GameObject::Create("C", parent);
  child->transform().SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then position: (1,0,0) doubles to (2,0,0), a quarter turn about z makes
  // it (0,2,0), and the parent's place moves it to (10,2,0).
  Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  // Re-parenting to the root keeps the world position.
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(child->transform().position().y, 2, 1e-4);
  // The parent's scale of 2 has passed into the child's own, so its size in the world does not
  // change either.
  EXPECT_NEAR(child->transform().localScale().x, 2, 1e-4);
  // Sibling order.
  GameObject* a = GameObject::Create("a", parent);
  GameObject* b = GameObject::Create("b", parent);
  // Puts b in front and moves a from index 0 to 1.
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  // A parent cannot become its own descendant's child.
  parent->transform().SetParent(&a->transform());
  // The call is refused and the parent stays a root; accepting it would close a loop with its own
  // child a.
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

// Different triples of angles can describe the same turn, so the test does not compare the angles
// that come back. It builds a rotation from each triple and asks that the angle between the two be
// under 0.1.
TEST(QuaternionTest, EulerRoundTrips) {
  for (Vector3 e : {Vector3{0, 0, 90}, Vector3{30, 45, 60}, Vector3{0, 270, 0}, Vector3{10, 0, 350}}) {
    Vector3 back = Quaternion::Euler(e).EulerAngles();
    Quaternion q1 = Quaternion::Euler(e), q2 = Quaternion::Euler(back);
    EXPECT_LT(Quaternion::Angle(q1, q2), 0.1f) << e.x << "," << e.y << "," << e.z;
  }
  // A quarter turn about z takes the x axis to the y axis, which fixes the direction of positive
  // angles.
  Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
  EXPECT_NEAR(r.y, 1, 1e-5);
}

}  // namespace
