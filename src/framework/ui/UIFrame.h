/*
 * Declares the frame through which screens are opened, closed and queried by class. The templates
 * turn a class into its type_index and hand over to the untyped methods, which find the layer in
 * _layersByScreenType. Lookup is by exact class, so asking for a base class of a registered screen
 * finds nothing. Layers call back into the frame to raise its notification lists and to block or
 * release input.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Camera.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/GraphicRaycaster.h"
#include "framework/ui/UILayer.h"

namespace Tessarine::UIFramework {

class UISettings;

// The root of the screen system: one canvas holding named panel and pop-up layers. Screens are
// opened and closed by class; the frame routes each class to its layer, keeps input off while
// any transition runs and closes the top pop-up on the back key.
class UIFrame : public engine::Component {
 public:
  // These lists are raised for the screens of all the frame's layers. Screens not loaded on demand
  // are created during Initialize, so a handler must be here before that call to hear of their
  // creation.
  UIScreenBase::ScreenHandlers OnScreenCreated;
  UIScreenBase::ScreenHandlers OnScreenOpening;
  UIScreenBase::ScreenHandlers OnScreenOpened;
  UIScreenBase::ScreenHandlers OnScreenClosing;
  UIScreenBase::ScreenHandlers OnScreenClosed;
  UIScreenBase::ScreenHandlers OnScreenDestroyed;

  void Initialize(engine::Camera* cam);
  bool IsInitialized() const { return _isInitialized; }
  engine::Canvas* MainCanvas() const { return _mainCanvas.Get(); }
  engine::Camera* UICamera() const;

  UIScreenBase* Open(std::type_index screenType, std::shared_ptr<IScreenProperties> properties = nullptr);
  template <class T>
  T* Open(std::shared_ptr<IScreenProperties> properties = nullptr) {
    return dynamic_cast<T*>(Open(typeid(T), std::move(properties)));
  }
  void Close(std::type_index screenType);
  template <class T>
  void Close() {
    Close(typeid(T));
  }
  template <class T>
  T* GetScreen() const {
    UILayer* layer = GetLayerByScreenType(typeid(T));
    return layer ? layer->GetScreen<T>() : nullptr;
  }
  template <class T>
  bool IsOpen() const {
    // True once the opening transition has ended, and false again as soon as closing begins.
    // IsVisible also covers both transitions.
    T* screen = GetScreen<T>();
    return screen && screen->State() == ScreenState::Opened;
  }
  template <class T>
  bool IsVisible() const {
    T* screen = GetScreen<T>();
    return screen && screen->State() != ScreenState::Closed;
  }

  UILayer* AddLayer(const std::string& newLayerName, LayerType newLayerType, const std::string& beforeThisLayerName);
  UILayer* GetLayerByName(const std::string& layerName) const;
  UILayer* GetLayerByScreenType(std::type_index screenType) const;
  template <class T>
  UILayer* GetLayerByScreenType() const {
    return GetLayerByScreenType(typeid(T));
  }
  std::vector<UILayer*> GetAllLayers() const;

  void AddScreenInfo(UILayer* layer, const ScreenInfo& screenInfo);
  void RemoveScreenInfo(std::type_index screenType);
  template <class T>
  void RemoveScreenInfo() {
    RemoveScreenInfo(typeid(T));
  }

  // Each block must be matched by one unblock; input returns when the count is back to 0.
  void RequestUIInteractionBlock();
  void RequestUIInteractionUnblock();
  bool IsInteractable() const;
  int BlockCount() const { return _screenBlockCount; }

 protected:
  void Update() override;

 private:
  friend class UISettings;

  UILayer* CreateLayer(LayerInfo info);
  void HandleBackKey();

  engine::Ref<engine::Canvas> _mainCanvas;
  engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
  std::shared_ptr<const UISettings> _uiSettings;
  // A vector because the order matters: the back key walks it from the end, and a name used twice
  // finds the layer created first. Sibling order may differ, since AddLayer can place a new layer
  // under an old one.
  std::vector<std::pair<std::string, engine::Ref<UILayer>>> _layersByName;  // in order of creation
  // Holds one layer per class; registering a class again in another layer redirects it there.
  std::map<std::type_index, engine::Ref<UILayer>> _layersByScreenType;
  int _screenBlockCount = 0;
  bool _isInitialized = false;
};

}  // namespace Tessarine::UIFramework
