#include "framework/ui/UIScreenBase.h"

namespace Tessarine::UIFramework {

// Over a copy: a handler may subscribe or unsubscribe others while the list runs.
void UIScreenBase::Raise(const ScreenHandlers& handlers, UIScreenBase* screen) {
  ScreenHandlers running = handlers;
  for (const ScreenHandler& h : running) {
    if (h) h(screen);
  }
}

}  // namespace Tessarine::UIFramework
