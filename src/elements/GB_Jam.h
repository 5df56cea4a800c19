#pragma once

#include "level/PlayerColor.h"
#include "elements/GB_Element.h"

// Jam shelves: 2 x 2 blocks of jars, filled by hits and by the link's colour next to them; an
// emptied shelf goes at the end of the turn.
class GB_Jam : public GB_Element {
 public:
  void OnBoardBuilt() override;
  // A hit fills a random jar.
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  // A neighbour fills the jar of its colour, only while a link is cleared or from a clover link.
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;
  bool RunPhase(int index, int version) override;

  // Groups the jam pieces of the layout into shelves.
  void InitializeJamOnBoard();
  // Fills the jar of that colour, or a random one.
  virtual void GiveJam(BallManager* piece, PlayerColor color, bool randomHit);
  // End-of-turn phase.
  virtual bool DestroyAllEmptyJams();
};
