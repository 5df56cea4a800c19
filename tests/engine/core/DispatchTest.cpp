/*
 * Checks which components the engine calls each frame, in what order, and how lookups by type pick
 * among them. Small component kinds write "tag.Hook" into the shared g_calls log; a test builds
 * objects, runs frames through Step or Frame, and compares the log with the exact list it expects.
 * Most expectations rest on attach order across the whole world, while type lookups go by the
 * creation order of objects. A new component needs a frame to start, so tests usually step once
 * before they measure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by the components and the fixture, and it outlives a single test, so it has to be emptied
// before a measurement. Its order is the order in which the hooks ran.
std::vector<std::string> g_calls;

// Records its per-frame hooks; which ones it has is chosen by the subclass.
class Tagged : public Component {
 public:
  explicit Tagged(std::string tag = "t") : tag_(std::move(tag)) {}
  // Objects::Clone yields components with the same tag, so a clone's calls look the same in the
  // log as those of its original.
  Tagged(const Tagged&) = default;
  const std::string& tag() const { return tag_; }

 protected:
  // Tag "u1" with hook "Update" gives "u1.Update", the form the expected lists are written in.
  void Record(const char* hook) { g_calls.push_back(tag_ + "." + hook); }

 private:
  std::string tag_;
};

class Updating : public Tagged {
 public:
  using Tagged::Tagged;

 protected:
  void Update() override { Record("Update"); }
};

// Overrides nothing itself: the hook comes from its base.
class UpdatingChild : public Updating {
 public:
  using Updating::Updating;
};

class LateOnly : public Tagged {
 public:
  using Tagged::Tagged;

 protected:
  void LateUpdate() override { Record("LateUpdate"); }
};

class FixedOnly : public Tagged {
 public:
  using Tagged::Tagged;

 protected:
  void FixedUpdate() override { Record("FixedUpdate"); }
};

// A hook that is private cannot be told from outside; it is called all the same.
class PrivateHook : public Tagged {
 public:
  using Tagged::Tagged;

 private:
  void Update() override { Record("Update"); }
};

class Hookless : public Tagged {
 public:
  using Tagged::Tagged;
};

// Not a Component: a lookup by this type has to get from the component to an unrelated base class.
struct Interface {
  virtual ~Interface() = default;
  virtual int Answer() const = 0;
};

class WithInterface : public Tagged, public Interface {
 public:
  using Tagged::Tagged;
  int Answer() const override { return 42; }
};

// Much larger than the other kinds here.
class Bulky : public Tagged {
 public:
  using Tagged::Tagged;

 private:
  // Never read; it is here for its size alone, so that Bulky is larger than the kinds that hold
  // just a tag.
  [[maybe_unused]] char payload_[512] = {};
};

class BulkyChild : public Bulky {
 public:
  using Bulky::Bulky;
};

class DispatchTest : public EngineTest {
 protected:
  // The base fixture must be set up before a frame can run. The log is cleared last, so nothing
  // from the warm-up frame reaches a test.
  void SetUp() override {
    EngineTest::SetUp();
    Step();  // the fixed step accumulator starts full
    g_calls.clear();
  }
  // Runs one frame and returns a copy of what that frame alone logged; calls left from earlier
  // frames are dropped first.
  std::vector<std::string> Frame() {
    g_calls.clear();
    Step();
    return g_calls;
  }
};

// The private hook sits on the older object A but is attached last, so its update must come after
// u2 on object B: order goes by attaching, not by object. Hookless must leave no entry at all.
TEST_F(DispatchTest, EachHookReachesExactlyTheComponentsThatHaveItInAttachOrder) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Updating>("u1");
  a->AddComponent<Hookless>("none");
  GameObject* b = GameObject::Create("B");
  b->AddComponent<LateOnly>("late");
  b->AddComponent<UpdatingChild>("u2");
  b->AddComponent<FixedOnly>("fixed");
  a->AddComponent<PrivateHook>("private");
  Step();  // starts
  g_calls.clear();
  Step(3);  // 50 ms: two or three fixed steps, each before the frame's updates
  std::vector<std::string> frames;
  int fixedSteps = 0;
  // The number of fixed steps in 50 ms is not exact, so they are counted apart and only the
  // per-frame calls are compared as a list.
  for (const std::string& call : g_calls) {
    if (call == "fixed.FixedUpdate") {
      ++fixedSteps;
    } else {
      frames.push_back(call);
    }
  }
  EXPECT_GE(fixedSteps, 2);
  EXPECT_EQ(g_calls.front(), "fixed.FixedUpdate");
  // All updates come before any late update, although "late" was attached before u2 and the
  // private one.
  const std::vector<std::string> frame = {"u1.Update", "u2.Update", "private.Update", "late.LateUpdate"};
  std::vector<std::string> expected;
  // Three frames of four calls each: twelve entries, with no frame's late update slipping behind
  // the next frame's updates.
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
  EXPECT_EQ(frames, expected);
}

// An object counts as active only if it and all its ancestors are switched on. The test changes
// that from above by switching, by moving and by cloning, and checks that the calls follow each
// time.
TEST_F(DispatchTest, ActiveFlagFollowsAncestorsMovesAndClones) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root);
  GameObject* leaf = GameObject::Create("Leaf", mid);
  leaf->AddComponent<Updating>("leaf");
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  Step();
  EXPECT_EQ(Frame(), (std::vector<std::string>{"leaf.Update"}));

  root->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(Frame().empty());
  // Switched off while it is already inactive through root, so that switching root on again must
  // still leave the leaf off.
  mid->SetActive(false);
  root->SetActive(true);
  EXPECT_FALSE(leaf->activeInHierarchy()) << "its own parent is still off";
  // Moved while off; switching mid on afterwards has to look at the new parent, not at root.
  mid->transform().SetParent(&elsewhere->transform());
  mid->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  EXPECT_EQ(Frame(), (std::vector<std::string>{"leaf.Update"}));

  // Makes mid and leaf inactive through their new parent while their own flags stay on. The clone
  // is put under root, which is active, so it must work out its state afresh instead of copying
  // it.
  elsewhere->SetActive(false);
  GameObject* copy = Objects::Clone(mid, root);
  GameObject* copiedLeaf = copy->transform().Find("Leaf")->gameObject();
  EXPECT_TRUE(copiedLeaf->activeInHierarchy()) << "cloned under an active parent";
  EXPECT_FALSE(leaf->activeInHierarchy());
  Step();  // the copy starts
  // This single entry is the copy's: it carries the same tag, and the original leaf is inactive.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"leaf.Update"}));
  // Takes the original leaf out from under the inactive object; it had started long ago, so it
  // updates in the very next frame beside the copy.
  leaf->transform().SetParent(&copy->transform());
  EXPECT_EQ(Frame(), (std::vector<std::string>{"leaf.Update", "leaf.Update"}));
}

// The killer is attached first, so its update changes the component list while the pass over it is
// under way: one entry ahead goes away and a new one is added behind.
TEST_F(DispatchTest, DestroyedOrDisabledComponentsAreSkippedAndAddedOnesWaitAFrame) {
  struct Killer : Component {
    Ref<Component> victim;
    Ref<GameObject> host;
    void Update() override {
      if (victim) Objects::DestroyImmediate(victim.Get());
      if (host) host->AddComponent<Updating>("late-comer");
      // Both handles are emptied after use, so the killer acts in one frame only; in the first
      // Step they are still null and it does nothing.
      victim = nullptr;
      host = nullptr;
    }
  };
  GameObject* go = GameObject::Create("Go");
  auto* killer = go->AddComponent<Killer>();
  auto* victim = go->AddComponent<Updating>("victim");
  auto* off = go->AddComponent<Updating>("off");
  Step();
  off->SetEnabled(false);
  killer->victim = victim;
  killer->host = go;
  EXPECT_TRUE(Frame().empty()) << "the victim went before its turn; the new one has not started";
  // The new component starts and gets its first update in the same frame, one frame after it was
  // added.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"late-comer.Update"}));
  off->SetEnabled(true);
  // Being enabled late does not move a component to the back: "off" was attached before
  // "late-comer" and keeps its place.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"off.Update", "late-comer.Update"}));
}

// Three frames pass while the object is off, then two while it is on. The count must be 1: the
// missed frames are not made up for and the second active frame does not start it again.
TEST_F(DispatchTest, StartComesOnceAnObjectIsSwitchedOnLater) {
  struct Starter : Component {
    int starts = 0;
    void Start() override { ++starts; }
  };
  GameObject* go = GameObject::Create("Go");
  auto* s = go->AddComponent<Starter>();
  go->SetActive(false);
  Step(3);
  EXPECT_EQ(s->starts, 0);
  go->SetActive(true);
  Step(2);
  EXPECT_EQ(s->starts, 1);
}

// Records Start; its Start may switch on another object or add a component.
class Starting : public Tagged {
 public:
  using Tagged::Tagged;
  // Runs after the component has logged its own start, so what it sets off shows up later in the
  // log.
  std::function<void()> onStart;

 protected:
  void Start() override {
    Record("Start");
    if (onStart) onStart();
  }
};

// Attach order is early, off, opener, late, added. While opener starts, early lies behind it and
// has to wait a frame, whereas late and added lie ahead and are still reached.
TEST_F(DispatchTest, StartsFollowAttachOrderWhateverMadeThemReady) {
  GameObject* parked = GameObject::Create("Parked");
  parked->SetActive(false);
  parked->AddComponent<Starting>("early");  // waits while its object is off
  GameObject* go = GameObject::Create("Go");
  auto* off = go->AddComponent<Starting>("off");
  off->SetEnabled(false);
  auto* opener = go->AddComponent<Starting>("opener");
  GameObject* later = GameObject::Create("Later");
  later->SetActive(false);
  later->AddComponent<Starting>("late");
  opener->onStart = [&] {
    parked->SetActive(true);  // earlier in attach order than the one starting: next frame
    later->SetActive(true);   // later: still in this pass
    go->AddComponent<Starting>("added");
  };
  EXPECT_EQ(Frame(), (std::vector<std::string>{"opener.Start", "late.Start", "added.Start"}));
  off->SetEnabled(true);
  // Both became ready since the last pass, early from within it and off after it; they start by
  // attach order, not by when they became ready.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"early.Start", "off.Start"}));
  EXPECT_TRUE(Frame().empty()) << "each starts once";
  // Switching a started object off and on again must not bring a second Start.
  parked->SetActive(false);
  parked->SetActive(true);
  EXPECT_TRUE(Frame().empty());
}

// In the first frame the spawner adds three components and two of them are gone before the next:
// one at once, one at the end of the frame. Only the third may start, and the pending starts must
// not keep anything of the other two.
TEST_F(DispatchTest, AComponentAddedAndDestroyedInOneFrameNeverStarts) {
  struct Spawner : Component {
    Ref<GameObject> host;
    void Update() override {
      if (!host) return;
      auto* brief = host->AddComponent<Starting>("brief");
      GameObject* gone = GameObject::Create("Gone");
      gone->AddComponent<Starting>("gone");
      host->AddComponent<Starting>("stays");
      Objects::DestroyImmediate(brief);
      Objects::Destroy(gone);  // at the end of this frame
      // Without this the spawner would add new components in every frame, and the last check could
      // not come out empty.
      host = nullptr;
    }
  };
  GameObject* go = GameObject::Create("Go");
  go->AddComponent<Spawner>()->host = go;
  EXPECT_TRUE(Frame().empty()) << "added during an update: none starts before the next frame";
  EXPECT_EQ(Frame(), (std::vector<std::string>{"stays.Start"}));
  EXPECT_TRUE(Frame().empty());
}

// Removes entries from the hook lists in several rounds while others are appended, and checks that
// closing the gaps never reorders the survivors.
TEST_F(DispatchTest, HooksKeepAttachOrderAcrossManyDestructions) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 40; ++i) {
    GameObject* go = GameObject::Create("O" + std::to_string(i));
    go->AddComponent<Updating>(std::to_string(i));
    if (i % 4 == 0) go->AddComponent<LateOnly>("late" + std::to_string(i));
    objects.push_back(go);
  }
  Step();
  // Destroy all but every fifth, a few per frame, with new ones added in between.
  std::vector<std::string> expected;
  int added = 0;
  for (int i = 0; i < 40; ++i) {
    if (i % 5 != 0) {
      Objects::DestroyImmediate(objects[static_cast<size_t>(i)]);
    }
    // Holds for i = 6, 13, 20, 27 and 34, so five objects are added. The Step after each one
    // starts it and lets the frame work through the destructions so far.
    if (i % 7 == 6) {
      GameObject::Create("N")->AddComponent<Updating>("n" + std::to_string(added++));
      Step();
    }
  }
  // The eight multiples of five survive, followed by the five added ones.
  for (int i = 0; i < 40; i += 5) expected.push_back(std::to_string(i) + ".Update");
  for (int i = 0; i < added; ++i) expected.push_back("n" + std::to_string(i) + ".Update");
  // Late hooks were given to multiples of four and survivors are multiples of five, which leaves 0
  // and 20.
  for (int i = 0; i < 40; i += 20) expected.push_back("late" + std::to_string(i) + ".LateUpdate");
  EXPECT_EQ(Frame(), expected);
  size_t live = 0;
  World::Get().ForEachObject([&](GameObject*) { ++live; });
  // Eight survivors and five added objects make 13, and walking the world must agree with its own
  // count.
  EXPECT_EQ(live, 8u + static_cast<size_t>(added));
  EXPECT_EQ(World::Get().ObjectCount(), live);
  // Objects 0 and 5 are the roots left in front of object 10, hence index 2.
  EXPECT_EQ(World::Get().RootSiblingIndex(objects[10]), 2);
}

// Components are attached in the order n, o-first, o, i, but lookups go through the objects by
// creation, and within an object by attaching: o-first, o, n, i.
TEST_F(DispatchTest, TypeLookupsGoByCreationOrderOfObjectsAndSeeBasesAndInterfaces) {
  GameObject* older = GameObject::Create("Older");
  GameObject* newer = GameObject::Create("Newer");
  newer->AddComponent<UpdatingChild>("n");
  older->AddComponent<Hookless>("o-first");
  older->AddComponent<UpdatingChild>("o");  // attached last, on the older object
  newer->AddComponent<WithInterface>("i");

  ASSERT_NE(Objects::FindObjectOfType<UpdatingChild>(), nullptr);
  EXPECT_EQ(Objects::FindObjectOfType<UpdatingChild>()->tag(), "o");
  EXPECT_EQ(Objects::FindObjectOfType<Updating>()->tag(), "o") << "by a base class";
  EXPECT_EQ(Objects::FindObjectOfType<Tagged>()->tag(), "o-first");
  ASSERT_NE(Objects::FindObjectOfType<Interface>(), nullptr);
  EXPECT_EQ(Objects::FindObjectOfType<Interface>()->Answer(), 42);
  EXPECT_EQ(Objects::FindObjectOfType<LateOnly>(), nullptr);

  std::vector<std::string> tags;
  for (Tagged* t : Objects::FindObjectsOfType<Tagged>()) tags.push_back(t->tag());
  EXPECT_EQ(tags, (std::vector<std::string>{"o-first", "o", "n", "i"}));
  EXPECT_EQ(Objects::CountObjectsOfType<Tagged>(), 4u);
  // The argument caps the count: four match, and counting stops at two.
  EXPECT_EQ(Objects::CountObjectsOfType<Tagged>(2), 2u);

  EXPECT_EQ(older->GetComponent<Updating>()->tag(), "o");
  EXPECT_EQ(older->GetComponent<Tagged>()->tag(), "o-first");
  EXPECT_EQ(older->GetComponent<Interface>(), nullptr);
  EXPECT_EQ(newer->GetComponent<Interface>()->Answer(), 42);
  EXPECT_EQ(newer->GetComponents<Tagged>().size(), 2u);

  // Lookups over the world pass over inactive objects, so the answer moves on to the newer one;
  // once that is destroyed none is left, although the older object still exists.
  older->SetActive(false);
  EXPECT_EQ(Objects::FindObjectOfType<Updating>()->tag(), "n");
  Objects::DestroyImmediate(newer);
  EXPECT_EQ(Objects::FindObjectOfType<Updating>(), nullptr);
  older->SetActive(true);
  EXPECT_EQ(Objects::FindObjectOfType<Updating>()->tag(), "o");
  GameObject* clone = Objects::Clone(older);
  Objects::DestroyImmediate(older);
  // With the original destroyed, the only match is the component on the clone.
  EXPECT_EQ(Objects::FindObjectOfType<Updating>(), clone->GetComponent<Updating>());
}

// Creation order holds after the world's list of objects has closed the holes left by many
// destructions, for objects made before and after.
TEST_F(DispatchTest, TypeLookupsKeepCreationOrderOnceDestroyedObjectsAreGone) {
  std::vector<GameObject*> first;
  for (int i = 0; i < 12; ++i) {
    first.push_back(GameObject::Create("F" + std::to_string(i)));
    first.back()->AddComponent<Hookless>("f" + std::to_string(i));
  }
  for (int i = 0; i < 12; ++i) {
    // Leaves 3, 7 and 11, so nine of the twelve go and the list has holes at its front and between
    // survivors.
    if (i % 4 != 3) Objects::DestroyImmediate(first[static_cast<size_t>(i)]);
  }
  Step();  // the destroyed objects leave the world's list
  for (int i = 0; i < 3; ++i) {
    GameObject::Create("L" + std::to_string(i))->AddComponent<Hookless>("l" + std::to_string(i));
  }
  // One more hole, at the very front and after new objects have been appended, so that old and new
  // entries go through a second tidying together.
  Objects::DestroyImmediate(first[3]);
  Step();
  std::vector<std::string> tags;
  for (Tagged* t : Objects::FindObjectsOfType<Tagged>()) tags.push_back(t->tag());
  EXPECT_EQ(tags, (std::vector<std::string>{"f7", "f11", "l0", "l1", "l2"}));
  EXPECT_EQ(Objects::FindObjectOfType<Tagged>()->tag(), "f7");
}

// A type smaller than a kind is never one of it (it is told without a cast); a larger one is
// still checked, whether it is of the kind or of another line.
TEST_F(DispatchTest, TypesSmallerThanAKindAreNotOfItAndLargerOnesAreStillChecked) {
  GameObject* go = GameObject::Create("Go");
  go->AddComponent<Hookless>("small");
  // The sole component is a Hookless, smaller than Bulky, so this is the case answered by size.
  EXPECT_EQ(Objects::FindObjectOfType<Bulky>(), nullptr);
  EXPECT_EQ(go->GetComponent<Bulky>(), nullptr);
  go->AddComponent<BulkyChild>("big");
  ASSERT_NE(Objects::FindObjectOfType<Bulky>(), nullptr);
  // BulkyChild is at least as large as Bulky and derives from it, so the check has to say yes.
  EXPECT_EQ(Objects::FindObjectOfType<Bulky>()->tag(), "big");
  EXPECT_EQ(go->GetComponent<Bulky>()->tag(), "big");
  EXPECT_EQ(Objects::FindObjectOfType<Tagged>()->tag(), "small");
  EXPECT_EQ(Objects::CountObjectsOfType<Tagged>(), 2u);
  EXPECT_EQ(Objects::FindObjectOfType<LateOnly>(), nullptr) << "larger, but of another line";
  EXPECT_EQ(go->GetComponent<Interface>(), nullptr);
  EXPECT_EQ(Objects::CountObjectsOfType<Bulky>(), 1u);
}

// A lookup that finds nothing must not settle the answer for later: the same types are asked for
// before any exists, after one is made, after it is destroyed and after another is made.
TEST_F(DispatchTest, AKindAskedForBeforeItExistsIsFoundOnceCreated) {
  EXPECT_EQ(Objects::FindObjectOfType<FixedOnly>(), nullptr);
  EXPECT_EQ(Objects::FindObjectOfType<Interface>(), nullptr);
  GameObject* go = GameObject::Create("Go");
  go->AddComponent<FixedOnly>("f");
  go->AddComponent<WithInterface>("i");
  EXPECT_EQ(Objects::FindObjectOfType<FixedOnly>()->tag(), "f");
  EXPECT_EQ(Objects::FindObjectOfType<Interface>()->Answer(), 42);
  Objects::DestroyImmediate(go);
  Step();
  EXPECT_EQ(Objects::FindObjectOfType<FixedOnly>(), nullptr);
  GameObject::Create("Again")->AddComponent<FixedOnly>("g");
  EXPECT_EQ(Objects::FindObjectOfType<FixedOnly>()->tag(), "g");
}

}  // namespace

namespace {

// Switches its own LateUpdate off after a visit, and others' on from inside the pass.
class Sometimes : public Tagged {
 public:
  using Tagged::Tagged;
  // Components to switch on during the next visit; they are raw pointers, so they must still be
  // alive then.
  std::vector<Sometimes*> wake;

 protected:
  void LateUpdate() override {
    Record("LateUpdate");
    // After one visit it drops out of the pass, so a log entry always stands for one earlier
    // switching on.
    SetFrameHooks(kLateUpdateHook, false);
    for (Sometimes* s : wake) s->SetFrameHooks(kLateUpdateHook, true);
    // The waking happens once, and a clone made later copies an empty list instead of pointers to
    // the original's neighbours.
    wake.clear();
  }
};

class FrameHooksTest : public DispatchTest {};

// Attach order is a, always, b, c. The first Step visits them all, and the three Sometimes switch
// themselves off there, which leaves only "always" in the next frame.
TEST_F(FrameHooksTest, AHookSwitchedOffIsNotVisitedUntilSwitchedOnAndKeepsItsAttachOrder) {
  GameObject* go = GameObject::Create("Go");
  auto* a = go->AddComponent<Sometimes>("a");
  go->AddComponent<LateOnly>("always");
  auto* b = go->AddComponent<Sometimes>("b");
  auto* c = go->AddComponent<Sometimes>("c");
  Step();  // starts; every hook starts on
  EXPECT_EQ(Frame(), (std::vector<std::string>{"always.LateUpdate"}));

  // Switched on from outside a pass, in any order: visited in attach order.
  c->SetFrameHooks(Component::kLateUpdateHook, true);
  a->SetFrameHooks(Component::kLateUpdateHook, true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a.LateUpdate", "always.LateUpdate", "c.LateUpdate"}));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"always.LateUpdate"}));

  // From inside the pass: one ahead is visited in this pass, one behind in the next; switching
  // itself off skips nobody after it.
  a->SetFrameHooks(Component::kLateUpdateHook, true);
  a->wake = {c};
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a.LateUpdate", "always.LateUpdate", "c.LateUpdate"}));
  b->SetFrameHooks(Component::kLateUpdateHook, true);
  b->wake = {a};
  // a lies behind b in attach order, so the pass has gone by it already and it appears a frame
  // later.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"always.LateUpdate", "b.LateUpdate"}));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a.LateUpdate", "always.LateUpdate"}));

  // A hook the type does not have stays away; a clone starts with its hooks on.
  a->SetFrameHooks(Component::kUpdateHook, true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"always.LateUpdate"}));
  Objects::Clone(go);
  // The first entry is the original's "always", since the other originals are still off. The
  // clone's four follow in their attach order, as they were attached later.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"always.LateUpdate", "a.LateUpdate", "always.LateUpdate", "b.LateUpdate",
                                               "c.LateUpdate"}));
  // The clone's three Sometimes went off after their one visit, so one "always" from each object
  // remains.
  EXPECT_EQ(Frame(), (std::vector<std::string>{"always.LateUpdate", "always.LateUpdate"}));
}

}  // namespace
