#include "level/ColorBallUI.h"

#include "board/PieceKindTable.h"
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
  // The kind's piece in the current look (normal or colour-blind): its icon, in its colour
  // unless the icon keeps its own; a plain ball where the template has no icon.
  const PieceKind* piece = PieceKindTable::Default().Find(type);
  image->SetSprite(piece && !piece->ballIcon.empty() ? piece->ballIcon : "GoalBall");
  image->SetColor(piece && piece->ignoreBallColorForIcon ? engine::Color::White() : look->GetColorForType(type));
}
