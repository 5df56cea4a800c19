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
  const engine::Color& color = ball->GetBallColor();
  BoardArt::Add(go, {ball->GetSprite(), color, BoardArt::kPieceOrder, kBodyScale});
  for (size_t i = 0; i < ball->layersImages.size(); ++i) {
    BoardArt::Add(ball->layersImages[i].Get(), {ball->GetSprite() + "_layer" + std::to_string(i),
                                                Shaded(color, color.a), BoardArt::kPieceOrder + 1, kLayerScale});
  }
  BoardArt::Add(ball->GetColorblindGlyph(), {ball->GetGlyphSprite(), kGlyphTint, BoardArt::kPieceOrder + 2, kGlyphScale});
  return go->AddComponent<BallLook>();
}

void BallLook::Invalidate() { SetFrameHooks(kLateUpdateHook, true); }

void BallLook::Sync() {
  // Runs only after a change, so the pictures are looked up afresh: one moved, replaced or
  // re-parented since is found where it is now.
  const BallManager* ball = GetComponent<BallManager>();
  engine::SpriteRenderer* body = BoardArt::Of(gameObject());
  if (!ball || !body) return;  // looked for again next frame
  // Only changes of the piece's state are applied: a picture set directly (a colour change
  // takes another piece's sprite) stays until the state changes again.
  if (!tinted_ || ball->GetSprite() != sprite_) {
    body->SetSprite(ball->GetSprite());
    sprite_ = ball->GetSprite();
  }
  const engine::Color& color = ball->GetBallColor();
  if (!tinted_ || color != tint_) {
    body->SetColor(tinted_ ? color.WithAlpha(body->alpha()) : color);
    tint_ = color;
    tinted_ = true;
    for (const auto& layer : ball->layersImages) {
      if (engine::SpriteRenderer* image = BoardArt::Of(layer.Get())) image->SetColor(Shaded(tint_, image->alpha()));
    }
  }
  const engine::GameObject* g = ball->GetColorblindGlyph();
  engine::SpriteRenderer* glyph = BoardArt::Of(g);
  if (glyph && glyph->sprite() != ball->GetGlyphSprite()) glyph->SetSprite(ball->GetGlyphSprite());
  if (g && !glyph) return;  // a glyph without its picture yet: looked for again next frame
  SetFrameHooks(kLateUpdateHook, false);
}
