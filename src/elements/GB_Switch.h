#pragma once

#include "elements/GB_Element.h"

class ContainerGrid;

// Switches: cell groups lit by removals, broken when a group is all lit.
class GB_Switch : public GB_Element {
 public:
  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;

  // Lights the cell's switch.
  virtual void SwitchOnOff(ContainerGrid* cell);
  // End-of-turn phase.
  virtual bool CheckSavedGroups();
};
