#pragma once

#include "engine/core/Component.h"
#include "board/PlayerType.h"

// One goal slot's icon: the kind it stands for, coloured like that kind's pieces; the landing
// place the flying pieces look up by kind.
class ColorBallUI : public engine::Component {
 public:
  PlayerType type = PlayerType::Unknown;

  PlayerType GetPlayerType() const { return type; }
  // Kinds 5 to 12 and Unknown keep the icon the slot was made with.
  static bool KeepsOwnIcon(PlayerType kind);

 protected:
  void Start() override;
};
