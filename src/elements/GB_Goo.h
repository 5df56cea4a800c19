#pragma once

#include <vector>

#include "elements/GB_CellLayer.h"

class ContainerGrid;
class GooLayer;

// Grass: a cell layer of two hits (hay: grass that never starts a growth), with bridges between
// grassy diagonal neighbours; each patch left alone through a played turn grows by one cell.
class GB_Goo : public GB_CellLayer {
 public:
  using GB_CellLayer::GB_CellLayer;
  bool SpreadAfterTurn() override { return SpreadGoo(); }
  // A cell with grass still growing on it.
  bool HoldsFlyingTarget(const ContainerGrid& cell) const override;
  static constexpr int kHits = 2;
  static constexpr int kHayValue = -1;

  // The patches the last growth pass found.
  std::vector<std::vector<ContainerGrid*>> grassGroups;

  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnBoardSettled() override;
  void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;

  // Redraws every bridge of the board.
  void SetGrassBridges();
  // Adds the bridges one grass cell now needs.
  void CheckBridgesForCell(ContainerGrid* cell);
  // One hit on the cell's grass.
  virtual void RemoveGoo(engine::Vector3 position, ContainerGrid* cell);
  // Marks every grass cell connected to cell as stopped.
  void StopGooForNeighbor(ContainerGrid* cell);
  // The growth pass; true when grass grew.
  virtual bool SpreadGoo();
  // The patch of cell, walked depth first; each cell gets identity.
  std::vector<ContainerGrid*> GetAllAdjacentGoo(ContainerGrid* cell, int identity, std::vector<ContainerGrid*> list);
  bool CanCellSpreadGrass(const ContainerGrid* from, const ContainerGrid* to) const;
  static int DisanceBetweenTwoCells(const ContainerGrid* a, const ContainerGrid* b);

  static GooLayer* ArtOf(const ContainerGrid* cell);

 private:
  // Puts grass on the cell with its art where hits and bridges look for it.
  void Grow(ContainerGrid* cell);
  engine::GameObject* MakeGrassArt(ContainerGrid* cell);
  // Draws the bridges of one cell whose flags are clear; hide: hide those that do not hold.
  void Bridges(ContainerGrid* cell, bool hide);
};
