/*
 * Prepares the engine, an empty journal, a 1080 by 1920 screen and a fresh settings object for
 * each frame test. A test fills settings->layers with the help of Layer and Info, then calls
 * Build, or builds and initializes by hand when it must attach listeners first.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "framework/ui/UIFrame.h"
#include "framework/ui/UISettings.h"
#include "support/EngineTest.h"
#include "FixtureScreens.h"

namespace fixture {

using namespace Tessarine::UIFramework;

// A frame on the virtual clock with a panel layer "Panels" and a pop-up layer "Popups".
class FrameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
    engine::Screen::SetResolution(1080, 1920);
    settings = std::make_shared<UISettings>();
  }

  static ScreenInfo Info(engine::GameObject* templ, bool onDemand = false, bool destroyOnClose = false,
                         bool escape = false, bool bgClick = false) {
    return ScreenInfo{.Template = templ, .LoadOnDemand = onDemand, .DestroyOnClose = destroyOnClose,
                      .CloseWithEscape = escape, .CloseWithBgClick = bgClick};
  }
  static LayerInfo Layer(std::string name, LayerType type, std::vector<ScreenInfo> screens = {}) {
    LayerInfo info;
    info.Name = std::move(name);
    info.LayerType = type;
    info.Screens = std::move(screens);
    return info;
  }

  UIFrame* Build() {
    frame = settings->BuildUIFrame();
    // Eager screens are created here, so a listener for their creation has to be attached between
    // BuildUIFrame and this call.
    frame->Initialize(nullptr);
    return frame;
  }

  // The last message with level at or above Warning, or "".
  static std::string LastProblem() {
    // Walks back from the newest entry, so an old problem still shows up here until the log is
    // cleared.
    const auto& entries = engine::Log::Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (it->level >= engine::LogLevel::Warning) return it->message;
    }
    return "";
  }

  std::shared_ptr<UISettings> settings;
  UIFrame* frame = nullptr;
};

}  // namespace fixture
