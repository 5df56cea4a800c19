#include "elements/SwitchLayer.h"

#include "board/BoardArt.h"

void SwitchLayer::Awake() {
  if (!switchOn) {
    engine::GameObject* on = engine::GameObject::Create("switchOn", gameObject());
    // A lit switch shows a bright light over the plate.
    BoardArt::Add(on, {"switch_on", {1.f, 0.95f, 0.35f, 1.f}, BoardArt::kLayerOrder + 1, 0.5f});
    switchOn = on;
  }
  if (!switchOff) switchOff = engine::GameObject::Create("switchOff", gameObject());
  Show(false);
}

void SwitchLayer::Show(bool lit) {
  if (switchOn) switchOn->SetActive(lit);
  if (switchOff) switchOff->SetActive(!lit);
}
