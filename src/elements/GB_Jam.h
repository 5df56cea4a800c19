#pragma once

#include "elements/GB_Element.h"
#include "board/PlayerColor.h"

// Jam shelves: 2 x 2 blocks of four jars, grouped as ovens are. A link clearing a piece beside a
// shelf takes the jar of that piece's colour, a direct hit a random jar; at most one jar per
// second per shelf, each lowering the jam goal. An emptied shelf goes in the jam phase.
class GB_Jam : public GB_Element {
 public:
  using GB_Element::GB_Element;
  static constexpr float kCooldown = 1.f;
  static constexpr float kRemoveDelay = 0.1f;
  static constexpr double kDoneDelay = 1.3;
  static constexpr const char* kFaultyLine = "BOARD HAS FAULTY JAMS";

  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnBoardBuilt() override;
  // A hit takes a random jar.
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  // A neighbour takes the jar of its colour, only while a link is cleared or from a clover link.
  void OnNeighbourRemoved(BallManager* neighbour, BallManager* source) override;
  bool RunPhase(int index, int version) override;

  // Groups the jam pieces of the layout into shelves, colours their jars, sets the jam goal.
  void InitializeJamOnBoard();
  // The main's jars by the level's colours: blue, red, green, yellow where the level has them;
  // purple, when the level has it, in the slot of the last of the four it lacks.
  static void InitializeJamColors(class Jam& main, const std::vector<PlayerType>& available);
  // Takes the jar of that colour, or a random one.
  virtual void GiveJam(BallManager* piece, PlayerColor linkColor, bool randomHit);
  // End-of-turn phase: removes every emptied shelf; true when one goes.
  virtual bool DestroyAllEmptyJams();
};
