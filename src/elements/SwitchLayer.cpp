#include "elements/SwitchLayer.h"

#include "board/BoardArt.h"

void SwitchLayer::Awake() {
  if (!switchOn) {
    engine::GameObject* on = engine::GameObject::Create("switchOn", gameObject());
    // A lit switch turns the whole plate bright, so that it shows around the piece on it.
    BoardArt::Add(on, {"switch_on_tile", kLit, BoardArt::kLayerOrder + 1, kPlateScale});
    switchOn = on;
  }
  if (!switchOff) switchOff = engine::GameObject::Create("switchOff", gameObject());
  Show(false);
}

void SwitchLayer::Show(bool lit) {
  if (switchOn) switchOn->SetActive(lit);
  if (switchOff) switchOff->SetActive(!lit);
}
