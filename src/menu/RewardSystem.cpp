/*
 * Registers the templates on Awake and builds a new layer from them on request, parented to this
 * object.
 */
#include "menu/RewardSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/RectTransform.h"
#include "menu/MenuManager.h"
#include "menu/RewardLayer.h"
#include "menu/RewardPopup.h"

namespace {
constexpr engine::LogTag kLogTag{"Rewards"};
}  // namespace

void RewardSystem::Awake() { RegisterTemplates(); }

void RewardSystem::RegisterTemplates() {
  ::RewardPopup::RegisterTemplate();
  // The view's registration has its own guard, so it runs before this early return.
  if (engine::Objects::HasTemplate(::RewardLayer::kTemplate)) return;
  engine::Objects::RegisterTemplate(::RewardLayer::kTemplate, [](engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("RewardLayer", parent);
    engine::RectTransform* rect = engine::RectTransform::Of(go);
    // Anchors at opposite corners with zero offsets stretch the layer over its whole parent.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    go->AddComponent<::RewardLayer>();
    return go;
  });
}

::RewardLayer* RewardSystem::InitRewardLayer() {
  // Within this class the name RewardLayer means the template string, so the type needs its
  // leading "::".
  engine::GameObject* go = engine::Objects::Instantiate(RewardLayer, gameObject());
  ::RewardLayer* layer = go ? go->GetComponent<::RewardLayer>() : nullptr;
  // Catches both a failed instantiation and a template without the component.
  if (!layer) {
    engine::Log::Error(kLogTag, "no reward layer template \"" + RewardLayer + "\"");
    return nullptr;
  }
  layer->isGameScene = MenuManager::Instance() == nullptr;
  return layer;
}
