#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/IScreenProperties.h"
#include "framework/ui/ScreenState.h"
#include "framework/ui/UITransition.h"

namespace Tessarine::UIFramework {

class UILayer;

// The screen as layers and the frame see it. A screen is known by its concrete class.
class UIScreenBase : public engine::Component {
 public:
  using ScreenHandler = std::function<void(UIScreenBase*)>;
  using ScreenHandlers = std::vector<ScreenHandler>;

  engine::Ref<UITransition> animIn;
  engine::Ref<UITransition> animOut;

  // Calls every handler with the screen, over a copy of the list.
  static void Raise(const ScreenHandlers& handlers, UIScreenBase* screen);

  // The screen's concrete class.
  std::type_index ScreenType() const { return std::type_index(typeid(*this)); }

 protected:
  friend class UILayer;
  UIScreenBase() = default;
  // A clone starts without the template's subscribers.
  UIScreenBase(const UIScreenBase& other)
      : engine::Component(other), animIn(other.animIn), animOut(other.animOut), _screenState(ScreenState::Closed) {}

  virtual void InitScreen() = 0;
  virtual void Open(std::shared_ptr<IScreenProperties> props, std::function<void()> onTransitionCompleteCallback) = 0;
  virtual void Close(std::function<void()> onTransitionCompleteCallback) = 0;
  virtual ScreenState GetState() const = 0;

  ScreenHandlers OnScreenOpening;
  ScreenHandlers OnScreenOpened;
  ScreenHandlers OnScreenClosing;
  ScreenHandlers OnScreenClosed;
  ScreenHandlers OnScreenDestroyed;
  std::function<void(std::type_index)> CloseRequest;

  ScreenState _screenState = ScreenState::Closed;

 public:
  // Read by the frame and layers (within the library).
  ScreenState State() const { return GetState(); }
};

}  // namespace Tessarine::UIFramework
