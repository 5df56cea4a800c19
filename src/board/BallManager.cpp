/*
 * Changes a piece's state and runs its own small animations. The colour and sprite setters compare
 * first and notify the piece's look on a change only, so several changes in one frame cost a
 * single redraw. Init stores the cell and kind before the element initialiser runs and picks the
 * glyph last, so that a colour set there counts. The tween handles let a new move or pulse stop
 * the one before it.
 */
#include "board/BallManager.h"

#include <cstdlib>

#include "board/BallLook.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "board/PieceKindTable.h"
#include "board/RefGOManager.h"
#include "board/GroupedPiece.h"
#include "engine/present/tween/Tweens.h"
#include "engine/storage/Prefs.h"

bool BallManager::IsNeighbor(const BallManager* other) const {
  if (!other) return false;
  // Diagonals count: (3, 3) and (4, 2) are neighbours, (3, 3) and (5, 3) are not.
  return std::abs(other->GridX - GridX) <= 1 && std::abs(other->GridZ - GridZ) <= 1;
}

// n is the new total, not a difference; a negative one is stored, and shown, as 0.
void BallManager::ChangeValueAmount(int n) {
  ballValueAmount = n > 0 ? n : 0;
  if (hasValueText) ballValueAmountText = std::to_string(ballValueAmount);
}

void BallManager::UpdateBallToColorBlindMode() {
  // A multi-cell obstacle's main shows the glyphs of its own parts.
  GroupedPiece* group = GetComponent<GroupedPiece>();
  if (group && group->isMain) group->UpdateColorBlindMode(engine::Prefs::GetInt("COLORBLIND_ON", 0) == 1);
  engine::GameObject* glyph = ColorblindGlyph.Get();
  if (!glyph) return;
  // Colour value 3 reads entry 2; value 0 gives -1, which has no sprite.
  int index = static_cast<int>(CurBallColor) - 1;
  bool hasSprite = index >= 0 && index < static_cast<int>(ColorblindGlyphs.size());
  static const std::string kNone;
  const std::string& shown = hasSprite ? ColorblindGlyphs[static_cast<size_t>(index)] : kNone;
  if (shown != glyphSprite) {
    glyphSprite = shown;
    LookChanged();
  }
  glyph->SetActive(hasSprite && engine::Prefs::GetInt("COLORBLIND_ON", 0) == 1);
}

void BallManager::LookChanged() {
  if (BallLook* look = GetComponent<BallLook>()) look->Invalidate();
}

void BallManager::SetBallColor(const engine::Color& color) {
  if (color == ballColor) return;
  ballColor = color;
  LookChanged();
}

void BallManager::SetSprite(const std::string& name) {
  if (name == sprite) return;
  sprite = name;
  LookChanged();
}

// No comparison here: a new glyph object needs its picture even when the sprite name stays the
// same.
void BallManager::SetColorblindGlyph(engine::GameObject* glyph) {
  ColorblindGlyph = glyph;
  LookChanged();
}

// An index outside the list, such as -1, hides every image.
void BallManager::SwitchVisualLayer(int index) {
  for (size_t i = 0; i < layersImages.size(); ++i) {
    if (engine::GameObject* image = layersImages[i].Get()) image->SetActive(static_cast<int>(i) == index);
  }
}

void BallManager::Init(RefGOManager* refs, PlayerType kind, int x, int z, bool isStart) {
  GridX = x;
  GridZ = z;
  CurBallType = PieceKindTable::FactsOf(kind).countsAs.value_or(kind);
  GameBoardManager* board = refs ? refs->GameBoardMgr.Get() : nullptr;
  GameBoardLayers* layers = board ? board->GBLayer() : nullptr;
  if (layers) layers->InitializeBall(this, kind, isStart);
  UpdateBallToColorBlindMode();
}

namespace {
void KillIfActive(engine::TweenHandle& tween) {
  if (tween && tween->IsActive()) tween->Kill();
  tween.reset();
}
}  // namespace

void BallManager::ResetPose() {
  // Kill before writing the pose, or a running tween would overwrite it on its next update.
  engine::Tweens::Kill(&transform());
  animTween.reset();
  shakeTween.reset();
  animTweenMove.reset();
  transform().SetLocalPosition(engine::Vector3::Zero());
  transform().SetLocalScale(engine::Vector3::One());
}

void BallManager::TakeColorOf(const BallManager& from) {
  SetBallColor(from.ballColor);
  link_Color = from.link_Color;
  CurBallColor = from.CurBallColor;
}

void BallManager::MoveIntoCell(float duration) {
  KillIfActive(animTweenMove);
  animTweenMove = engine::Tweens::MoveLocal(transform(), engine::Vector3::Zero(), duration)->SetEase(engine::Ease::OutBack);
}

void BallManager::Wiggle() {
  // Shelves, ovens and logs shake as a whole through their own components.
  if (PieceKindTable::FactsOf(CurBallType).grouped) {
    if (GroupedPiece* group = GetComponent<GroupedPiece>()) group->Wiggle();
    return;
  }
  // The piece may be gone when the punch ends, so the callback holds a Ref and tests it.
  engine::Ref<engine::GameObject> self = gameObject();
  engine::Tweens::PunchRotation(transform(), {0, 5, 0}, 1.f, 10, 1.f)->OnComplete([self] {
    if (self) self->transform().SetLocalRotation(engine::Quaternion::Identity());
  });
}

void BallManager::DoShakeAnim(bool on) {
  // The pulse loops without end, so it has to be killed before either branch starts a new tween.
  KillIfActive(shakeTween);
  if (!on) {
    shakeTween = engine::Tweens::Scale(transform(), 1.f, 0.1f);
    return;
  }
  // The pulse starts from the current scale: left at 1.1, it would swing between 1.1 and 1.2.
  transform().SetLocalScale(engine::Vector3::One());
  shakeTween = engine::Tweens::Scale(transform(), 1.2f, 0.15f)
                   ->SetEase(engine::Ease::InOutSine)
                   ->SetLoops(-1, engine::LoopType::Yoyo);
}

void BallManager::Start() {
  // Alpha is part of the sum, so opaque black (0, 0, 0, 1) counts as a set colour and is kept.
  if (link_Color.r * link_Color.r + link_Color.g * link_Color.g + link_Color.b * link_Color.b +
          link_Color.a * link_Color.a < 1e-10f) {
    link_Color = ballColor;
  }
}
