/*
 * Runs a screen through Closed, Opening, Opened and Closing, and back to Closed. Open and Close
 * set the in-between state, notify, and start a transition whose completion sets the final state,
 * notifies again and lastly calls the layer back. Concrete screens derive from it and override the
 * hooks; the layer drives it through the UIScreenBase interface.
 */
#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "framework/log/GameLog.h"
#include "framework/ui/TypeNames.h"
#include "framework/ui/UIScreenBase.h"

namespace Tessarine::UIFramework {

// A screen that takes properties of class TProps. UIScreen<> takes any properties.
// Opening: the notification first, then the hook, both with the new state already set. A call
// that stops (wrong properties, wrong state) changes nothing and never calls back.
template <class TProps = IScreenProperties>
class UIScreen : public UIScreenBase {
 protected:
  UIScreen() = default;
  // Goes through the base copy constructor, so a clone starts Closed and without subscribers.
  UIScreen(const UIScreen&) = default;

  // Runs once per clone, while it is still inactive and before it has been opened with properties.
  virtual void OnCreated() {}
  virtual void OnOpening() {}
  virtual void OnOpened() {}
  virtual void OnClosing() {}
  virtual void OnClosed() {}
  virtual void OnDestroyed() {}

  // For the screen's own close control: the layer closes it through its usual checks.
  void UI_Close() {
    if (CloseRequest) CloseRequest(ScreenType());
  }

  // Opening with null keeps the properties of the previous opening, so this is null only until
  // some are given.
  std::shared_ptr<TProps> Properties;

  void InitScreen() override { OnCreated(); }

  void Open(std::shared_ptr<IScreenProperties> props, std::function<void()> onTransitionCompleteCallback) override {
    if (props) {
      auto typed = std::dynamic_pointer_cast<TProps>(props);
      if (!typed) {
        // typeid on a reference gives the object's actual class, which the message needs.
        const IScreenProperties& given = *props;
        GameLog::LogError("UIFrame",
                          "Properties passed have wrong type! (" + TypeNames::FullName(typeid(given)) + " instead of " +
                              TypeNames::FullName(typeid(TProps)) + ")",
                          this);
        return;
      }
      Properties = std::move(typed);
    }
    if (_screenState != ScreenState::Closed) {
      GameLog::LogWarning("UIFrame", "Screen is already visible, can not open: " + TypeNames::FullName(ScreenType()),
                          this);
      return;
    }
    // Active before the handlers, the hook and the transition run, so they work on a live object.
    gameObject()->SetActive(true);
    _screenState = ScreenState::Opening;
    Raise(OnScreenOpening, this);
    OnOpening();
    // The transition may end frames later; if the screen is gone by then, the callback does
    // nothing.
    engine::Ref<UIScreen> self(this);
    RunTransition(animIn.Get(), true, [self, done = std::move(onTransitionCompleteCallback)] {
      UIScreen* screen = self.Get();
      if (!screen) return;
      screen->_screenState = ScreenState::Opened;
      Raise(screen->OnScreenOpened, screen);
      screen->OnOpened();
      // Last, so the layer's input block still holds while the handlers and OnOpened run.
      if (done) done();
    });
  }

  void Close(std::function<void()> onTransitionCompleteCallback) override {
    if (_screenState != ScreenState::Opened) {
      GameLog::LogWarning("UIFrame", "Screen is not visible, can not close: " + TypeNames::FullName(ScreenType()),
                          this);
      return;
    }
    _screenState = ScreenState::Closing;
    Raise(OnScreenClosing, this);
    OnClosing();
    engine::Ref<UIScreen> self(this);
    RunTransition(animOut.Get(), false, [self, done = std::move(onTransitionCompleteCallback)] {
      UIScreen* screen = self.Get();
      if (!screen) return;
      screen->gameObject()->SetActive(false);
      // Set before done is called: the layer then counts its visible screens, and this one must no
      // longer be among them.
      screen->_screenState = ScreenState::Closed;
      Raise(screen->OnScreenClosed, screen);
      screen->OnClosed();
      if (done) done();
    });
  }

  ScreenState GetState() const override { return _screenState; }

  void OnDestroy() override {
    Raise(OnScreenDestroyed, this);
    OnDestroyed();
  }

 private:
  // Without a transition, complete runs at once, so Open returns with the screen already Opened. A
  // transition has to call complete itself; until it does, the screen stays Opening or Closing and
  // refuses both Open and Close.
  void RunTransition(UITransition* transition, bool opening, std::function<void()> complete) {
    if (transition) {
      transition->Animate(transform(), std::move(complete));
      return;
    }
    gameObject()->SetActive(opening);
    complete();
  }
};

}  // namespace Tessarine::UIFramework
