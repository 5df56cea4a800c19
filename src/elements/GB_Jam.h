#pragma once

#include "level/PlayerColor.h"
#include "elements/GB_Element.h"

// Jam shelves: 2 x 2 blocks of jars filled by hits.
class GB_Jam : public GB_Element {
 public:
  void OnBoardBuilt() override;
  void OnHit(BallManager* piece) override;

  // Groups the jam pieces of the layout into shelves.
  void InitializeJamOnBoard();
  // Fills the jar of that colour, or a random one.
  virtual void GiveJam(BallManager* piece, PlayerColor color, bool randomHit);
  // End-of-turn phase.
  virtual bool DestroyAllEmptyJams();
};
