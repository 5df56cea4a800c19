/*
 * Places small pictures as children of an element's art, either in fixed corners or at computed
 * row spots.
 */
#include "elements/MarkLook.h"

#include <algorithm>


engine::GameObject* MarkLook::Add(engine::GameObject* parent, const std::string& name, const BoardArt::Look& look,
                                  engine::Vector3 at) {
  if (!parent) return nullptr;
  engine::GameObject* mark = engine::GameObject::Create(name, parent);
  mark->transform().SetLocalPosition(at);
  BoardArt::Add(mark, look);
  return mark;
}

void MarkLook::AddCorners(engine::GameObject* parent, int n, const BoardArt::Look& look, float spread) {
  // The cap keeps the index inside kCorners; a count of 0 or less adds nothing.
  for (int i = 0; i < std::min(n, static_cast<int>(kCorners.size())); ++i) {
    Add(parent, "mark" + std::to_string(i), look, kCorners[static_cast<size_t>(i)] * spread);
  }
}

engine::Vector3 MarkLook::RowSpot(int i, int n, float spacing, float z) {
  // Centres the row on x 0: three marks 0.24 apart sit at -0.24, 0 and 0.24, two at -0.12 and
  // 0.12.
  return {(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * spacing, 0, z};
}
