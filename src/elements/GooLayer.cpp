#include "elements/GooLayer.h"

namespace {
engine::Ref<engine::GameObject> Child(engine::GameObject* parent, const char* name, bool active) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->SetActive(active);
  return go;
}
}  // namespace

void GooLayer::Awake() {
  if (!layers) layers = Child(gameObject(), "layers", true);
  if (!layer1) layer1 = Child(gameObject(), "layer1", true);
  if (!topLeftBridge) topLeftBridge = Child(gameObject(), "topLeftBridge", false);
  if (!topRightBridge) topRightBridge = Child(gameObject(), "topRightBridge", false);
  if (!bottomLeftBridge) bottomLeftBridge = Child(gameObject(), "bottomLeftBridge", false);
  if (!bottomRightBridge) bottomRightBridge = Child(gameObject(), "bottomRightBridge", false);
}

void GooLayer::ChangeToHay() {
  lowerSprite = hay1;
  upperSprite = hay2;
  bridgeSprite = hayConnector;
}
