#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class VideoPlayer;
}  // namespace engine

// One page of a tutorial pop-up: a looping clip with its explanation and the page dots. The
// page in the centre plays; one that leaves the centre is stopped on a freshly drawn frame.
class TutorialClipPanal : public engine::Component {
 public:
  static constexpr float kInitialiseTime = 0.25f;
  static constexpr float kCentred = 20;  // reference units from the anchor
  static constexpr double kResetStep = 0.2;

  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::VideoPlayer> clip;
  std::vector<engine::Ref<engine::GameObject>> countDots;
  engine::Ref<engine::RectTransform> anchorPoint;
  bool stopped = false;
  bool beingStopped = false;
  bool initialized = false;
  float initializeCounter = kInitialiseTime;

  void ResetVideoSlides();
  void Replay(engine::VideoPlayer* vid);
  // Horizontal distance of the player from the anchor, in reference units.
  float DistanceFromAnchor() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine ResetStep();
  engine::Coroutine reset_;
  int replayListener_ = 0;
};
