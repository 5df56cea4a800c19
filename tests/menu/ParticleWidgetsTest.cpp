#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "menu/ParticleController.h"
#include "menu/ParticleEmitterController.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class ParticleWidgetsTest : public EngineTest {
 protected:
  // An emitter (not yet enabled) with a hidden template and a straight path of `length` units.
  ParticleEmitterController* Emitter(float length, int maximum) {
    GameObject* go = GameObject::Create("Emitter");
    go->SetActive(false);
    auto* emitter = go->AddComponent<ParticleEmitterController>();
    GameObject* particle = GameObject::Create("Particle", go);
    engine::RectTransform::Of(particle)->SetSizeDelta({20, 20});
    particle->AddComponent<engine::Image>();
    particle->SetActive(false);
    emitter->Particle = particle;
    emitter->Nodes = {{length / 2, 0, 0}, {length, 0, 0}};
    emitter->NodesSprites = {"a", "b", "c"};
    emitter->ParticlesMaximumCount = maximum;
    emitter->MinimumCooldown = emitter->MaximumCooldown = 0.1f;
    emitter->MinimumSpeed = emitter->MaximumSpeed = 1;  // a unit a frame
    emitter->MinimumRotationSpeed = emitter->MaximumRotationSpeed = 2;
    return emitter;
  }
  static int Flying(const ParticleEmitterController& emitter) {
    int n = 0;
    for (const auto& p : emitter.Particles) n += p && p->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(ParticleWidgetsTest, ABurstOfSixteenSpawnsSixteenAndStops) {
  ParticleEmitterController* emitter = Emitter(100000, 64);  // they fly for the whole test
  emitter->Setup(false, 16);
  emitter->gameObject()->SetActive(true);
  StepSeconds(5);
  EXPECT_EQ(emitter->Made(), 16);
  EXPECT_EQ(Flying(*emitter), 16);
  EXPECT_EQ(emitter->ParticlesCount, 0);
  StepSeconds(2);
  EXPECT_EQ(emitter->Made(), 16) << "no spawn is scheduled once the count is spent";
}

TEST_F(ParticleWidgetsTest, TheMaximumIsNeverExceededAndFinishedParticlesAreReused) {
  ParticleEmitterController* emitter = Emitter(60, 3);  // 60 frames to the end of the path
  emitter->IsPassiveEmitter = true;
  emitter->gameObject()->SetActive(true);
  StepSeconds(0.35);  // three spawns, 6 frames apart
  EXPECT_EQ(emitter->Made(), 3);
  StepSeconds(0.2);  // the fourth and fifth are skipped: three still fly
  EXPECT_EQ(emitter->Made(), 3);
  EXPECT_EQ(Flying(*emitter), 3);
  std::vector<ParticleController*> made;
  for (auto& p : emitter->Particles) made.push_back(p.Get());
  StepSeconds(3);  // the first ones finish and come back
  EXPECT_EQ(emitter->Made(), 3) << "a finished particle is reused, not a new one made";
  for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(emitter->Particles[i].Get(), made[i]);
  EXPECT_GT(Flying(*emitter), 0);
}

TEST_F(ParticleWidgetsTest, AParticleWalksThePathChangingItsLookAndBumpsTheTransformer) {
  GameObject* transformer = GameObject::Create("Transformer");
  GameObject* go = GameObject::Create("Particle");
  auto* image = go->AddComponent<engine::Image>();
  auto* particle = go->AddComponent<ParticleController>();
  particle->Particle = image;
  particle->Setup(3, 10, {{2, 0, 0}, {2, 7, 0}}, {"start", "middle", "end"}, 0, transformer);
  EXPECT_EQ(image->sprite(), "start");
  Step(1);
  // Speed 3 is more than the 2 to the first point: reached without moving, the look changes.
  EXPECT_EQ(go->transform().localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(particle->TargetNodeIndex, 1);
  EXPECT_EQ(image->sprite(), "middle");
  Step(1);
  // Heading for (2, 7) from where it stands, 3 units a frame, turning 10 degrees a frame.
  const Vector3 at = go->transform().localPosition();
  const float length = std::sqrt(53.0f);
  EXPECT_NEAR(at.x, 2 * 3 / length, 1e-4f);
  EXPECT_NEAR(at.y, 7 * 3 / length, 1e-4f);
  EXPECT_NEAR(go->transform().localEulerAngles().z, 20, 1e-3f);
  Step(2);
  EXPECT_GT(transformer->transform().localScale().x, 1.0f) << "the bump of the chosen point is under way";
  StepSeconds(1);
  EXPECT_EQ(image->sprite(), "end");
  EXPECT_FALSE(go->activeSelf()) << "past the last point it switches itself off";
  EXPECT_NEAR(transformer->transform().localScale().x, 1.0f, 1e-4f) << "the bump ends at the normal size";
}

}  // namespace
