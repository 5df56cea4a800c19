#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/panels/AvatarBadge.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The player's own badge: the equipped avatar and frame (the golden one while the monthly pass
// runs), the name and the experience level, drawn from the player record. Every row or panel
// that shows the player uses one; the profile manager redraws them all after a change.
class PlayerAvatarController : public engine::Component {
 public:
  AvatarBadge Badge;  // avatar, frame, golden frame, level label
  engine::Ref<engine::Text> AttachedPlayerNameText;
  bool BypassTextMaterialUpdate = false;
  // The label's own look, taken at its first update, given back when the pass feature is off.
  engine::Color NameTextColor{1, 1, 1, 1};
  engine::Text::Style NameTextStyle;
  bool DefaultsSampled = false;

  static PlayerAvatarController* Create(engine::GameObject* parent, float size, float x, float y = 0);
  void UpdateAvatar();

 protected:
  void OnEnable() override;
};
