#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One sprite particle of a widget stream: it travels from point to point of a fixed path (in
// its emitter's space), takes the look of each point it reaches, bumps the transformer at the
// chosen point and switches itself off past the last one (free for reuse). Speeds are per frame.
class ParticleController : public engine::Component {
 public:
  static constexpr float kBumpScale = 1.125f;
  static constexpr float kBumpTime = 0.125f;

  engine::Ref<engine::Image> Particle;
  int TargetNodeIndex = 0;
  float Speed = 0;          // units per frame
  float RotationSpeed = 0;  // degrees per frame about the view axis
  std::vector<engine::Vector3> Nodes;
  std::vector<std::string> NodesSprites;  // one more than the points: the look after each
  int TransformerNodeIndex = -1;
  engine::Ref<engine::GameObject> Transformer;  // bumped when its point is reached

  void Setup(float speed, float rotationSpeed, std::vector<engine::Vector3> nodes, std::vector<std::string> nodesSprites,
             int transformerNodeIndex, engine::GameObject* transformer);

 protected:
  void Update() override;

 private:
  void Bump();
};
