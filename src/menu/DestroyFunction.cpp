#include "menu/DestroyFunction.h"

#include "core/Nimbrel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "level/GameMenuManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuSequence.h"

namespace {
constexpr engine::LogTag kLogTag{"DestroyFunction"};
}  // namespace

void DestroyFunction::DestroyShop() {
  if (MenuManager::Instance()) return;
  if (!GameMenuManager::Instance()) {
    engine::Log::Warning(kLogTag, "no level menu to close the shop of");
    return;
  }
  engine::Log::Info(kLogTag, "the in-level shop closes");  // the level menu's shop comes with the shop
}

void DestroyFunction::RemoveSquance() {
  if (MenuSequence* queue = MenuSequence::Instance()) {
    queue->RemoveSequence();
  } else {
    engine::Log::Warning(kLogTag, "no menu queue to leave");
  }
}

void DestroyFunction::DestroySelf() { engine::Objects::Destroy(gameObject()); }

void DestroyFunction::BuyItem(const std::string& productId) {
  // The purchase funnel and the product grants come with the store purchases.
  Nimbrel::Purchase(productId);
}
