/*
 * Switches the wildcard's colour overlays so that at most one is visible: a selection hides all
 * five before it shows its own, and an unset overlay is skipped.
 */
#include "board/JokerBall.h"

void JokerBall::HideAll() {
  for (engine::Ref<engine::GameObject>* overlay : {&b, &r, &g, &p, &y}) {
    if (engine::GameObject* go = overlay->Get()) go->SetActive(false);
  }
}

void JokerBall::BallSelected(PlayerColor color) {
  HideAll();
  engine::Ref<engine::GameObject>* shown = nullptr;
  switch (color) {
    case PlayerColor::Blue: shown = &b; break;
    case PlayerColor::Red: shown = &r; break;
    case PlayerColor::Green: shown = &g; break;
    case PlayerColor::Purple: shown = &p; break;
    case PlayerColor::Yellow: shown = &y; break;
    // Leaves shown null, so no overlay appears, but curColor still becomes Original.
    case PlayerColor::Original: break;
  }
  if (shown && *shown) (*shown)->SetActive(true);
  curColor = color;
}

void JokerBall::BallUnselect() { HideAll(); }
