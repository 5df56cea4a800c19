/*
 * Settles an object's art on one difficulty by showing its list and destroying the other two, so a
 * later call cannot bring those back.
 */
#include "core/ArtDifficultCustomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

namespace {
using List = std::vector<engine::Ref<engine::GameObject>>;

void Show(const List& list) {
  for (const auto& o : list) {
    if (o) o->SetActive(true);
  }
}

void DestroyAll(const List& list) {
  for (const auto& o : list) {
    if (o) engine::Objects::Destroy(o.Get());
  }
}
}  // namespace

void ArtDifficultCustomizer::Setup(int value) {
  // Without this check, an out-of-range value would match no list and destroy all three.
  if (value < 0 || value > 2) {
    engine::Log::Warning("ArtDifficultCustomizer: difficulty " + std::to_string(value) +
                         " is not 0, 1 or 2; the art stays");
    return;
  }
  const List* lists[] = {&normal, &hard, &supper_hard};
  for (int i = 0; i < 3; ++i) {
    if (i == value) {
      Show(*lists[i]);
    } else {
      DestroyAll(*lists[i]);
    }
  }
}
