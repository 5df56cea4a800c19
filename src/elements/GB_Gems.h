#pragma once

#include <string>
#include <vector>

#include "elements/GB_Element.h"
#include "elements/Gems.h"
#include "engine/core/Routine.h"
#include "board/PlayerColor.h"

// Sponges: a direct hit lights a sponge, and in the next sponge phase it fires a rocket along
// its row, its column or both and is removed. No new sponge spawns while any is lit.
class GB_Gems : public GB_Element {
 public:
  using GB_Element::GB_Element;
  // No sponge comes in while one is lit.
  bool MaySpawnAt(int x, int z) const override;
  // A fired sponge stops counting as lit this long after it fired; the phase ends after
  // kDoneDelay.
  static constexpr double kUnlitDelay = 0.98;
  static constexpr double kDoneDelay = 1.35;
  // A lit count left above 0 this long while the board takes touches is dropped.
  static constexpr float kFailsafeSeconds = 2.f;
  // Looks of the lit sponge.
  static constexpr float kShakeTime = 0.5f;
  static constexpr float kShakeStrength = 0.2f;
  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseTime = 0.15f;

  // Per colour, the looks of the three patterns in GemType order. The window tints one shape
  // with the piece's colour; art per colour can take their place.
  std::vector<std::string> blueImages{"sponge_square_row", "sponge_square_column", "sponge_square_cross"};
  std::vector<std::string> redImages = blueImages;
  std::vector<std::string> greenImages = blueImages;
  std::vector<std::string> yellowImages = blueImages;
  std::vector<std::string> purpleImages = blueImages;

  // Lit sponges not yet fired; no new sponge spawns while above 0. Raised by IgniteGem only,
  // which wakes the failsafe's Update (not visited while the count is 0).
  int currentIgnitedGems = 0;
  // How long currentIgnitedGems has stayed above 0 while the board takes touches.
  float failsafeTimer = 0;

  void InitializeBall(BallManager* piece, bool isStart) override;
  void OnHit(BallManager* piece, const ElementHit& hit) override;
  bool RunPhase(int index, int version) override;

  // Colour and pattern from the layout tile while the board is being built, else drawn.
  void InitializeGem(BallManager* piece, bool isStart);
  // Lights the sponge; a lit sponge stays lit (a second hit is not counted again).
  virtual void IgniteGem(BallManager* piece);
  // End-of-turn phase: every lit sponge fires; true when one did.
  virtual bool BlastAllReadyGems();
  // Fires one sponge after delay (0: the next frame) and removes it.
  void TriggerGem(BallManager* piece, float delay);

  static PlayerColor GetColorFromType(PlayerType type);
  // The colour's look list; null for Original.
  const std::vector<std::string>* GetImageListFromColor(PlayerColor col) const;

 protected:
  void Update() override;

 private:
  engine::Routine TriggerRoutine(engine::Ref<BallManager> piece, float delay);
  void Unlit();
};
