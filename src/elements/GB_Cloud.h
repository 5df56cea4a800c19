#pragma once

#include <vector>

#include "elements/GB_CellLayer.h"

class ContainerGrid;

// Clouds: a cell layer over the piece, blown away by play on or beside the cell; each group
// left alone through a played turn grows by one cell.
class GB_Cloud : public GB_CellLayer {
 public:
  using GB_CellLayer::GB_CellLayer;
  // Clouds spread after a played turn; the board does not wait for them.
  bool SpreadAfterTurn() override;
  void OnLinePassesEmpty(ContainerGrid* cell) override;
  // Daily quest of a cloud blown away.
  static constexpr int kClearedQuest = 18;

  // The group the growth pass is looking at, and whether one of them is stopped.
  std::vector<ContainerGrid*> currentCloudCluster;
  bool clusterIsStopped = false;

  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;
  void OnCellCleared(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;
  void OnHitSurvived(BallManager* piece, ContainerGrid* cell, engine::Vector3 position) override;

  // Clears the clouds on the piece's cell and its four side neighbours.
  virtual void CleanIfAround(BallManager* piece);
  // Blows away the cloud of one covered cell (a rocket line over a cell nothing else clears).
  virtual void CleanIfAround(ContainerGrid* cell);
  // End-of-turn spread after a played turn.
  virtual bool SpreadAllClouds();
  // The cell's cloud goes on the spot: no quest step, the clouds around it are not stopped (a
  // paint ball ate the piece under it).
  void Vanish(ContainerGrid* cell);
  // Gathers the group of cell into currentCloudCluster; true when the group is stopped.
  bool GetCloudCluster(ContainerGrid* cell);
  // Covers one free neighbour of cell, drawn at random; true when one was covered.
  bool SpreadCloud(ContainerGrid* cell);

 private:
  // Stops the clouds around cell, then clears it.
  void Blow(ContainerGrid* cell);
  void Cover(ContainerGrid* cell);
};
