#include "board/BallLook.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "board/BallManager.h"
#include "board/BoardArt.h"

namespace {

// Equal texts, compared inline: every piece compares its two sprite names each frame, and these
// are short, so a call into the library's memcmp costs more than the comparison.
bool SameText(const std::string& a, const std::string& b) {
  size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= n; i += sizeof(uint64_t)) {
    uint64_t x, y;
    std::memcpy(&x, p + i, sizeof x);
    std::memcpy(&y, q + i, sizeof y);
    if (x != y) return false;
  }
  for (; i < n; ++i) {
    if (p[i] != q[i]) return false;
  }
  return true;
}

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
  uint64_t version = transform().treeVersion();
  const BallManager* ball = ball_.Get(this, version, [this] { return GetComponent<BallManager>(); });
  engine::SpriteRenderer* body = body_.Get(gameObject(), version, [this] { return BoardArt::Of(gameObject()); });
  if (!ball || !body) return;
  // Only changes of the piece's state are applied: a picture set directly (a colour change
  // takes another piece's sprite) stays until the state changes again.
  if (!tinted_ || !SameText(ball->sprite, sprite_)) {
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
  uint64_t glyphVersion = version;
  if (!glyphUnderPiece_) {
    const engine::GameObject* g = ball->ColorblindGlyph.Get();
    glyphVersion = g ? g->transform().treeVersion() : 0;
  }
  engine::SpriteRenderer* glyph = glyph_.Get(ball->ColorblindGlyph, glyphVersion, [this, ball] {
    const engine::GameObject* g = ball->ColorblindGlyph.Get();
    glyphUnderPiece_ = g && g->transform().IsChildOf(&transform());
    return BoardArt::Of(g);
  });
  if (glyph && !SameText(glyph->sprite(), ball->glyphSprite)) glyph->SetSprite(ball->glyphSprite);
}
