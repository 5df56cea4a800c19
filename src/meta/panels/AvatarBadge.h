#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/present/ui/Text.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The widgets every badge is drawn with, the player's own and the generated contestants': a
// frame, the avatar over it, the golden frame in its place while the monthly pass shows, and the
// level label at the lower right.
struct AvatarBadge {
  static constexpr const char* kGoldenFrameSprite = "GoldenYellowRing";
  static constexpr engine::Color kGoldenTextColor{1.0f, 0.86f, 0.35f, 1};

  // The golden name style of the monthly pass: bold, the golden material, a gold gradient.
  static engine::Text::Style GoldenTextStyle();
  // Gives a name label the golden look.
  static void MakeGolden(engine::Text& label);

  engine::Ref<engine::Image> Avatar, Frame;
  engine::Ref<engine::GameObject> GoldenFrame, XPLabel;
  engine::Ref<engine::Text> XPLevelText;

  // Under root, for a badge of that size.
  static AvatarBadge Build(engine::GameObject* root, float size);
  // Draws the look: the golden frame in place of the frame (whose sprite then stays as it was);
  // the level label only with leagues on (else it keeps the visibility it has).
  void Show(const std::string& avatar, const std::string& frame, bool golden, int level) const;
};
