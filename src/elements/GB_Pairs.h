#pragma once

#include <string>
#include <vector>

#include "elements/GB_Element.h"

class Pairs;

// Sheep: linkable pieces that take the link's colour, walk along it and go when two meet. At the
// end of a turn every chain of sheep touching at a side swells and bursts as a whole, each sheep
// hitting its eight neighbours (walls and its connected mates spared) and then itself.
class GB_Pairs : public GB_Element {
 public:
  using GB_Element::GB_Element;
  // The markers preview where the sheep of the link will settle.
  void OnLinkChanged(const std::vector<engine::Ref<BallManager>>& link) override;
  void OnLinkPlace(BallManager* piece, int index) override;
  void OnWalk(BallManager* piece, bool walking) override;
  void OnColourReset(BallManager* piece) override;
  // A sheep never comes in beside another.
  bool MaySpawnAt(int x, int z) const override;
  // The sheep swells for this long before it bursts; the phase is done 1.2 s after it began.
  static constexpr float kSwellTime = 0.5f;
  static constexpr double kPhaseTime = 1.2;
  static constexpr double kPreviewDelay = 0.2;

  // Markers that preview where the sheep of a link will settle.
  std::vector<engine::Ref<engine::GameObject>> pairsPreviewList;
  // The marker's template; without one a plain ring is drawn.
  std::string pairsPreview = "PairsPreview";

  void InitializeBall(BallManager* piece, bool isStart) override;
  // Without a coloured first piece the sheep waits in the registry's list for the link's colour.
  void OnSelected(BallManager* piece, BallManager* first) override;
  void OnUnselected(BallManager* piece) override;
  // A hit sheep loses the link's colour and gets its own look back.
  void OnHitFeedback(BallManager* piece, bool settled) override;
  bool RunPhase(int index, int version) override;

  // End-of-turn phase: true when any pair was found.
  virtual bool BlastAllConnectedPairs();
  // One sheep of a pair swells and bursts.
  void BlastPair(BallManager* ball);
  // One hidden marker per sheep the level may hold (at least maxPairsOnBoard).
  void InitializePairsPreviewList();

  // The sheep component of a piece, made on first use.
  static Pairs* SheepOf(BallManager* piece);

 protected:
  void Start() override;
};
