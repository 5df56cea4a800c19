/*
 * Exercises a pool that hands out objects by tag, with thrown rocks as its contents. The fixture
 * builds an inactive rock template, MakePooler configures a pooler with a single "Rock" pool and
 * then activates it, and Rock takes an object and starts its throw. The cases follow a rock from
 * the filled queue through its throw and shrink to reuse, and compare pools that may grow with
 * pools that may not.
 */
#include "minigames/ObjectPoolerScript.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "minigames/IPooledObject.h"
#include "minigames/RockParticle.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

struct SpawnCounter : engine::Component, IPooledObject {
  SpawnCounter() = default;
  // Only the Component part is copied, so a pooled copy starts with spawns at 0 whatever the
  // template's count was.
  SpawnCounter(const SpawnCounter& other) : Component(other) {}
  int spawns = 0;
  void onObjectSpawn() override { ++spawns; }
};

class ObjectPoolerScriptTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject::Create("Physics")->AddComponent<engine::Physics2D>();
    rock_ = GameObject::Create("RockTemplate");
    rock_->SetActive(false);
    rock_->AddComponent<RockParticle>();
    auto* body = rock_->AddComponent<engine::Rigidbody2D>();
    body->radius = 0.1f;
    rock_->AddComponent<SpawnCounter>();
  }
  // The pool entry is added while the object is inactive, so activation finds it in place. Callers
  // read poolDictionary right after the return, with no step between, so the activation itself has
  // to fill the queue.
  ObjectPoolerScript* MakePooler(int size, bool canGrow) {
    auto* go = GameObject::Create("Pooler");
    go->SetActive(false);
    auto* pooler = go->AddComponent<ObjectPoolerScript>();
    pooler->pools.push_back({"Rock", rock_, size, canGrow});
    go->SetActive(true);
    return pooler;
  }
  GameObject* Rock(ObjectPoolerScript* pooler) {
    GameObject* rock = pooler->SpawnFromPool("Rock");
    if (rock) rock->GetComponent<RockParticle>()->StartRock({1, 2, 3}, {});
    return rock;
  }
  GameObject* rock_ = nullptr;
};

TEST_F(ObjectPoolerScriptTest, PoolStartsHiddenAndHandsOutByTag) {
  ObjectPoolerScript* pooler = MakePooler(3, false);
  EXPECT_EQ(ObjectPoolerScript::Instance(), pooler);
  const auto& queue = pooler->poolDictionary.at("Rock");
  ASSERT_EQ(queue.size(), 3u);
  for (GameObject* rock : queue) {
    EXPECT_FALSE(rock->activeSelf());
    EXPECT_EQ(rock->transform().parent(), &pooler->transform());
  }
  EXPECT_EQ(pooler->SpawnFromPool("Leaf"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Tag Not Found "));
  // Taken before the spawn, because queue is a live reference and a hand-out may change its order.
  GameObject* first = queue.front();
  EXPECT_EQ(pooler->SpawnFromPool("Rock"), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->GetComponent<SpawnCounter>()->spawns, 1);
  pooler->HideAllPoolObjects("Rock");
  EXPECT_FALSE(first->activeSelf());
}

TEST_F(ObjectPoolerScriptTest, PoolThatCannotGrowRestartsItsOldestRock) {
  ObjectPoolerScript* pooler = MakePooler(3, false);
  GameObject* oldest = Rock(pooler);
  Rock(pooler);
  Rock(pooler);
  // Three seconds cover the 2 s wait and the 0.5 s shrink, so the oldest rock is tiny but still in
  // the pool when the fourth take asks for it.
  StepSeconds(3);
  EXPECT_NEAR(oldest->transform().localScale().x, 0.001f, 1e-4f) << "shrunk after 2 s and 0.5 s";
  EXPECT_EQ(Rock(pooler), oldest);
  EXPECT_EQ(pooler->poolDictionary.at("Rock").size(), 3u);
  float scale = oldest->transform().localScale().x;
  EXPECT_GE(scale, 0.5f);
  EXPECT_LE(scale, 1.2f);
  // One second lies inside the new throw's 2 s wait, so an unchanged scale means that nothing left
  // from the first throw still writes to it.
  StepSeconds(1);
  EXPECT_EQ(oldest->transform().localScale().x, scale) << "the earlier shrink was stopped";
}

TEST_F(ObjectPoolerScriptTest, ShrunkRocksStayVisibleSoAGrowingPoolAddsCopies) {
  ObjectPoolerScript* pooler = MakePooler(3, true);
  // All three copies are in use and stay active after shrinking, so both later takes must create a
  // rock: 3 + 2 = 5 in the queue.
  GameObject* rocks[3] = {Rock(pooler), Rock(pooler), Rock(pooler)};
  StepSeconds(3);
  for (GameObject* r : rocks) EXPECT_TRUE(r->activeSelf());
  for (int i = 0; i < 2; ++i) {
    GameObject* extra = Rock(pooler);
    for (GameObject* r : rocks) EXPECT_NE(extra, r);
    EXPECT_TRUE(extra->activeSelf());
  }
  EXPECT_EQ(pooler->poolDictionary.at("Rock").size(), 5u);
}

TEST_F(ObjectPoolerScriptTest, RockIsThrownFromNearThePen) {
  ObjectPoolerScript* pooler = MakePooler(2, false);
  GameObject* rock = Rock(pooler);
  engine::Vector3 p = rock->transform().position();
  EXPECT_NEAR(p.x, 1, 0.5f);
  EXPECT_NEAR(p.y, 2, 0.5f);
  // Depth has no random part: the start at z = 3 gives exactly 3.8, while x and y may stray by
  // 0.5.
  EXPECT_FLOAT_EQ(p.z, 3.8f);
  engine::Vector2 v = rock->GetComponent<engine::Rigidbody2D>()->velocity();
  EXPECT_LE(std::fabs(v.x), 3.f);
  EXPECT_LE(std::fabs(v.y), 3.f);
  EXPECT_GT(std::fabs(v.x) + std::fabs(v.y), 0.f);
  Step(5);
  engine::Vector3 moved = rock->transform().position();
  EXPECT_NE(moved.x, p.x) << "its body carries it";
  EXPECT_FLOAT_EQ(moved.z, 3.8f);
}

TEST_F(ObjectPoolerScriptTest, PoolWithoutCopiesGrowsOrReportsItsEmpty) {
  ObjectPoolerScript* growing = MakePooler(0, true);
  GameObject* rock = Rock(growing);
  ASSERT_NE(rock, nullptr);
  EXPECT_TRUE(rock->activeSelf());
  EXPECT_EQ(growing->poolDictionary.at("Rock").size(), 1u);
  // Removed first so that Instance() is not shared between two poolers.
  engine::Objects::DestroyImmediate(growing->gameObject());
  ObjectPoolerScript* fixed = MakePooler(0, false);
  EXPECT_EQ(fixed->SpawnFromPool("Rock"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Pool is empty: Rock"));
}

}  // namespace
