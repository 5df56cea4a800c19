#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/present/anim/TextMesh.h"

// One paint ball: whether a hit reached it this turn, and the holder of its number label (the
// holder flies to the eaten piece's cell during an attack).
class HPBall : public engine::Component {
 public:
  // Hit this turn: the next attack step passes it over and clears the mark.
  bool gotHit = false;
  engine::Ref<engine::GameObject> labelHolder;

  // Builds the holder and its label on the piece once.
  void MakeLabel();
  // Puts the holder back on the piece, in its middle at full size.
  void ReturnLabel();

 protected:
  // The label shows the piece's number text (points, or the link's preview of them).
  void LateUpdate() override;

 private:
  engine::Ref<engine::TextMesh> label_;
};
