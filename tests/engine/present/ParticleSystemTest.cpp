/*
 * Steps particle systems at 60 frames a second and checks when they emit, play and count as alive.
 * Emitting ends before playing does, because particles already out live on for their own lifetime.
 * Play and Stop pass to child objects by default, and switching an object off or on stops or
 * restarts its system.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/present/anim/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineTest {};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndStopsByItselfWhenNotLooping) {
  GameObject* go = GameObject::Create("Burst");
  auto* ps = go->AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying()) << "play on awake";
  EXPECT_EQ(ps->playCount(), 1);
  ps->main().loop = false;
  ps->main().duration = 0.5f;
  ps->main().startLifetime = 0.25f;
  // 29 frames are 0.483 s, just short of the 0.5 s duration; two more make 0.517 s. The last
  // particles may live 0.25 s longer, until 0.75 s, and 46 frames are 0.767 s.
  Step(29);
  EXPECT_TRUE(ps->isEmitting());
  Step(2);
  EXPECT_FALSE(ps->isEmitting()) << "past its duration";
  EXPECT_TRUE(ps->isPlaying()) << "its last particles are still out";
  Step(15);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildrenWhenAsked) {
  GameObject* root = GameObject::Create("Effect");
  GameObject* child = GameObject::Create("Sparks", root);
  GameObject* hidden = GameObject::Create("Hidden", root);
  auto* main = root->AddComponent<ParticleSystem>();
  auto* sparks = child->AddComponent<ParticleSystem>();
  auto* off = hidden->AddComponent<ParticleSystem>();
  hidden->SetActive(false);
  main->Stop();
  EXPECT_FALSE(sparks->isPlaying());

  main->Play(false);
  EXPECT_TRUE(main->isPlaying());
  EXPECT_FALSE(sparks->isPlaying());
  main->Play();
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_FALSE(off->isPlaying()) << "an inactive object does not play";

  main->Stop(false);
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_TRUE(main->IsAlive()) << "stopped emitting, particles still out";
  // The first argument includes the children, the second also removes the particles that are still
  // out.
  main->Stop(true, true);
  EXPECT_FALSE(sparks->isPlaying());
  EXPECT_FALSE(main->IsAlive()) << "cleared";
  // One play came from awake and one from Play() with children; Play(false) must not have counted
  // here.
  EXPECT_EQ(sparks->playCount(), 2);
}

TEST_F(ParticleSystemTest, StartColourAndDeactivation) {
  GameObject* go = GameObject::Create("Hit");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->SetStartColor(Color::Red());
  EXPECT_EQ(ps->main().startColor, Color::Red());
  go->SetActive(false);
  EXPECT_FALSE(ps->IsAlive()) << "switched off with its object";
  go->SetActive(true);
  EXPECT_TRUE(ps->isPlaying()) << "plays on enable again";
  // The flag is read again at each enable, so clearing it now stops the next activation from
  // playing.
  ps->main().playOnAwake = false;
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
