#include "board/BallLook.h"

#include <string>

#include "board/BallManager.h"
#include "board/BoardArt.h"

namespace {

engine::Color Shaded(engine::Color c, float alpha) {
  return {c.r * BallLook::kLayerShade, c.g * BallLook::kLayerShade, c.b * BallLook::kLayerShade, alpha};
}

}  // namespace

BallLook* BallLook::Dress(BallManager* ball) {
  if (!ball) return nullptr;
  engine::GameObject* go = ball->gameObject();
  BoardArt::Add(go, {ball->sprite, ball->ballColor, BoardArt::kPieceOrder, kBodyScale});
  for (size_t i = 0; i < ball->layersImages.size(); ++i) {
    BoardArt::Add(ball->layersImages[i].Get(), {ball->sprite + "_layer" + std::to_string(i),
                                                Shaded(ball->ballColor, ball->ballColor.a), BoardArt::kPieceOrder + 1, kLayerScale});
  }
  BoardArt::Add(ball->ColorblindGlyph.Get(), {ball->glyphSprite, kGlyphTint, BoardArt::kPieceOrder + 2, kGlyphScale});
  return go->AddComponent<BallLook>();
}

void BallLook::Sync() {
  const BallManager* ball = GetComponent<BallManager>();
  engine::SpriteRenderer* body = BoardArt::Of(gameObject());
  if (!ball || !body) return;
  // Only changes of the piece's state are applied: a picture set directly (a colour change
  // takes another piece's sprite) stays until the state changes again.
  if (!tinted_ || ball->sprite != sprite_) body->SetSprite(ball->sprite);
  sprite_ = ball->sprite;
  bool recolour = !tinted_ || ball->ballColor != tint_;
  if (recolour) {
    body->SetColor(tinted_ ? ball->ballColor.WithAlpha(body->alpha()) : ball->ballColor);
    tint_ = ball->ballColor;
    tinted_ = true;
  }
  for (const auto& layer : ball->layersImages) {
    engine::SpriteRenderer* image = BoardArt::Of(layer.Get());
    if (image && recolour) image->SetColor(Shaded(tint_, image->alpha()));
  }
  engine::SpriteRenderer* glyph = BoardArt::Of(ball->ColorblindGlyph.Get());
  if (glyph && glyph->sprite() != ball->glyphSprite) glyph->SetSprite(ball->glyphSprite);
}
