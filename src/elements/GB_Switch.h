#pragma once

#include <vector>

#include "elements/GB_CellLayer.h"

class ContainerGrid;

// Switches: a cell layer in groups (by tile value), each switch lit by a removal or survived hit
// on its cell; at the end of the turn a group all lit breaks and hits the pieces on and around it.
class GB_Switch : public GB_CellLayer {
 public:
  using GB_CellLayer::GB_CellLayer;
  // A rocket started on a switch flips it.
  void OnRocketStart(ContainerGrid* cell) override;
  // A cell with a switch still off.
  bool HoldsFlyingTarget(const ContainerGrid& cell) const override;
  static constexpr float kArtScale = 0.86f;
  // Daily quest of a broken switch.
  static constexpr int kBrokenQuest = 23;
  // The phase's done state goes up this long after a group broke.
  static constexpr double kBreakDone = 0.5;
  static constexpr double kArtGone = 0.2;

  // Groups lit since the last check, each once, in the order first lit.
  std::vector<int> switchesgroupesLitSaved;

  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  bool RunPhase(int index, int version) override;

  // Lights the cell's switch.
  virtual void SwitchOnOff(ContainerGrid* cell);
  // End-of-turn phase: breaks every saved group that is all lit.
  virtual bool CheckSavedGroups();
  bool CheckSwitchGroupIsAllLit(int group) const;
  int GetGroupCount(int group) const;
  void DestroyCompleteSwitchGroup(int group);

 private:
  // The cells with a switch of the group, x-major.
  std::vector<ContainerGrid*> GroupCells(int group) const;
};
