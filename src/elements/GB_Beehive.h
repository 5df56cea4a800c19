#pragma once

#include "elements/GB_Element.h"

// Beehives: static pieces that send one honey to the goal when hit or when a piece next to them
// goes, at most one per second per hive; hives never leave the board. A honey is counted one
// second after its hit, and the end of the turn waits for honey still flying.
class GB_Beehive : public GB_Element {
 public:
  using GB_Element::GB_Element;
  float DeliveryTime() const override { return givingHoneyTime; }
  static constexpr float kCooldown = 1.f;
  // A honey drop's flight: it is counted this long after the hit.
  static constexpr double kFlightTime = 1.0;

  // Honey still to be given (the level's honey goal, lowered at each hit).
  int updatedHoneyCount = 0;
  // Above 0 while a honey drop flies to the goal; set to 1 at each honey and counted down every
  // frame until it is 0 or below (not clamped at 0; only "above 0" is read, so the count then
  // rests and the Update is not visited until the next honey). The board waits while it is
  // above 0.
  float givingHoneyTime = 0;

  // The first hive of the layout takes the level's honey goal.
  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;

  // One honey from the hive.
  virtual void GiveHoney(BallManager* piece);
  // Hides the honey drip of every hive on the board.
  void DisableAllBeehives();

 protected:
  void Update() override;

 private:
  bool honeyTaken_ = false;
};
