/*
 * Builds the canvas object that carries the UIFrame from the values in UISettings, hands the frame
 * a shared pointer to those settings, and blanks repeated screens in the layer lists after an
 * edit.
 */
#include "framework/ui/UISettings.h"

#include <set>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/present/anim/SortingLayer.h"
#include "engine/present/ui/GraphicRaycaster.h"
#include "framework/ui/UIFrame.h"

namespace Tessarine::UIFramework {

UIFrame* UISettings::BuildUIFrame() {
  engine::GameObject* object = engine::GameObject::Create("[UIFrame]");
  object->SetLayer(engine::LayerMask::NameToLayer("UI"));
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(renderMode);
  canvas->SetSortingOrder(orderInLayer);
  canvas->SetSortingLayerName(sortingLayerName);
  canvas->SetSortingLayerID(engine::SortingLayer::NameToID(sortingLayerName));
  canvas->SetReferenceResolution(referenceResolution);
  canvas->SetScreenMatchMode(screenMatchMode);
  canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
  object->AddComponent<engine::GraphicRaycaster>();
  auto* frame = object->AddComponent<UIFrame>();
  // lock() gives null when no shared pointer owns this object, where shared_from_this() would
  // throw.
  frame->_uiSettings = weak_from_this().lock();
  // Settings not held by a shared pointer: the frame keeps its own copy.
  if (!frame->_uiSettings) frame->_uiSettings = std::make_shared<UISettings>(*this);
  frame->_mainCanvas = canvas;
  return frame;
}

void UISettings::OnValidate() {
  std::set<std::type_index> seen;
  for (LayerInfo& layer : layers) {
    for (ScreenInfo& info : layer.Screens) {
      engine::GameObject* templ = info.Template.Get();
      if (!templ) continue;
      auto* screen = templ->GetComponent<UIScreenBase>();
      if (!screen) continue;
      // The key is the type ScreenType() reports, so two different templates of one screen type
      // count as repeats, even in different layers. The later entry is blanked in place and its
      // list keeps its length.
      if (seen.insert(screen->ScreenType()).second) continue;
      info = ScreenInfo{};
    }
  }
}

}  // namespace Tessarine::UIFramework
