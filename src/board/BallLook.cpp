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
  // Until something changes under the piece (or under its glyph) the piece, its picture and its
  // glyph's picture stay what they were: an idle or moving piece costs a few comparisons.
  const BallManager* ball = ball_.Get(this, gameObject(), [this] { return GetComponent<BallManager>(); });
  engine::SpriteRenderer* body = body_.Get(gameObject(), gameObject(), [this] { return BoardArt::Of(gameObject()); });
  if (!ball || !body) return;
  // Only changes of the piece's state are applied: a picture set directly (a colour change
  // takes another piece's sprite) stays until the state changes again.
  if (!tinted_ || ball->sprite != sprite_) {
    body->SetSprite(ball->sprite);
    sprite_ = ball->sprite;
  }
  if (!tinted_ || ball->ballColor != tint_) {
    body->SetColor(tinted_ ? ball->ballColor.WithAlpha(body->alpha()) : ball->ballColor);
    tint_ = ball->ballColor;
    tinted_ = true;
    for (const auto& layer : ball->layersImages) {
      if (engine::SpriteRenderer* image = BoardArt::Of(layer.Get())) image->SetColor(Shaded(tint_, image->alpha()));
    }
  }
  engine::SpriteRenderer* glyph =
      glyph_.Get(ball->ColorblindGlyph, ball->ColorblindGlyph.Get(), [ball] { return BoardArt::Of(ball->ColorblindGlyph.Get()); });
  if (glyph && glyph->sprite() != ball->glyphSprite) glyph->SetSprite(ball->glyphSprite);
}
