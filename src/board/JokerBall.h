#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "board/PlayerColor.h"

// The wildcard piece: one colour overlay per colour, shown while it is in a link.
class JokerBall : public engine::Component {
 public:
  engine::Ref<engine::GameObject> b, r, g, p, y;
  PlayerColor curColor = PlayerColor::Original;

  // Shows only the overlay of that colour (none for Original) and takes the colour.
  void BallSelected(PlayerColor color);
  // Hides every overlay; the colour stays.
  void BallUnselect();

 private:
  void HideAll();
};
