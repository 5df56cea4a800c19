#pragma once

#include "elements/GB_Element.h"

class ContainerGrid;

// Switches: a cell layer in groups (by tile value), each cell lit by a removal or survived hit
// on it; a group all lit breaks at the end of the turn.
class GB_Switch : public GB_Element {
 public:
  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  bool RunPhase(int index, int version) override;

  // Lights the cell's switch.
  virtual void SwitchOnOff(ContainerGrid* cell);
  // End-of-turn phase.
  virtual bool CheckSavedGroups();
};
