#include "elements/GB_Cloud.h"

#include "board/GameBoardManager.h"

void GB_Cloud::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}

void GB_Cloud::CleanIfAround(BallManager* /*piece*/) {}

bool GB_Cloud::SpreadAllClouds() {
  return false;
}
