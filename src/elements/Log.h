#pragma once

#include <vector>

#include "board/GroupedPiece.h"
#include "engine/core/GameObject.h"
#include "board/PlayerDirection.h"

// One cell of a log (a straight run of log pieces pointing one way). The main (back-end) cell
// carries the whole log's art: the shredder on its own cell and one segment over each other
// cell, which slides towards the shredder as the far end goes.
class Log : public GroupedPiece {
 public:
  // Segments the art has.
  static constexpr int kSegments = 11;

  // On the main: seconds until the log can be hit again, and until the refusal shake can play
  // again; both count down and rest at 0.
  float hitCooldown = 0;
  float wiggleCoolDown = 0;
  engine::Ref<engine::GameObject> imagesParent;
  engine::Ref<engine::GameObject> logsParent;
  engine::Ref<engine::GameObject> woodShreder;
  // On the main: the segment looks, from the shredder outwards.
  std::vector<engine::Ref<engine::GameObject>> logsParts;

  Log* mainLog() const;
  const std::vector<engine::Ref<BallManager>>& childLogs() const { return members; }

  // Builds the log's art on the main for its direction and number of cells; other cells have
  // none.
  void SetVisual();
  // The hit's shake, and the slide of the segments towards the shredder.
  void HitAnimation();
  void Wiggle() override;

 protected:
  void Update() override;

 private:
  // The step of one cell along the log's direction, in the board's plane.
  static engine::Vector3 Step(PlayerDirection dir);
  void Punch();
};
