#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/LayerInfo.h"
#include "framework/ui/PopupBackgroundBlocker.h"
#include "framework/ui/UIScreenBase.h"

namespace Tessarine::UIFramework {

class UIFrame;

// One named layer of the frame: its screens, one per class, and, in a pop-up layer, the tinted
// blocker kept directly under the newest pop-up. Every opening and closing asks the frame to
// block input until its transition ends.
class UILayer : public engine::Component {
 public:
  using Notification = std::vector<std::function<void()>>;

  std::vector<UIScreenBase*> GetVisibleScreens() const;
  bool IsAnyScreenVisible() const;
  std::vector<UIScreenBase*> GetAllScreens() const;

 private:
  friend class UIFrame;

  void InitializeLayer(LayerInfo layerInfo);
  // False when refused (with the error written).
  bool AddScreenInfo(const ScreenInfo& screenInfo);
  void RemoveScreenInfo(std::type_index screenType);
  UIScreenBase* OpenScreen(std::type_index screenType, std::shared_ptr<IScreenProperties> properties);
  template <class T>
  T* OpenScreen(std::shared_ptr<IScreenProperties> properties) {
    return dynamic_cast<T*>(OpenScreen(typeid(T), std::move(properties)));
  }
  void CloseScreen(std::type_index screenType);
  template <class T>
  void CloseScreen() {
    CloseScreen(typeid(T));
  }
  UIScreenBase* GetScreen(std::type_index screenType) const;
  template <class T>
  T* GetScreen() const {
    return dynamic_cast<T*>(GetScreen(typeid(T)));
  }
  std::vector<std::type_index> GetAllScreenTypes() const { return _types; }
  const LayerInfo& GetLayerInfo() const { return _layerInfo; }
  const ScreenInfo* InfoOf(std::type_index screenType) const;
  bool IsPopup() const { return _layerInfo.LayerType == LayerType::Popup; }
  // The visible screen drawn on top, if any.
  UIScreenBase* TopVisibleScreen() const;

  UIScreenBase* CreateScreen(const ScreenInfo& info);
  void CreateBackgroundBlocker();
  void RefreshBackgroundBlocker();
  void OnBackgroundBlockerClick();
  void ApplyDestroyOnClose(std::type_index screenType);
  static void Raise(const Notification& notification);

  Notification RequestUIInteractionBlock;
  Notification RequestUIInteractionUnblock;
  UIScreenBase::ScreenHandlers onScreenCreated;
  UIScreenBase::ScreenHandlers onScreenOpening;
  UIScreenBase::ScreenHandlers onScreenOpened;
  UIScreenBase::ScreenHandlers onScreenClosing;
  UIScreenBase::ScreenHandlers onScreenClosed;
  UIScreenBase::ScreenHandlers onScreenDestroyed;

  std::map<std::type_index, engine::Ref<UIScreenBase>> _screensByType;
  std::map<std::type_index, ScreenInfo> _screenInfosByType;
  std::vector<std::type_index> _types;  // the classes in order of registration
  engine::Ref<PopupBackgroundBlocker> _backgroundBlocker;
  LayerInfo _layerInfo;
};

}  // namespace Tessarine::UIFramework
