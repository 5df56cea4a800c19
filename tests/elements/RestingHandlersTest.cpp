#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "elements/GB_Beehive.h"
#include "elements/GB_Fossiel.h"
#include "elements/GB_Gems.h"
#include "elements/GB_NestingDots.h"
#include "elements/GB_Oven.h"
#include "elements/GB_WeakWall.h"
#include "elements/Gems.h"
#include "elements/HitCooldowns.h"
#include "engine/core/Time.h"
#include "tests/elements/ElementFixture.h"

namespace {
using PT = PlayerType;
}  // namespace

// Handlers whose Update only counts time down rest while there is nothing to count and wake on
// the event that gives them some: each frame after the event reads as if they had never rested.
class RestingHandlersTest : public ElementFixture {};

TEST_F(RestingHandlersTest, AfterARestTheEventsCountRunsFrameByFrameAsIfItHadNeverStopped) {
  // start makes the event and hands back the count as the handler would keep it, advanced by
  // each frame's time; seen reads the handler's own.
  using Expected = std::function<float(float dt)>;
  struct Case {
    const char* what;
    std::function<void(LevelInfo&)> lay;
    std::function<Expected()> start;
    std::function<float()> seen;
  };
  // The piece at (1, 1) hit, and a list of cool-downs aged every frame from the same hit.
  auto hitAndAge = [this](const std::function<void(BallManager*)>& hit, float seconds) -> Expected {
    BallManager* piece = Piece(1, 1);
    hit(piece);
    auto kept = std::make_shared<HitCooldowns>(seconds);
    kept->Add(piece);
    return [kept, piece](float dt) {
      kept->Age(dt);
      return kept->Contains(piece) ? 1.f : 0.f;
    };
  };
  auto inList = [this](const HitCooldowns& list) { return list.Contains(Piece(1, 1)) ? 1.f : 0.f; };
  const Case cases[] = {
      {"a tube's cool-down", [](LevelInfo& info) { Put(info, PT::Tube, 1, 1); },
       [&] { return hitAndAge([this](BallManager* p) { layers().Element<GB_WeakWall>()->DamegeWall(p); }, GB_WeakWall::kCooldown); },
       [&] { return inList(layers().Element<GB_WeakWall>()->RecentlyDamgedBalls); }},
      {"a fossil's cool-down",
       [](LevelInfo& info) {
         Put(info, PT::ChickDull, 1, 1);
         info.ChicksDull = 3;
       },
       [&] { return hitAndAge([this](BallManager* p) { layers().Element<GB_Fossiel>()->BreakFossiel(p); }, GB_Fossiel::kCooldown); },
       [&] { return inList(layers().Element<GB_Fossiel>()->RecentlyDamgedBalls); }},
      {"an egg's cool-down", [](LevelInfo& info) { Put(info, PT::Chick, 1, 1); },
       [&] {
         return hitAndAge([this](BallManager* p) { layers().Element<GB_NestingDots>()->RemoveDot(p); }, GB_NestingDots::kCooldown);
       },
       [&] { return inList(layers().Element<GB_NestingDots>()->RecentlyDamgedBalls); }},
      {"a honey drop's flight",
       [](LevelInfo& info) {
         Put(info, PT::Beehive, 1, 1);
         info.Honey = 10;
       },
       [this]() -> Expected {
         layers().Element<GB_Beehive>()->GiveHoney(Piece(1, 1));
         auto left = std::make_shared<float>(layers().Element<GB_Beehive>()->givingHoneyTime);
         EXPECT_GT(*left, 0.f) << "a drop flies";
         // Once it is over, only "above 0" is read.
         return [left](float dt) { return std::max(*left -= dt, 0.f); };
       },
       [this] { return std::max(layers().Element<GB_Beehive>()->givingHoneyTime, 0.f); }},
      {"the spacing of the loaf sounds",
       [](LevelInfo& info) {
         for (auto [x, z] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) Put(info, PT::Oven, x, z);
       },
       [this]() -> Expected {
         // The first hit drops the door; the next, on another cell, eats a loaf.
         GB_Oven& ovens = *layers().Element<GB_Oven>();
         bool doorDown = goal().levelData[GoalId::Bread] < GB_Oven::kBreadPerOven;
         if (!doorDown) {
           ovens.GiveBread(Piece(0, 0));
           StepSeconds(1.05);
         }
         ovens.GiveBread(Piece(doorDown ? 1 : 0, 1));
         auto left = std::make_shared<float>(ovens.breadSfxDelay);
         EXPECT_GT(*left, 0.f) << "a loaf is eaten";
         return [left](float dt) { return *left = std::max(0.f, *left - dt); };
       },
       [this] { return layers().Element<GB_Oven>()->breadSfxDelay; }},
      {"the lit sponges' failsafe",
       [](LevelInfo& info) {
         Put(info, PT::Sponge, 1, 1);
         Put(info, PT::Sponge, 0, 0);
         info.Gems = 10;
       },
       [this]() -> Expected {
         // The first round's sponge stays lit after the failsafe let go of it: the second lights the other.
         GB_Gems& gems = *layers().Element<GB_Gems>();
         EXPECT_EQ(gems.currentIgnitedGems, 0);
         BallManager* sponge = Piece(1, 1)->GetComponent<Gems>()->ignited ? Piece(0, 0) : Piece(1, 1);
         gems.IgniteGem(sponge);
         EXPECT_EQ(gems.currentIgnitedGems, 1);
         auto held = std::make_shared<float>(0.f);
         return [held](float dt) { return *held += dt; };
       },
       [this] { return layers().Element<GB_Gems>()->failsafeTimer; }},
  };
  constexpr int kFrames = 90;  // past every count's end, within the failsafe's two seconds
  for (const Case& c : cases) {
    Restart();
    LevelInfo info = Drawn({"YYY", "YYY", "YYY"}, {PT::PlayerYellow});
    c.lay(info);
    BuildSettled(info);
    for (int round = 0; round < 2; ++round) {
      StepSeconds(2.5);  // at rest (the sponges' failsafe has let go)
      Expected expected = c.start();
      for (int frame = 0; frame < kFrames; ++frame) {
        Step();
        float want = expected(engine::Time::deltaTime());
        ASSERT_EQ(c.seen(), want) << c.what << ", round " << round << ", frame " << frame;
      }
    }
  }
}
