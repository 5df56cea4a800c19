#include "elements/GB_Switch.h"

#include "board/GameBoardManager.h"

void GB_Switch::AddArt(int /*x*/, int /*z*/, engine::GameObject* /*cell*/, PlayerType /*layerKind*/) {}

void GB_Switch::SwitchOnOff(ContainerGrid* /*cell*/) {}

bool GB_Switch::CheckSavedGroups() {
  return NothingToDo(&GameBoardManager::doneSwitch);
}
