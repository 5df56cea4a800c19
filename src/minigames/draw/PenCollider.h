#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
class BallDraw;
class RuntimeCircleClipper;

// What one pen touches while it paints, beside its brush: the balls and obstacles of the level
// and the paint of every colour. Contacts are found by overlap with the pen's circle after the
// brush moved it; each thing counts once when the pen comes onto it. A release erases a stroke
// that did not reach its partner before the ground stops the pens in the same frame.
class PenCollider : public engine::Component {
 public:
  static constexpr double kHandTime = 2.0;
  static constexpr double kStarDelay = 0.25;

  RuntimeCircleClipper* pen = nullptr;
  int levelNumber = 0;
  int ConnectionN = 0;
  float contactRadius = 0.25f;  // the pen's collider, in world units

  // The pen touched O at a point (the four cases of a contact).
  void OnContact(engine::GameObject* O, engine::Vector3 point);
  // Forgets what the pen touched (a new stroke starts).
  void ClearContacts();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void FindContacts();
  bool TouchesPaint(engine::GameObject* block) const;
  // The failed or refused stroke: erased, the pen stopped, its ball unconnected.
  void DropStroke(BallDraw& S);
  void Connect(BallDraw& S, BallDraw& E);
  void Finish(BallDraw& E);
  std::vector<engine::GameObject*> touching_;
};
