#include "elements/IceLayer.h"

#include <string>

void IceLayer::Awake() {
  for (size_t i = 0; i < ices.size(); ++i) {
    if (ices[i]) continue;
    engine::GameObject* look = engine::GameObject::Create("ice_" + std::to_string(i), gameObject());
    look->SetActive(false);
    ices[i] = look;
  }
}

void IceLayer::Show(int n) {
  for (size_t i = 0; i < ices.size(); ++i) {
    if (ices[i]) ices[i]->SetActive(static_cast<int>(i) == n);
  }
}
