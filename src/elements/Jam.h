#pragma once

#include <string>
#include <vector>

#include "board/GroupedPiece.h"
#include "engine/core/GameObject.h"
#include "board/PlayerColor.h"

// One cell of a 2 x 2 jam shelf. The main (bottom-left) cell carries the shelf's look, its four
// jars (slots blue, red, green, yellow unless the level's colours change them) and the shelf's
// cool-down.
class Jam : public GroupedPiece {
 public:
  static constexpr int kJars = 4;

  engine::Ref<engine::GameObject> JamSprite;
  // The jars, slots 0 to 3; a jar is there while its object shows.
  std::vector<engine::Ref<engine::GameObject>> jamsList;
  std::vector<engine::Ref<engine::GameObject>> jamsGlyphs;
  std::vector<PlayerColor> jamsColors;
  // The shelf's hit cool-down, kept on the main; counts down every frame and rests at 0.
  float jamCoolDown = 0;
  // Counts down every frame; no rule sets it.
  float shakeTimer = 0;

  BallManager* mainJam() const { return main.Get(); }
  const std::vector<engine::Ref<BallManager>>& sideJams() const { return members; }

  // Builds the shelf's look on the main with the template's jars.
  void Dress();
  // Slot i gets the jar of colour.
  void SetJar(int slot, PlayerColor color);
  // The first slot of the colour when its jar is still there, else -1.
  int GetJamColorIndex(PlayerColor col) const;
  bool AllJamsCollected() const;
  // Slots whose jar is still there.
  std::vector<int> PresentJars() const;
  // The jar of slot goes, with the shelf's shake.
  void TakeJar(int slot);
  // Each jar still there shows its colour's glyph while flag is on.
  void UpdateColorBlindMode(bool flag) override;
  void Wiggle() override;

 protected:
  void Update() override;
};
