/*
 * Spawns effects through FXManager and checks what the returned clones look like and how long they
 * live. The fixture fills the manager's template fields with particle objects kept under an
 * inactive holder. The tests then call the spawn functions and advance frame time to watch clones
 * expire. Where a clone is expected to vanish, it is held in a Ref, which reads as null once the
 * object is destroyed, while a raw pointer would dangle. The chain glow differs from the other
 * effects: the manager keeps one copy and restarts it until it is told to stop.
 */
#include "core/FXManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/anim/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Gives each test a fresh manager with its own templates, so a test may recolour a template or
// clear a field without touching the others.
class FXManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* root = GameObject::Create("FX");
    fx = root->AddComponent<FXManager>();
    holder = GameObject::Create("Templates", root);
    // Inactive, so the templates under it are not active in the hierarchy. Each template keeps its
    // own active flag, which is why a clone made outside the holder comes up active.
    holder->SetActive(false);
    fx->_splash = Template("Splash");
    fx->_starsSlam = Template("StarsSlam");
    fx->_chainGather = Template("ChainGather");
    fx->_explosionJ = Template("ExplosionJ");
    // A second system below the root of this template, so the explosion test can tell colouring
    // the whole tree from colouring only the root.
    GameObject* sparks = GameObject::Create("Sparks", fx->_explosionJ.Get());
    sparks->AddComponent<ParticleSystem>();
    fx->_explosionJRandom = Template("ExplosionRandom");
    fx->_ice = Template("Ice1");
    fx->_ice2 = Template("Ice2");
    fx->_ice3 = Template("Ice3");
    fx->_glass = Template("Glass");
    fx->_switch = Template("Switch");
    fx->_goo = Template("Goo1");
    fx->_goo2 = Template("Goo2");
    fx->_hay = Template("Hay1");
    fx->_hay2 = Template("Hay2");
    fx->_bubble_H = Template("BubbleH");
    fx->_bubble_V = Template("BubbleV");
    // The frame runs only after the fields are filled, so whatever the manager does on its first
    // frame already finds its templates.
    Step();
  }

  // The scale of 2 differs from the default 1 on purpose: a kept scale reads 2, a halved one 1,
  // and a reset one also differs from the template.
  GameObject* Template(const std::string& name) {
    GameObject* t = GameObject::Create(name, holder);
    t->AddComponent<ParticleSystem>();
    t->transform().SetLocalScale(Vector3(2, 2, 2));
    return t;
  }

  FXManager* fx = nullptr;
  GameObject* holder = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// One row of the spawn table. The offset is what the manager is expected to add to the requested
// position, and life is in seconds.
struct SpawnCase {
  const char* label;
  std::function<GameObject*(FXManager&, Vector3)> spawn;
  const char* templateName;
  Vector3 offset;
  double life;
};

TEST_F(FXManagerTest, EachEffectClonesItsTemplateAndIsRemovedAfterItsLife) {
  const Color red = Color::Red();
  // An index past the last variant starts over: Ice 3 expects Ice1 again, and Goo 2 with hay
  // expects Hay1. Only the bubbles are shifted, by 1 unit upward for horizontal and 2 for
  // vertical.
  const std::vector<SpawnCase> cases = {
      {"Splash", [&](FXManager& m, Vector3 p) { return m.Splash(p, red); }, "Splash", {}, 2},
      {"SplashSmaller", [&](FXManager& m, Vector3 p) { return m.SplashSmaller(p, red); }, "Splash", {}, 2},
      {"Explosion", [&](FXManager& m, Vector3 p) { return m.Explosion(p, red); }, "ExplosionJ", {}, 3},
      {"ExplosionRandom", [](FXManager& m, Vector3 p) { return m.ExplosionRandom(p); }, "ExplosionRandom", {}, 3},
      {"Ice 0", [](FXManager& m, Vector3 p) { return m.Ice(p, 0); }, "Ice1", {}, 3},
      {"Ice 1", [](FXManager& m, Vector3 p) { return m.Ice(p, 1); }, "Ice2", {}, 3},
      {"Ice 2", [](FXManager& m, Vector3 p) { return m.Ice(p, 2); }, "Ice3", {}, 3},
      {"Ice 3", [](FXManager& m, Vector3 p) { return m.Ice(p, 3); }, "Ice1", {}, 3},
      {"Glass", [](FXManager& m, Vector3 p) { return m.Glass(p); }, "Glass", {}, 3},
      {"Switch", [](FXManager& m, Vector3 p) { return m.Switch(p); }, "Switch", {}, 3},
      {"Goo 0 grass", [](FXManager& m, Vector3 p) { return m.Goo(p, 0, false); }, "Goo1", {}, 3},
      {"Goo 1 grass", [](FXManager& m, Vector3 p) { return m.Goo(p, 1, false); }, "Goo2", {}, 3},
      {"Goo 1 hay", [](FXManager& m, Vector3 p) { return m.Goo(p, 1, true); }, "Hay2", {}, 3},
      {"Goo 2 hay", [](FXManager& m, Vector3 p) { return m.Goo(p, 2, true); }, "Hay1", {}, 3},
      {"Bubble H", [](FXManager& m, Vector3 p) { return m.Bubble(p, true); }, "BubbleH", {0, 1, 0}, 3},
      {"Bubble V", [](FXManager& m, Vector3 p) { return m.Bubble(p, false); }, "BubbleV", {0, 2, 0}, 3},
  };
  // Three different non-zero values, so a swapped or dropped axis shows. Bubble V, for example,
  // must land at (1.5, 0, 0.25).
  const Vector3 at(1.5f, -2, 0.25f);
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE(c.label);
    Ref<GameObject> clone = c.spawn(*fx, at);
    // Ends the whole test on a null clone, because the checks below dereference it.
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->name(), c.templateName);
    EXPECT_TRUE(clone->activeInHierarchy());
    EXPECT_EQ(clone->transform().parent(), nullptr);
    ExpectNear(clone->transform().position(), at + c.offset);
    EXPECT_TRUE(clone->GetComponent<ParticleSystem>()->isPlaying());
    // Checks 0.1 s on either side of the limit, so a life of 3 s is probed at about 2.9 and 3.1 s
    // and frame rounding does not decide the result.
    StepSeconds(c.life - 0.1);
    EXPECT_TRUE(clone) << "still there just before " << c.life << " s";
    StepSeconds(0.2);
    EXPECT_FALSE(clone) << "removed after " << c.life << " s";
  }
}

// The colour is written to the template before it is cloned. The second call therefore leaves blue
// in the template, while the first clone keeps its green.
TEST_F(FXManagerTest, SplashColoursTheTemplateAndSmallerHalvesTheScale) {
  GameObject* big = fx->Splash({}, Color::Green());
  GameObject* small = fx->SplashSmaller({}, Color::Blue());
  EXPECT_EQ(big->GetComponent<ParticleSystem>()->startColor(), Color::Green());
  EXPECT_EQ(small->GetComponent<ParticleSystem>()->startColor(), Color::Blue());
  EXPECT_EQ(fx->_splash->GetComponent<ParticleSystem>()->startColor(), Color::Blue()) << "the template keeps the last";
  ExpectNear(big->transform().localScale(), {2, 2, 2});
  ExpectNear(small->transform().localScale(), {1, 1, 1});
}

TEST_F(FXManagerTest, ExplosionColoursEverySystemOfTheTemplate) {
  GameObject* clone = fx->Explosion({}, Color::Yellow());
  std::vector<ParticleSystem*> systems = clone->GetComponentsInChildren<ParticleSystem>();
  ASSERT_EQ(systems.size(), 2u);
  for (ParticleSystem* s : systems) EXPECT_EQ(s->startColor(), Color::Yellow());
}

TEST_F(FXManagerTest, StarsSlamUIGoesUnderTheParentScaledAndTurnedByAWholeAngle) {
  GameObject* parent = GameObject::Create("Counter");
  parent->transform().SetPosition({100, 200, 0});
  // The position is given in world space: with the parent at (100, 200, 0) the clone still has to
  // end at (110, 190, 0), not at the sum of the two.
  Ref<GameObject> clone = fx->StarsSlamUI({110, 190, 0}, &parent->transform(), 0.5f);
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->transform().parent(), &parent->transform());
  ExpectNear(clone->transform().position(), {110, 190, 0});
  // The template's scale of 2 times the factor 0.5 gives 1.
  ExpectNear(clone->transform().localScale(), {1, 1, 1});
  float z = clone->transform().eulerAngles().z;
  // The angle itself is not predicted, only that it is a whole number of degrees from 0 up to but
  // not including 360.
  EXPECT_NEAR(z, std::round(z), 1e-2f);
  EXPECT_GE(z, 0);
  EXPECT_LT(z, 360);
  StepSeconds(1.9);
  EXPECT_TRUE(clone);
  StepSeconds(0.2);
  EXPECT_FALSE(clone);
}

TEST_F(FXManagerTest, ChainReadyGlowIsOneCopyRestartedAtEachStart) {
  GameObject* board = GameObject::Create("Board");
  fx->StartChainReadyVFX({1, 0, 0}, &board->transform());
  Ref<GameObject> first = fx->_currentChainVfx;
  ASSERT_TRUE(first);
  // Spoils the scale so that the second start has to set it back to 1.
  first->transform().SetLocalScale({3, 3, 3});
  auto* system = first->GetComponent<ParticleSystem>();
  int plays = system->playCount();
  // Lets the system's clock move on, otherwise a time of 0 after the second start would prove
  // nothing.
  Step();

  fx->StartChainReadyVFX({2, 0, 3}, &board->transform());
  EXPECT_EQ(fx->_currentChainVfx, first) << "reused";
  EXPECT_EQ(first->transform().parent(), &board->transform());
  // The height comes out as 0.5 although 0 was passed, while x and z go through unchanged.
  ExpectNear(first->transform().localPosition(), {2, 0.5f, 3});
  ExpectNear(first->transform().localScale(), {1, 1, 1});
  EXPECT_EQ(system->playCount(), plays + 1);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_FLOAT_EQ(system->time(), 0) << "restarted from the beginning";
}

TEST_F(FXManagerTest, StopRemovesTheGlowSoTheNextStartMakesANewOne) {
  fx->StopChainReadyVFX();  // none yet: nothing happens
  EXPECT_FALSE(Log::Contains("FXManager"));

  fx->StartChainReadyVFX({}, nullptr);
  Ref<GameObject> first = fx->_currentChainVfx;
  fx->StopChainReadyVFX();
  // The particles stop within the call itself, but the object is still there to be asked. It is
  // gone only after the short wait below.
  EXPECT_TRUE(first->GetComponent<ParticleSystem>()->isStopped());
  StepSeconds(0.1);
  EXPECT_FALSE(first);

  fx->StartChainReadyVFX({}, nullptr);
  EXPECT_TRUE(fx->_currentChainVfx);
  EXPECT_NE(fx->_currentChainVfx, first);
}

TEST_F(FXManagerTest, MissingTemplateIsLoggedAndSpawnsNothing) {
  // The logged message names the field, so renaming _glass means changing the expected text too.
  fx->_glass = nullptr;
  EXPECT_EQ(fx->Glass({}), nullptr);
  EXPECT_TRUE(Log::Contains("no effect template in _glass"));
}

}  // namespace
