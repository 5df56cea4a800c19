/*
 * Checks the queue that shows the menu's pop-ups and effects in turn and locks the play button and
 * the scroll view meanwhile. An add sets a dispatch 0.4 s ahead, which runs the entry at the
 * front; the matching remove call takes that entry off and dispatches again at once. Effects have
 * a list of their own that goes ahead of the pop-ups. Items write their name and time to a log in
 * the fixture, from which the tests read order and timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/ScrollRect.h"
#include "menu/MenuSequence.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

struct Shown {
  std::string name;
  double at;  // seconds since the queue was filled
};

// A feature's queued item: records when its callback ran.
struct Item : engine::Component {
  std::vector<Shown>* log = nullptr;
  double* origin = nullptr;
  int runs = 0;
  void Show() {
    ++runs;
    log->push_back({name(), engine::Time::timeAsDouble() - *origin});
  }
};

class MenuSequenceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = GameObject::Create("MenuSequence");
    queue = go->AddComponent<MenuSequence>();
    queue->playButton = GameObject::Create("PlayButton")->AddComponent<engine::Button>();
    queue->scroll = GameObject::Create("Scroll")->AddComponent<engine::ScrollRect>();
    Step();
    origin = engine::Time::timeAsDouble();
  }
  Item* MakeItem(const std::string& name) {
    Item* item = GameObject::Create(name)->AddComponent<Item>();
    item->SetName(name);
    item->log = &log;
    item->origin = &origin;
    return item;
  }
  // Two actions made here from the same item compare as equal, which is how the queue recognises a
  // repeated add.
  static MenuSequence::Action Show(Item* item) { return MenuSequence::Action::Method(item, &Item::Show); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Shown& s : log) names.push_back(s.name);
    return names;
  }
  // Locked and Unlocked are not opposites: with just one of the two controls enabled both are
  // false, so a half-applied lock fails either check.
  bool Locked() const { return !queue->playButton->enabled() && !queue->scroll->enabled(); }
  bool Unlocked() const { return queue->playButton->enabled() && queue->scroll->enabled(); }

  MenuSequence* queue = nullptr;
  std::vector<Shown> log;
  double origin = 0;
};

TEST_F(MenuSequenceTest, PopUpsQueuedTogetherShowOneAtATimeAfterOneDispatch) {
  Item* a = MakeItem("a");
  Item* b = MakeItem("b");
  Item* c = MakeItem("c");
  queue->AddSequence(Show(a));
  queue->AddSequence(Show(b));
  queue->AddSequence(Show(c));
  // The dispatch is due at 0.4 s: 0.38 s is just short of it, and 0.38 + 0.03 = 0.41 s is just
  // past.
  StepSeconds(0.38);
  EXPECT_TRUE(log.empty());
  StepSeconds(0.03);
  ASSERT_EQ(Names(), (std::vector<std::string>{"a"}));
  EXPECT_NEAR(log[0].at, 0.4, 1.0 / 60);
  EXPECT_TRUE(Locked());
  StepSeconds(2);
  EXPECT_EQ(Names().size(), 1u) << "the next pop-up waits for the first to close";
  queue->RemoveSequence();  // a closes: b shows in the same call
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
  queue->RemoveSequence();
  queue->RemoveSequence();
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(Unlocked()) << "the dispatch that finds nothing unlocks at once";
}

TEST_F(MenuSequenceTest, EffectsGoBeforePopUps) {
  Item* popup = MakeItem("popup");
  Item* effect = MakeItem("effect");
  queue->AddSequence(Show(popup));
  // Added second but shown first, because the choice between the two lists comes before the order
  // of the adds.
  queue->AddSequenceEff(Show(effect));
  StepSeconds(0.5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"effect"}));
  StepSeconds(5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"effect"}));
  queue->RemoveSequenceEff();
  EXPECT_EQ(Names(), (std::vector<std::string>{"effect", "popup"}));
}

TEST_F(MenuSequenceTest, AfterTwoEffectsTheWaitingOnesStartHalfASecondApart) {
  std::vector<Item*> effects;
  for (const char* name : {"e1", "e2", "e3", "e4", "e5"}) {
    effects.push_back(MakeItem(name));
    queue->AddSequenceEff(Show(effects.back()));
  }
  StepSeconds(0.41);
  ASSERT_EQ(Names(), (std::vector<std::string>{"e1"}));
  queue->RemoveSequenceEff();
  ASSERT_EQ(Names(), (std::vector<std::string>{"e1", "e2"}));
  // No time is stepped between the showing of e2 and the next removal, so this is also the start
  // of the stagger, and e3 is expected at an offset of 0.
  double second = log.back().at;
  queue->RemoveSequenceEff();  // the staggered start of e3, e4, e5
  StepSeconds(1.1);
  ASSERT_EQ(Names(), (std::vector<std::string>{"e1", "e2", "e3", "e4", "e5"}));
  struct Row {
    int index;
    double after;
  } rows[] = {{2, 0.0}, {3, 0.5}, {4, 1.0}};
  for (const Row& row : rows) EXPECT_NEAR(log[row.index].at - second, row.after, 1.5 / 60) << log[row.index].name;
  EXPECT_TRUE(queue->FastEffects);
  // Five effects have run but only two were removed, so the count follows the removals and not the
  // showings.
  EXPECT_EQ(queue->effectsCount, 2);

  // Done with the three; a later effect runs alone when it reaches the front.
  for (int i = 0; i < 3; ++i) queue->RemoveSequenceEff();
  Item* late1 = MakeItem("late1");
  Item* late2 = MakeItem("late2");
  queue->AddSequenceEff(Show(late1));
  queue->AddSequenceEff(Show(late2));
  // With the staggered start late2 would follow at about 0.4 + 0.5 = 0.9 s. After 2 s late1 is
  // still the last, so late2 is waiting for the removal.
  StepSeconds(2);
  EXPECT_EQ(Names().back(), "late1");
  queue->RemoveSequenceEff();
  EXPECT_EQ(Names().back(), "late2");
}

TEST_F(MenuSequenceTest, AnEqualCallbackIsKeptOnceButMovesTheDispatch) {
  Item* a = MakeItem("a");
  queue->AddSequence(Show(a));
  StepSeconds(0.3);
  queue->AddSequence(Show(a));
  EXPECT_EQ(queue->ActionsPop.size(), 1u);
  // At 0.3 + 0.3 = 0.6 s the first add's dispatch time of 0.4 s is past, but the second add at 0.3
  // s has put it off to 0.7 s.
  StepSeconds(0.3);
  EXPECT_TRUE(log.empty()) << "the dispatch moved to 0.4 s after the second add";
  StepSeconds(0.11);
  ASSERT_EQ(Names(), (std::vector<std::string>{"a"}));
  EXPECT_NEAR(log[0].at, 0.7, 1.0 / 60);

  // A closure made for a showing is always a new entry.
  int closureRuns = 0;
  auto closure = [&closureRuns] { ++closureRuns; };
  queue->AddSequence(MenuSequence::Action::Closure(closure, a));
  queue->AddSequence(MenuSequence::Action::Closure(closure, a));
  // The entry for a keeps its place until it is removed, so two closures built from the same
  // lambda make three.
  EXPECT_EQ(queue->ActionsPop.size(), 3u);
}

TEST_F(MenuSequenceTest, RemovingFromAnEmptyListChangesNothing) {
  queue->RemoveSequence();
  queue->RemoveSequenceEff();
  EXPECT_EQ(queue->effectsCount, 0);
  EXPECT_TRUE(Unlocked());
  EXPECT_EQ(engine::Scheduler::PendingCount(), 0);
}

TEST_F(MenuSequenceTest, APopUpPutFirstShowsOverTheOpenOneWhichIsNotOpenedAgain) {
  Item* a = MakeItem("a");
  Item* b = MakeItem("b");
  queue->AddSequence(Show(a));
  StepSeconds(0.5);
  // Goes in ahead of a, which stays in the list marked as shown. RemoveSequence takes the front
  // entry, so the first removal closes b and the second closes a.
  queue->AddSequenceFirst(Show(b));
  StepSeconds(0.5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
  queue->RemoveSequence();  // b closes; a is still open at the front
  ASSERT_EQ(queue->ActionsPop.size(), 1u);
  EXPECT_EQ(a->runs, 1) << "a showing pop-up is never opened a second time";
  // Something queued while a stays open: the dispatch does not open a again.
  Item* c = MakeItem("c");
  queue->AddSequence(Show(c));
  StepSeconds(0.5);
  EXPECT_EQ(a->runs, 1);
  queue->RemoveSequence();
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(MenuSequenceTest, AnEffectEndingUnderAnOpenPopUpDoesNotOpenItAgain) {
  Item* claim = MakeItem("claim");
  Item* effect = MakeItem("effect");
  queue->AddSequence(Show(claim));
  StepSeconds(0.5);
  queue->AddSequenceEff(Show(effect));
  StepSeconds(0.5);
  // The removal dispatches again and finds claim at the front of the pop-ups, already shown, so it
  // must not be called.
  queue->RemoveSequenceEff();
  EXPECT_EQ(claim->runs, 1) << "a second run would open a second reward layer and grant twice";
}

// The dispatch falls at 0.4 s and the unlock at 0.4 + 4 = 4.4 s; the checks at 0.2, 0.45, 4.35 and
// 4.55 s lie on either side of both. IsSequenceEmpty answers for the lock, not the list: it is
// true at 0.2 s with a queued and at 4.55 s with a still open.
TEST_F(MenuSequenceTest, TheMenuUnlocksFourSecondsAfterTheLatestDispatch) {
  Item* a = MakeItem("a");
  queue->AddSequence(Show(a));
  StepSeconds(0.2);
  EXPECT_TRUE(queue->IsSequenceEmpty()) << "added to an unlocked menu: unlocked until the dispatch";
  EXPECT_TRUE(Unlocked());
  StepSeconds(0.25);
  EXPECT_FALSE(queue->IsSequenceEmpty());
  EXPECT_TRUE(Locked());
  StepSeconds(3.9);
  EXPECT_FALSE(queue->IsSequenceEmpty());
  StepSeconds(0.2);
  EXPECT_TRUE(queue->IsSequenceEmpty()) << "the pop-up is still open, but the menu is free again";
  EXPECT_TRUE(Unlocked());
}

TEST_F(MenuSequenceTest, ADispatchWithNothingQueuedUnlocksAtOnce) {
  Item* a = MakeItem("a");
  queue->AddSequence(Show(a));
  StepSeconds(0.5);
  ASSERT_TRUE(Locked());
  // Emptied directly, since RemoveSequence would dispatch by itself; this way the unlock can only
  // come from ActiveAction.
  queue->ActionsPop.clear();
  queue->ActionsPopShown.clear();
  queue->ActiveAction();
  EXPECT_TRUE(Unlocked());
}

TEST_F(MenuSequenceTest, AnEntryWhoseOwnerIsGoneIsDroppedInsteadOfCalled) {
  struct Row {
    const char* name;
    bool effect;
  } rows[] = {{"pop-up", false}, {"effect", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log.clear();
    Item* gone = MakeItem("gone");
    Item* next = MakeItem("next");
    int closureRuns = 0;
    if (row.effect) {
      queue->AddSequenceEff(Show(gone));
      // The second argument is the owner. The closure does not use the item, yet it is dropped
      // once that owner is destroyed.
      queue->AddSequenceEff(MenuSequence::Action::Closure([&closureRuns] { ++closureRuns; }, gone));
      queue->AddSequenceEff(Show(next));
    } else {
      queue->AddSequence(Show(gone));
      queue->AddSequence(MenuSequence::Action::Closure([&closureRuns] { ++closureRuns; }, gone));
      queue->AddSequence(Show(next));
    }
    engine::Objects::DestroyImmediate(gone->gameObject());
    StepSeconds(0.5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"next"}));
    EXPECT_EQ(closureRuns, 0);
    EXPECT_TRUE(engine::Log::Contains("owner is gone"));
    if (row.effect) {
      queue->RemoveSequenceEff();
    } else {
      queue->RemoveSequence();
    }
    EXPECT_TRUE(queue->ActionsPop.empty() && queue->ActionsEff.empty());
  }
}

TEST_F(MenuSequenceTest, TheQueueEndsWithItsObject) {
  Item* a = MakeItem("a");
  queue->AddSequence(Show(a));
  engine::Objects::DestroyImmediate(queue->gameObject());
  // Past both the dispatch at 0.4 s and an unlock 4 s after it, so a timer that outlived the queue
  // would have fired.
  StepSeconds(5);
  EXPECT_TRUE(log.empty());
}

}  // namespace
