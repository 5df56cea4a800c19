#include "elements/GB_Jam.h"
#include "board/GameBoardBlast.h"

#include "board/BallManager.h"
#include "board/GameBoardManager.h"

void GB_Jam::OnBoardBuilt() { InitializeJamOnBoard(); }

void GB_Jam::OnHit(BallManager* piece, const ElementHit& /*hit*/) { GiveJam(piece, PlayerColor::Original, true); }

void GB_Jam::OnNeighbourRemoved(BallManager* neighbour, BallManager* source) {
  bool fromLink = (GB && GB->Blast()->link.linkDestruction) || (source && source->hexaLinked);
  if (fromLink) GiveJam(neighbour, source ? source->CurBallColor : PlayerColor::Original, false);
}

bool GB_Jam::RunPhase(int /*index*/, int /*version*/) { return DestroyAllEmptyJams(); }

void GB_Jam::InitializeJamOnBoard() {}
void GB_Jam::GiveJam(BallManager* /*piece*/, PlayerColor /*color*/, bool /*randomHit*/) {}
bool GB_Jam::DestroyAllEmptyJams() { return NothingToDo(0); }
