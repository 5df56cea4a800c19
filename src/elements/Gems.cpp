/*
 * Builds a sponge's pattern mark and its lit ring on first use, then only switches pictures,
 * scales and visibility. ShowPattern picks the mark from type, and ShowIgnited keeps the lit flag
 * and the ring in step.
 */
#include "elements/Gems.h"

#include "board/BoardArt.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace {
// The mark is a dark bar or cross on the sponge, the lit look a white ring around it.
constexpr engine::Color kMarkTint{0.12f, 0.12f, 0.12f, 1};
constexpr float kMarkLength = 0.62f;
constexpr float kMarkWidth = 0.16f;
constexpr float kRingScale = 0.95f;
}  // namespace

void Gems::ShowPattern() {
  if (!gemImage) {
    gemImage = engine::GameObject::Create("GemPattern", gameObject());
    BoardArt::Add(gemImage.Get(), {"", kMarkTint, BoardArt::kPieceOrder + 1, 1});
  }
  engine::SpriteRenderer* mark = BoardArt::Of(gemImage.Get());
  if (!mark) return;
  engine::Transform& art = mark->transform();
  switch (type) {
    case GemType::Horizontal:
      mark->SetSprite("mark_bar");
      // One bar sprite serves both lines: 0.62 by 0.16 lies along the row, and the vertical case
      // swaps the two scales.
      art.SetLocalScale({kMarkLength, kMarkWidth, 1});
      break;
    case GemType::Vertical:
      mark->SetSprite("mark_bar");
      art.SetLocalScale({kMarkWidth, kMarkLength, 1});
      break;
    case GemType::Cross:
      mark->SetSprite("mark_cross");
      art.SetLocalScale({kMarkLength, kMarkLength, 1});
      break;
  }
  if (!ignitedImageParent) {
    ignitedImageParent = engine::GameObject::Create("Ignited", gameObject());
    BoardArt::Add(ignitedImageParent.Get(), {"lit_ring", engine::Color::White(), BoardArt::kPieceOrder + 2, kRingScale});
    // The ring starts from the stored flag, so a ShowIgnited call made before the ring existed
    // still takes effect here.
    ignitedImageParent->SetActive(ignited);
  }
}

void Gems::ShowIgnited(bool on) {
  ignited = on;
  if (ignitedImageParent) ignitedImageParent->SetActive(on);
}
