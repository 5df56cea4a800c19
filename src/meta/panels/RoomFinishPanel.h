#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The finished room's celebration: four trumpets around the centre over a full-screen backdrop.
// Leaving, the trumpets blow out sideways, the centre shrinks, the backdrop fades and the panel
// goes.
class RoomFinishPanel : public engine::Component {
 public:
  static constexpr float kTrumpetTravel = 500;
  static constexpr float kTrumpetSeconds = 2.0f;
  static constexpr float kUpperTrumpetsDelay = 0.25f;
  static constexpr float kCentreSeconds = 0.5f, kCentreDelay = 0.3f;
  static constexpr float kBackdropSeconds = 0.7f, kBackdropDelay = 0.4f;
  static constexpr double kGoneAfter = 0.1;

  engine::Ref<engine::GameObject> trumpetLU, trumpetLD, trumpetRU, trumpetRD, centerParent;
  engine::Ref<engine::Image> backGround;

  void HideFinishScreen();
};
