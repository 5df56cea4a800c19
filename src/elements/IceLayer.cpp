#include "elements/IceLayer.h"

#include <string>

#include "elements/GB_Ice.h"
#include "elements/MarkLook.h"

void IceLayer::Awake() {
  for (size_t i = 0; i < ices.size(); ++i) {
    if (ices[i]) continue;
    engine::GameObject* look = engine::GameObject::Create("ice_" + std::to_string(i), gameObject());
    // One dark mark per layer left, in the corners the piece leaves free.
    MarkLook::AddCorners(look, static_cast<int>(i), {"ice_mark_square", kMarkTint, kMarkOrder, kMarkScale},
                         1 / GB_Ice::kArtScale);
    look->SetActive(false);
    ices[i] = look;
  }
}

void IceLayer::Show(int n) {
  for (size_t i = 0; i < ices.size(); ++i) {
    if (ices[i]) ices[i]->SetActive(static_cast<int>(i) == n);
  }
}
