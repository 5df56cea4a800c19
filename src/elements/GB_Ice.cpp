#include "elements/GB_Ice.h"

#include "board/GameBoardManager.h"

void GB_Ice::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}

void GB_Ice::RemoveIce(engine::Vector3 /*position*/, ContainerGrid* /*cell*/) {}
