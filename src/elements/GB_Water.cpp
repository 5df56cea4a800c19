#include "elements/GB_Water.h"

#include "board/GameBoardManager.h"

void GB_Water::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}

void GB_Water::DigWater(ContainerGrid* /*cell*/, BallManager* /*piece*/) {}
