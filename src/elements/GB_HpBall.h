#pragma once

#include <string>
#include <vector>

#include "elements/GB_Element.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

// Paint balls: linkable pieces with points that a hit lowers (a link by its length) and that go
// at 0. After every played turn each paint ball not hit in it eats a side neighbour: it takes
// that cell, leaves a piece of its colour in the cell it left and gains a point.
class GB_HpBall : public GB_Element {
 public:
  using GB_Element::GB_Element;
  // Daily quest of a paint ball worn down to nothing.
  static constexpr int kEmptiedQuest = 22;
  // An attack's move takes this long; its effect comes kEffectDelay in and stays kEffectLife.
  static constexpr double kEatTime = 1.0;
  static constexpr double kEffectDelay = 0.2;
  static constexpr double kEffectLife = 1.4;
  static constexpr double kHitEffectLife = 0.8;
  // The look-alike shown over the eaten piece: offset from its centre and its final size.
  static constexpr float kCloneOffsetX = -0.046f;
  static constexpr float kCloneOffsetZ = -0.024f;
  static constexpr float kCloneScale = 0.6f;
  // Particles of an attack: how many, one every kParticleStep seconds.
  static constexpr int kParticles = 12;
  static constexpr float kParticleStep = 0.08f;

  // Paint-ball look per colour (the window tints the one shape with the colour).
  std::string blueHpBallSprite = "paintball_ring";
  std::string greenHpBallSprite = blueHpBallSprite;
  std::string redHpBallSprite = blueHpBallSprite;
  std::string purpleHpBallSprite = blueHpBallSprite;
  std::string yellowHpBallSprite = blueHpBallSprite;
  // Templates of the particles flying during an attack and of the effect on a hit and on an
  // eaten piece; the handler makes plain ones when the scene gives none.
  engine::Ref<engine::GameObject> attackParticle;
  engine::Ref<engine::GameObject> attackEffect;
  // A piece for the developer entry testAttack.
  engine::Ref<BallManager> testball;

  void InitializeBall(BallManager* piece, bool isStart) override;
  // Loses the hit's points (all of them when forced); survives while any are left.
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnHitFeedback(BallManager* piece, bool settled) override;
  // The older sequence's attack, or the newer one's.
  bool RunPhase(int index, int version) override;

  // Colour and points from the layout tile.
  void InitializeHpBall(BallManager* piece);
  // Feedback of a hit the paint ball survived.
  virtual void HpBallDamaged(BallManager* piece);
  // End-of-turn phase (newer sequence); true when a paint ball ate.
  virtual bool AllHpBallsAttackV2();
  // End-of-turn phase (older sequence): its moves raise the done state; it answers false (the
  // older sequence does not start over for it).
  virtual bool AllHpBallsAttack();
  // One paint ball eats a random edible side neighbour; true when it did.
  bool AttackNaighbourBall(BallManager* piece);
  // A colour piece of the paint ball's colour in the paint ball's cell; null without a colour.
  BallManager* SpawnBallofTheSameColor(BallManager* piece);
  void testAttack();

  // Kinds a paint ball eats.
  static bool IsEdible(PlayerType kind);

 protected:
  void Awake() override;

 private:
  // Every paint ball of the board not hit this turn attacks once; true when one ate.
  bool AttackAll();
  engine::Routine ResetRotation(engine::Ref<BallManager> piece);
  void PlayEffect(engine::Vector3 at, engine::Color tint, double life);
  void FlyParticles(engine::Vector3 from, engine::Vector3 middle, engine::Vector3 to, bool alongZ, const BallManager* look);
};
