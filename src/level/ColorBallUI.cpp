#include "level/ColorBallUI.h"

#include "board/PlayerCustomizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"

bool ColorBallUI::KeepsOwnIcon(PlayerType kind) {
  const int k = static_cast<int>(kind);
  return kind == PlayerType::Unknown || (k >= static_cast<int>(PlayerType::Box) && k <= static_cast<int>(PlayerType::Pearl));
}

void ColorBallUI::Start() {
  if (KeepsOwnIcon(type)) return;
  engine::Image* image = GetComponent<engine::Image>();
  PlayerCustomizationManager* look = PlayerCustomizationManager::Instance.Get();
  if (!image || !look) return;
  // The current look (normal or colour-blind) of the kind's pieces: a plain ball in its colour.
  image->SetSprite("GoalBall");
  image->SetColor(look->GetColorForType(type));
}
