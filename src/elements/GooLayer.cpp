/*
 * Builds a cell's grass objects and repaints them when the cell turns to hay. Awake fills the
 * slots that are still empty, using the sprite names held at that moment. ChangeToHay swaps those
 * names and the hay flag, then Redraw pushes sprites and colours onto the tile, the tufts and the
 * bridges.
 */
#include "elements/GooLayer.h"

#include "board/BoardArt.h"
#include "elements/MarkLook.h"

namespace {
engine::Ref<engine::GameObject> Child(engine::GameObject* parent, const char* name, bool active,
                                      engine::Vector3 at = engine::Vector3::Zero()) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  go->SetActive(active);
  return go;
}

void Paint(engine::GameObject* owner, const std::string& sprite, engine::Color color) {
  engine::SpriteRenderer* art = BoardArt::Of(owner);
  // An object without a sprite renderer is passed over, so callers need not check for one.
  if (!art) return;
  art->SetSprite(sprite);
  art->SetColor(color);
}
}  // namespace

void GooLayer::Awake() {
  if (!layers) {
    layers = Child(gameObject(), "layers", true);
    MarkLook::AddCorners(layers.Get(), 3, {upperSprite, kGrassUpper, BoardArt::kLayerOrder + 1, kTuftScale});
  }
  if (!layer1) layer1 = Child(gameObject(), "layer1", true);
  // A bridge sits on the corner the cell shares with its diagonal partner, over both cells' tufts.
  auto bridge = [this](engine::Ref<engine::GameObject>& slot, const char* name, float dx, float dz) {
    if (slot) return;
    // Bridges start hidden; creating one does not set its isTop or isBottom flag.
    slot = Child(gameObject(), name, false, {dx, 0, dz});
    BoardArt::Add(slot.Get(), {bridgeSprite, kGrassLower, BoardArt::kLayerOrder + 2, kBridgeScale});
  };
  // Half a cell along both axes reaches the corner: -0.5, 0.5 is the top left.
  bridge(topLeftBridge, "topLeftBridge", -0.5f, 0.5f);
  bridge(topRightBridge, "topRightBridge", 0.5f, 0.5f);
  bridge(bottomLeftBridge, "bottomLeftBridge", -0.5f, -0.5f);
  bridge(bottomRightBridge, "bottomRightBridge", 0.5f, -0.5f);
}

void GooLayer::ChangeToHay() {
  lowerSprite = hay1;
  upperSprite = hay2;
  bridgeSprite = hayConnector;
  // The flag has to be set before Redraw, which picks its colours through IsHay.
  hay_ = true;
  Redraw();
}

void GooLayer::Redraw() {
  const bool hay = IsHay();
  const engine::Color lower = hay ? kHayLower : kGrassLower, upper = hay ? kHayUpper : kGrassUpper;
  // The lower turf is the template's own tile.
  Paint(gameObject(), lowerSprite, lower);
  if (layers) {
    for (engine::Transform* tuft : layers->transform().children()) Paint(tuft->gameObject(), upperSprite, upper);
  }
  for (const auto* b : {&topLeftBridge, &topRightBridge, &bottomLeftBridge, &bottomRightBridge}) {
    // Bridges take the lower turf's colour, so they match the tile and stand out from the darker
    // tufts.
    if (*b) Paint(b->Get(), bridgeSprite, lower);
  }
}
