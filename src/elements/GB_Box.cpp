/*
 * Takes one layer off a box for each hit or removal beside it, with both events meeting in
 * RemoveBoxes, which either redraws the remaining layers or destroys the box.
 */
#include "elements/GB_Box.h"

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "elements/LayeredStart.h"

void GB_Box::InitializeBall(BallManager* piece, bool /*isStart*/) {
  if (!piece) return;
  LayeredStart::SpreadLayerLooks(piece);
  ShowLayers(piece);
}

void GB_Box::OnHit(BallManager* piece, const ElementHit& /*hit*/) {
  // Cleaning the clouds may remove pieces, so the ref is checked before the box is touched again.
  engine::Ref<BallManager> ref = piece;
  CleanClouds(piece);
  if (ref) RemoveBoxes(piece);
}

void GB_Box::OnNeighbourRemoved(BallManager* neighbour, BallManager* /*source*/) { RemoveBoxes(neighbour); }

void GB_Box::RemoveBoxes(BallManager* piece) {
  if (!piece || !GB || !GB->Blast()) return;
  piece->playerLayers -= 1;
  piece->willBeBlast = true;
  FMODAudioManager* audio = FMODAudioManager::Instance();
  // A box with 2 layers drops to 1 and is redrawn below; the next hit brings it to 0 and it is
  // destroyed without a redraw.
  if (piece->playerLayers <= 0) {
    if (audio) audio->PlayBoxBreakEventLegacy();
    GB->Blast()->DestroyBallMgrAfterDelay(piece, 0);
    return;
  }
  PulseWillBeBlast(piece);
  if (audio) audio->PlayBoxBreakEventLegacy();
  GB->Blast()->BlastEffect(piece->GridX, piece->GridZ, piece->CurBallType);
  ShowLayers(piece);
}

void GB_Box::ShowLayers(BallManager* piece) {
  for (size_t i = 0; i < piece->layersImages.size(); ++i) {
    if (engine::GameObject* look = piece->layersImages[i].Get()) look->SetActive(static_cast<int>(i) < piece->playerLayers);
  }
}
