#include "elements/GB_Pairs.h"

#include "board/BallManager.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"

void GB_Pairs::OnSelected(BallManager* piece, BallManager* first) {
  GameBoardLayers* layers = GB ? GB->GBLayer.Get() : nullptr;
  if (!first || first->CurBallColor == PlayerColor::Original) {
    if (!layers) return;
    layers->uncoloredPairsInLink.push_back(piece);
    layers->uncoloredPairs = true;
  } else {
    piece->TakeColorOf(*first);
  }
}

void GB_Pairs::OnUnselected(BallManager* piece) { piece->CurBallColor = PlayerColor::Original; }

void GB_Pairs::OnHitFeedback(BallManager* piece, bool settled) {
  if (piece && !settled) piece->CurBallColor = PlayerColor::Original;
}

bool GB_Pairs::RunPhase(int /*index*/, int /*version*/) { return BlastAllConnectedPairs(); }

bool GB_Pairs::BlastAllConnectedPairs() { return NothingToDo(0); }
