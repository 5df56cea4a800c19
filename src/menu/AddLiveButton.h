#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class LivesButton;
class SkipItButton;

// A button that flies one life to the top bar's lives widget: for coins (through the widget's
// refill) or for a rewarded video.
class AddLiveButton : public engine::Component {
 public:
  static constexpr const char* kVideoPlacement = "GetExtraLives";

  engine::Ref<LivesButton> LivesButton_;  // looked up when the button starts
  engine::Ref<engine::GameObject> startPartT;

  // One flying life; on a full count a red message and nothing flies.
  void AddNewLive();
  // The life's landing.
  void AddLiveNow();
  void AddNewLiveVideo(SkipItButton* skipItButton);
  void AddNewLiveRV(bool success);

 protected:
  void Start() override;
};
