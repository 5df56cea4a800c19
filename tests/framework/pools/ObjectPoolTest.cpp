/*
 * Checks ObjectPool with a small value type: the order of reuse, the handling of constructor
 * arguments and the order of events. Objects move between test and pool as unique_ptr, so each has
 * one owner at a time. EventLog listens to a pool and turns its events into text lines that the
 * tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pools/ObjectPool.h"

namespace {

// The defaults of 1 and "plain" show which constructor the pool used.
struct Bullet {
  Bullet() = default;
  Bullet(int d, std::string k) : damage(d), kind(std::move(k)) {}
  int damage = 1;
  std::string kind = "plain";
};

// Records the pool's events as "created:<damage>", "popped:...", ...
struct EventLog {
  std::vector<std::string> lines;
  // The listeners keep this object's address, so it has to be alive whenever the watched pool
  // raises an event.
  void Watch(ObjectPool<Bullet>& pool) {
    auto add = [this](const char* what) {
      // Damage is read when the event is raised, so a later change to the object shows in later
      // lines.
      return [this, what](Bullet& b) { lines.push_back(std::string(what) + ":" + std::to_string(b.damage)); };
    };
    pool.OnInstanceCreated.AddListener(add("created"));
    pool.OnInstancePopped.AddListener(add("popped"));
    pool.OnInstancePushed.AddListener(add("pushed"));
    pool.OnInstanceDisposed.AddListener(add("disposed"));
    pool.OnPoolDisposed.AddListener([this] { lines.push_back("pool disposed"); });
  }
};

TEST(ObjectPoolTest, PopFromAnEmptyPoolMakesOneAndRaisesCreatedThenPopped) {
  auto pool = ObjectPool<Bullet>::CreatePool();
  EventLog log;
  log.Watch(*pool);
  std::unique_ptr<Bullet> b = pool->Pop(7, std::string("fire"));
  EXPECT_EQ(b->damage, 7);
  EXPECT_EQ(b->kind, "fire");
  EXPECT_EQ(pool->Count(), 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"created:7", "popped:7"}));

  std::unique_ptr<Bullet> plain = pool->Pop();
  EXPECT_EQ(plain->kind, "plain") << "no arguments: the argument-less constructor";
}

TEST(ObjectPoolTest, LastPushedIsFirstPoppedAndArgumentsAreIgnoredWhenNotEmpty) {
  auto pool = ObjectPool<Bullet>::CreatePool();
  // The first argument is the count and the rest go to the constructor: two bullets with damage 3.
  // The zero and negative counts that follow add nothing, so Count() stays at 2.
  pool->Allocate(2, 3, std::string("ice"));
  pool->Allocate(0);
  pool->Allocate(-4);
  EXPECT_EQ(pool->Count(), 2);
  EventLog log;
  log.Watch(*pool);
  std::unique_ptr<Bullet> b = pool->Pop();
  Bullet* raw = b.get();
  // Marks the object. The later "popped:9" shows that the pool hands it back as it was pushed,
  // without a reset.
  raw->damage = 9;
  pool->Push(std::move(b));
  std::unique_ptr<Bullet> again = pool->Pop(100, std::string("ignored"));
  EXPECT_EQ(again.get(), raw);
  EXPECT_EQ(again->kind, "ice");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"popped:3", "pushed:9", "popped:9"}));
}

TEST(ObjectPoolTest, DisposeDropsTopFirstAndThePoolStaysUsable) {
  auto pool = ObjectPool<Bullet>::CreatePool();
  pool->Push(std::make_unique<Bullet>(1, "a"));
  pool->Push(std::make_unique<Bullet>(2, "b"));
  EventLog log;
  log.Watch(*pool);
  pool->DisposePool();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"disposed:2", "disposed:1", "pool disposed"}));
  EXPECT_EQ(pool->Count(), 0);
  // The pool is empty by now, so Pop constructs a bullet with the default damage.
  EXPECT_EQ(pool->Pop()->damage, 1);
}

}  // namespace
