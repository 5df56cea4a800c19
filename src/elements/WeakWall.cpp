#include "elements/WeakWall.h"

void WeakWall::Awake() {
  for (auto [look, name] : {std::pair{&hp3Image, "hp3"}, std::pair{&hp2Image, "hp2"}, std::pair{&hp1Image, "hp1"}}) {
    if (*look) continue;
    engine::GameObject* go = engine::GameObject::Create(name, gameObject());
    go->SetActive(false);
    *look = go;
  }
  ShowHp();
}

void WeakWall::ShowHp() {
  for (auto* look : {&hp3Image, &hp2Image, &hp1Image}) {
    if (*look) (*look)->SetActive(false);
  }
  engine::Ref<engine::GameObject>& shown = hp >= 3 ? hp3Image : hp == 2 ? hp2Image : hp1Image;
  if (shown) shown->SetActive(true);
}
