#pragma once

#include "elements/GB_Element.h"

// Clouds: cover cells, cleared by play next to them, spreading when left alone.
class GB_Cloud : public GB_Element {
 public:
  void AddArt(int x, int z, engine::GameObject* cell, PlayerType layerKind) override;

  // Clears the clouds on and around the piece's cell.
  virtual void CleanIfAround(BallManager* piece);
  // End-of-turn spread; true when a cloud spread.
  virtual bool SpreadAllClouds();
};
