#include "board/BallManager.h"

#include <cstdlib>

#include "board/BoardMotion.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/RefGOManager.h"
#include "engine/storage/Prefs.h"

bool BallManager::IsNeighbor(const BallManager* other) const {
  if (!other) return false;
  return std::abs(other->GridX - GridX) <= 1 && std::abs(other->GridZ - GridZ) <= 1;
}

void BallManager::ChangeValueAmount(int n) {
  ballValueAmount = n > 0 ? n : 0;
  if (hasValueText) ballValueAmountText = std::to_string(ballValueAmount);
}

void BallManager::UpdateBallToColorBlindMode() {
  engine::GameObject* glyph = ColorblindGlyph.Get();
  if (!glyph) return;
  int index = static_cast<int>(CurBallColor) - 1;
  bool hasSprite = index >= 0 && index < static_cast<int>(ColorblindGlyphs.size());
  glyphSprite = hasSprite ? ColorblindGlyphs[static_cast<size_t>(index)] : std::string();
  glyph->SetActive(hasSprite && engine::Prefs::GetInt("COLORBLIND_ON", 0) == 1);
}

void BallManager::SwitchVisualLayer(int index) {
  for (size_t i = 0; i < layersImages.size(); ++i) {
    if (engine::GameObject* image = layersImages[i].Get()) image->SetActive(static_cast<int>(i) == index);
  }
}

void BallManager::Init(RefGOManager* refs, PlayerType kind, int x, int z, bool isStart) {
  GridX = x;
  GridZ = z;
  CurBallType = kind == PlayerType::Box2 ? PlayerType::Box : kind;
  GameBoardManager* board = refs ? refs->GameBoardMgr.Get() : nullptr;
  GameBoardLayers* layers = board ? board->GBLayer.Get() : nullptr;
  if (layers) layers->InitializeBall(this, kind, isStart);
  UpdateBallToColorBlindMode();
}

void BallManager::MoveIntoCell(float duration) {
  if (animTweenMove.IsRunning()) animTweenMove.Stop();
  animTweenMove = StartCoroutine(MoveLocalTo(gameObject(), engine::Vector3::Zero(), duration, BoardEase::OutBack));
}

void BallManager::Start() {
  if (link_Color.r * link_Color.r + link_Color.g * link_Color.g + link_Color.b * link_Color.b +
          link_Color.a * link_Color.a < 1e-10f) {
    link_Color = ballColor;
  }
}
