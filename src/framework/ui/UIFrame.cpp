/*
 * Builds the screen layers from the settings, then routes each request to a layer by the screen's
 * class. Initialize creates the layers and fills the class map that Open, Close and
 * RemoveScreenInfo look up, so a class missing from the map reaches no layer. The layers report
 * back through callbacks: screen notifications are passed on to the frame's own lists, and block
 * requests move a counter that switches the raycaster. The back key checks the same raycaster, so
 * it is ignored while a transition holds a block.
 */
#include "framework/ui/UIFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/present/anim/SortingLayer.h"
#include "engine/present/ui/RectTransform.h"
#include "framework/log/GameLog.h"
#include "framework/ui/TypeNames.h"
#include "framework/ui/UISettings.h"

namespace Tessarine::UIFramework {

engine::Camera* UIFrame::UICamera() const {
  engine::Canvas* canvas = _mainCanvas.Get();
  return canvas ? canvas->worldCamera() : nullptr;
}

// The canvas is set up when camera, canvas and settings are all present, but the layers need the
// settings alone, so a null camera still gets them built. Each call builds the configured layers
// anew, so it is to be called once.
void UIFrame::Initialize(engine::Camera* cam) {
  engine::Canvas* canvas = _mainCanvas.Get();
  if (cam && canvas && _uiSettings) {
    canvas->SetWorldCamera(cam);
    canvas->SetSortingOrder(_uiSettings->orderInLayer);
    canvas->SetSortingLayerName(_uiSettings->sortingLayerName);
    canvas->SetSortingLayerID(engine::SortingLayer::NameToID(_uiSettings->sortingLayerName));
  }
  _graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
  if (_uiSettings) {
    // Taken by value: the settings are shared and const, so the colour is written into a copy,
    // which is then moved on.
    for (LayerInfo info : _uiSettings->layers) {
      info.BackgroundBlockerColor = _uiSettings->backgroundBlockerColor;
      CreateLayer(std::move(info));
    }
  }
  // CreateLayer does not route the screens it registers, so they are mapped here. A class listed
  // in two layers goes to the one created later.
  for (const auto& [name, ref] : _layersByName) {
    UILayer* layer = ref.Get();
    if (!layer) continue;
    for (std::type_index type : layer->GetAllScreenTypes()) _layersByScreenType.insert_or_assign(type, ref);
  }
  _isInitialized = true;
}

UILayer* UIFrame::CreateLayer(LayerInfo info) {
  engine::GameObject* object = engine::GameObject::Create(info.Name, gameObject());
  auto* layer = object->AddComponent<UILayer>();
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  // Anchors at opposite corners with no size delta stretch the layer over its whole parent.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  _layersByName.emplace_back(info.Name, layer);

  engine::Ref<UIFrame> self(this);
  // The list is held by member pointer and read when raised, so handlers added to the frame later
  // are reached too. Once the frame is gone the callback does nothing.
  auto forward = [self](UIScreenBase::ScreenHandlers UIFrame::*list) {
    return [self, list](UIScreenBase* screen) {
      if (UIFrame* frame = self.Get()) UIScreenBase::Raise(frame->*list, screen);
    };
  };
  // Must come before InitializeLayer, which may already create screens: a screen copies the
  // layer's handler lists at its creation and would miss any added afterwards.
  layer->onScreenCreated.push_back(forward(&UIFrame::OnScreenCreated));
  layer->onScreenOpening.push_back(forward(&UIFrame::OnScreenOpening));
  layer->onScreenOpened.push_back(forward(&UIFrame::OnScreenOpened));
  layer->onScreenClosing.push_back(forward(&UIFrame::OnScreenClosing));
  layer->onScreenClosed.push_back(forward(&UIFrame::OnScreenClosed));
  layer->onScreenDestroyed.push_back(forward(&UIFrame::OnScreenDestroyed));

  layer->InitializeLayer(std::move(info));

  layer->RequestUIInteractionBlock.push_back([self] {
    if (UIFrame* frame = self.Get()) frame->RequestUIInteractionBlock();
  });
  layer->RequestUIInteractionUnblock.push_back([self] {
    if (UIFrame* frame = self.Get()) frame->RequestUIInteractionUnblock();
  });
  return layer;
}

// Null when the class has no layer. The returned screen may still be in its opening transition, or
// may have refused to open.
UIScreenBase* UIFrame::Open(std::type_index screenType, std::shared_ptr<IScreenProperties> properties) {
  UILayer* layer = GetLayerByScreenType(screenType);
  return layer ? layer->OpenScreen(screenType, std::move(properties)) : nullptr;
}

void UIFrame::Close(std::type_index screenType) {
  if (UILayer* layer = GetLayerByScreenType(screenType)) layer->CloseScreen(screenType);
}

UILayer* UIFrame::AddLayer(const std::string& newLayerName, LayerType newLayerType,
                           const std::string& beforeThisLayerName) {
  LayerInfo info;
  info.Name = newLayerName;
  info.LayerType = newLayerType;
  if (_uiSettings) info.BackgroundBlockerColor = _uiSettings->backgroundBlockerColor;
  // Looked up before the new layer exists, so a new layer of the same name goes under the old.
  UILayer* before = GetLayerByName(beforeThisLayerName);
  UILayer* layer = CreateLayer(std::move(info));
  // With the named layer at index 2, the new one takes 2 and the named one moves to 3. An unknown
  // name leaves the new layer where it was created.
  if (before) layer->transform().SetSiblingIndex(before->transform().GetSiblingIndex());
  return layer;
}

UILayer* UIFrame::GetLayerByName(const std::string& layerName) const {
  for (const auto& [name, layer] : _layersByName) {
    if (name == layerName) return layer.Get();
  }
  return nullptr;
}

UILayer* UIFrame::GetLayerByScreenType(std::type_index screenType) const {
  auto it = _layersByScreenType.find(screenType);
  return it == _layersByScreenType.end() ? nullptr : it->second.Get();
}

std::vector<UILayer*> UIFrame::GetAllLayers() const {
  std::vector<UILayer*> out;
  for (const auto& [name, layer] : _layersByName) {
    if (UILayer* l = layer.Get()) out.push_back(l);
  }
  return out;
}

void UIFrame::AddScreenInfo(UILayer* layer, const ScreenInfo& screenInfo) {
  if (!layer || !layer->AddScreenInfo(screenInfo)) return;
  // The layer accepted the info, so the template exists and carries a UIScreenBase; hence no
  // checks here.
  auto* screen = screenInfo.Template->GetComponent<UIScreenBase>();
  _layersByScreenType.insert_or_assign(screen->ScreenType(), engine::Ref<UILayer>(layer));
}

void UIFrame::RemoveScreenInfo(std::type_index screenType) {
  UILayer* layer = GetLayerByScreenType(screenType);
  if (!layer) {
    GameLog::LogError("UIFrame", "Layer not found for the screen type of " + TypeNames::ShortName(screenType), this);
    return;
  }
  bool wasKnown = layer->InfoOf(screenType) != nullptr;
  layer->RemoveScreenInfo(screenType);
  // Still registered: the layer refused (the screen is not closed).
  if (wasKnown && layer->InfoOf(screenType)) return;
  _layersByScreenType.erase(screenType);
}

// Blocks are counted because transitions can overlap: two openings make 2, the first to end leaves
// 1 with input still off, and the second brings 0 and turns it on.
void UIFrame::RequestUIInteractionBlock() {
  ++_screenBlockCount;
  if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(false);
}

void UIFrame::RequestUIInteractionUnblock() {
  --_screenBlockCount;
  engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get();
  if (raycaster && _screenBlockCount <= 0) {
    // Drops a surplus unblock. Left at -1, two later blocks would make only 1, and the first of
    // them to end would turn input on while the other still ran.
    _screenBlockCount = 0;
    raycaster->SetEnabled(true);
  }
}

bool UIFrame::IsInteractable() const {
  engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get();
  return raycaster && raycaster->enabled();
}

void UIFrame::Update() {
  if (_isInitialized && engine::Input::GetKeyDown(engine::KeyCode::Escape) && IsInteractable()) HandleBackKey();
}

// Pop-up layers newest first; only the first one showing anything is considered.
void UIFrame::HandleBackKey() {
  for (auto it = _layersByName.rbegin(); it != _layersByName.rend(); ++it) {
    UILayer* layer = it->second.Get();
    if (!layer || !layer->IsPopup() || !layer->IsAnyScreenVisible()) continue;
    UIScreenBase* top = layer->TopVisibleScreen();
    const ScreenInfo* info = top ? layer->InfoOf(top->ScreenType()) : nullptr;
    // A top pop-up without CloseWithEscape still uses up the key: the search ends here and nothing
    // beneath it is closed.
    if (info && info->CloseWithEscape) layer->CloseScreen(top->ScreenType());
    return;
  }
}

}  // namespace Tessarine::UIFramework
