#pragma once

#include <string>
#include <vector>

#include "board/GroupedPiece.h"
#include "engine/core/GameObject.h"
#include "engine/present/anim/SpriteRenderer.h"

// One cell of a 2 x 2 oven. The main (bottom-left) cell carries the oven's look: its door and
// its ten loaves; its piece's counter is the oven's (the door at 10, then one loaf per hit).
class Oven : public GroupedPiece {
 public:
  static constexpr int kLoaves = 10;

  // This cell's hit cool-down; counts down every frame and rests at 0.
  float breadCoolDown = 0;
  // The main's shake cool-down.
  float shakeTimer = 0;
  engine::Ref<engine::GameObject> OvenSprite;
  engine::Ref<engine::GameObject> doorParent;
  // The loaves, 0 to 9; a loaf is there while its object shows.
  std::vector<engine::Ref<engine::GameObject>> breadPieces;

  BallManager* mainOven() const { return main.Get(); }
  const std::vector<engine::Ref<BallManager>>& sideOvens() const { return members; }

  // Builds the whole oven's look on the main, over its four cells.
  void Dress();
  // The hit shake of the block (on the main), at most every 0.6 s.
  void ShakeOven();
  // The door drops.
  void DropDoor();
  // Loaf i is eaten, bite by bite; the loaf sound waits the handler's spacing.
  void EatBread(int i, float delayBetweenBites, float& sfxDelay);
  void Wiggle() override;

 protected:
  void Update() override;
};
