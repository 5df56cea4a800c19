#pragma once

#include "elements/GB_Element.h"

// Ovens: 2 x 2 blocks grouped after the build (main at the bottom left). Hits on any cell, at
// most one per second per cell, first drop the door, then take out the ten loaves one by one,
// each lowering the bread goal; an empty oven goes in the ovens phase of the end of the turn.
class GB_Oven : public GB_Element {
 public:
  using GB_Element::GB_Element;
  static constexpr float kCooldown = 1.f;
  // Bread per complete block; the main's counter drops the door at this value.
  static constexpr int kBreadPerOven = 10;
  static constexpr float kRemoveDelay = 0.7f;
  static constexpr double kDoneDelay = 1.3;
  static constexpr const char* kFaultyLine = "BOARD HAS FAULTY OVENS";

  // Pace of the eating; spacing of the loaf sounds (counts down every frame, rests at 0: the
  // Update is visited only while it is above 0, and a bite wakes it).
  float delayBetweenBreadBites = 0.12f;
  float breadSfxDelay = 0;

  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnBoardBuilt() override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;
  bool RunPhase(int index, int version) override;

  // Groups the oven pieces of the layout into blocks and sets the bread goal.
  void InitializeOvensOnBoard();
  // One hit on an oven cell.
  virtual void GiveBread(BallManager* piece);
  // End-of-turn phase: removes every empty oven; true when one goes.
  virtual bool DestroyAllEmptyOvens();

 protected:
  void Update() override;
};
