#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/present/ui/RectTransform.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// The skip-it variant of a rewarded-video button: shown instead of the video button when a
// ticket can stand in for the video; the video call plays its spent-ticket animation.
class SkipItButton : public engine::Component {
 public:
  static constexpr float kTicketFade = 0.3f;
  static constexpr float kIconTurn = 0.5f;
  static constexpr std::array<float, 2> kIconAngles = {0.0f, -6.5f};

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> ticketImage;
  std::array<engine::Ref<engine::RectTransform>, 2> adIcons;
  engine::Ref<engine::GameObject> oneLessMarker;

  // A ticket was spent: the ticket fades, the ad icons turn, the one-less marker shows and the
  // button is disabled.
  void SkipItNow();
  bool spent() const { return spent_; }

 private:
  bool spent_ = false;
};
