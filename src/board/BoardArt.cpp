/*
 * Puts an object's picture on a child of its own and finds it again by that child's name.
 */
#include "board/BoardArt.h"

engine::SpriteRenderer* BoardArt::Add(engine::GameObject* owner, const Look& look) {
  if (!owner) return nullptr;
  engine::GameObject* child = engine::GameObject::Create(kChildName, owner);
  // The first sprite child is the object's picture.
  child->transform().SetAsFirstSibling();
  child->transform().SetLocalScale({look.scale, look.scale, look.scale});
  auto* renderer = child->AddComponent<engine::SpriteRenderer>(look.sprite);
  renderer->SetColor(look.color);
  renderer->SetSortingOrder(look.order);
  return renderer;
}

engine::SpriteRenderer* BoardArt::Of(const engine::GameObject* owner) {
  // A null owner, a missing child and a child without a renderer all end in null.
  engine::Transform* child = owner ? owner->transform().Find(kChildName) : nullptr;
  return child ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}
