/*
 * Flies one object through a list of local positions, changing its sprite at each and bumping a
 * target object's scale at a chosen one. Setup loads a route and activates the object, Update
 * advances it, and the object deactivates itself after the last node. Speed and RotationSpeed are
 * amounts per Update, not per second.
 */
#include "menu/ParticleController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/present/tween/Ease.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"

void ParticleController::Setup(float speed, float rotationSpeed, std::vector<engine::Vector3> nodes,
                               std::vector<std::string> nodesSprites, int transformerNodeIndex,
                               engine::GameObject* transformer) {
  Speed = speed;
  RotationSpeed = rotationSpeed;
  Nodes = std::move(nodes);
  NodesSprites = std::move(nodesSprites);
  TransformerNodeIndex = transformerNodeIndex;
  Transformer = transformer;
  // Resetting the index and position lets the same object fly again.
  TargetNodeIndex = 0;
  if (Particle && !NodesSprites.empty()) Particle->SetSprite(NodesSprites[0]);
  transform().SetLocalPosition({0, 0, 0});
  gameObject()->SetActive(true);
}

void ParticleController::Update() {
  // An empty route ends here on the first Update.
  if (TargetNodeIndex >= static_cast<int>(Nodes.size())) {
    gameObject()->SetActive(false);
    return;
  }
  engine::Transform& t = transform();
  const engine::Vector3 at = t.localPosition();
  const engine::Vector3 target = Nodes[static_cast<size_t>(TargetNodeIndex)];
  const engine::Vector3 to = target - at;
  const float d = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
  // With Speed 10 and 25 to go, the distance falls to 15, then 5, and the next Update counts the
  // node as reached without moving.
  if (d >= Speed) {
    // d > 0 here unless the speed is 0, and then nothing moves.
    if (d > 0) t.SetLocalPosition(at + to * (Speed / d));
  } else {
    // Close enough: the point counts as reached from where the particle stands.
    if (TargetNodeIndex == TransformerNodeIndex) Bump();
    ++TargetNodeIndex;
    // Sprite i is worn on the way to node i; when there are fewer sprites than nodes, the last one
    // stays.
    if (Particle && TargetNodeIndex < static_cast<int>(NodesSprites.size())) {
      Particle->SetSprite(NodesSprites[static_cast<size_t>(TargetNodeIndex)]);
    }
  }
  t.SetLocalRotation(t.localRotation() * engine::Quaternion::Euler(0, 0, RotationSpeed));
}

void ParticleController::Bump() {
  if (!Transformer) return;
  engine::Transform& target = Transformer->transform();
  engine::SequenceHandle bump = engine::Tweens::NewSequence();
  bump->Append(engine::Tweens::Scale(target, kBumpScale, kBumpTime));
  // Ends at scale 1, whatever the scale was before.
  bump->Append(engine::Tweens::Scale(target, 1.0f, kBumpTime));
  bump->SetEase(engine::Ease::InOutQuad)->SetLink(Transformer.Get());
}
