/*
 * Builds the picture of a 2 x 2 oven on its main cell and plays the answers to hits on it. Dress
 * has to run first: before it, the shake, the door drop and the eating find nothing to act on and
 * return. Update runs the cool-downs down, and ShakeOven checks and refills its own.
 */
#include "elements/Oven.h"

#include <algorithm>

#include "board/BoardArt.h"
#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "engine/core/Objects.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"
#include "engine/util/Random.h"

namespace {
constexpr engine::Color kLoaf{0.93f, 0.62f, 0.25f, 1};
constexpr engine::Color kBitten{0.78f, 0.5f, 0.2f, 1};

engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector3 at) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  return go;
}

engine::Routine Eat(engine::Ref<engine::GameObject> loaf, float bite, float sfxWait) {
  if (!loaf) co_return;
  engine::Tweens::Scale(loaf->transform(), 1.5f, 2 * bite);
  co_await engine::WaitForSeconds{2.0 * bite};
  engine::Scheduler::After(sfxWait, [] {
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBreadSound(engine::Random::Range(0.6f, 1.0f));
    UtilsVibrate::Vibrate(HapticTypes::LightImpact);
  });
  if (!loaf) co_return;
  if (engine::SpriteRenderer* look = BoardArt::Of(loaf.Get())) look->SetColor(kBitten);
  co_await engine::WaitForSeconds{bite};
  if (!loaf) co_return;
  if (engine::SpriteRenderer* look = BoardArt::Of(loaf.Get())) look->SetColor(kBitten.WithAlpha(0.6f));
  co_await engine::WaitForSeconds{bite};
  if (loaf) loaf->SetActive(false);
}
}  // namespace

void Oven::Dress() {
  // A second call would add another ten loaves to breadPieces.
  if (OvenSprite) return;
  // The look sits in the middle of the 2 x 2 block, above the four cells' own pictures.
  engine::GameObject* look = Child(gameObject(), "OvenSprite", {0.5f, 0, 0.5f});
  BoardArt::Add(look, {"oven_box", {0.45f, 0.27f, 0.16f, 1}, BoardArt::kPieceOrder + 3, 1.9f});
  for (int i = 0; i < kLoaves; ++i) {
    // Two rows of five: loaf 7 has i % 5 = 2, so it sits at x 0, z 0.22.
    float x = -0.6f + 0.3f * static_cast<float>(i % 5), z = i < 5 ? -0.22f : 0.22f;
    engine::GameObject* loaf = Child(look, "Bread", {x, 0, z});
    BoardArt::Add(loaf, {"bread_box", kLoaf, BoardArt::kPieceOrder + 4, 0.24f});
    breadPieces.emplace_back(loaf);
  }
  engine::GameObject* door = Child(look, "Door", {0, 0, 0});
  BoardArt::Add(door, {"oven_door_box", {0.2f, 0.2f, 0.22f, 0.92f}, BoardArt::kPieceOrder + 5, 1.6f});
  OvenSprite = look;
  doorParent = door;
}

void Oven::Update() {
  float dt = engine::Time::deltaTime();
  breadCoolDown = std::max(0.f, breadCoolDown - dt);
  shakeTimer -= dt;
}

void Oven::ShakeOven() {
  if (shakeTimer > 0 || !OvenSprite) return;
  engine::Transform& look = OvenSprite->transform();
  engine::Tweens::PunchPosition(look, {0, 0, 0.15f}, 0.5f, 1, 1)->SetEase(engine::Ease::InOutBounce);
  engine::Tweens::PunchRotation(look, {0, 5, 0}, 0.35f, 14, 1);
  // Longer than both punches (0.5 s and 0.35 s), so shakes started here do not overlap.
  shakeTimer = 0.6f;
}

void Oven::DropDoor() {
  if (!doorParent) return;
  doorParent->SetActive(false);
  engine::Objects::Destroy(doorParent.Get(), 1.2);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayOvenBreakSound();
}

void Oven::EatBread(int i, float delayBetweenBites, float& sfxDelay) {
  // A counter above the art's loaf count has no loaf to eat.
  if (i < 0 || i >= static_cast<int>(breadPieces.size())) return;
  engine::Scheduler::Start(Eat(breadPieces[static_cast<size_t>(i)], delayBetweenBites, sfxDelay), this, "eat bread");
  // The routine took its own copy of the delay, so loaves eaten with one shared sfxDelay from 0
  // sound 0, 0.2 and 0.4 s after their second bite.
  sfxDelay += 0.2f;
}

void Oven::Wiggle() {
  Oven* head = MainOf<Oven>(GetComponent<BallManager>());
  if (head) WiggleLook(head->OvenSprite.Get());
}
