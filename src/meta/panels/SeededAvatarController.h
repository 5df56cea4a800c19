#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "meta/panels/AvatarBadge.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A generated contestant's badge (avatar, frame, golden frame while the monthly pass runs, a
// level near the player's), drawn from its name alone (AvatarCustomizationUtils).
class SeededAvatarController : public engine::Component {
 public:
  AvatarBadge Badge;  // avatar, frame, golden frame, level label
  engine::Ref<engine::Text> AttachedPlayerNameText;
  bool BypassTextMaterialUpdate = false;
  int SEEDED_COLLECTORS_PASS_RANGE = 2;

  // A badge of that size under parent: frame, avatar, golden frame and level label.
  static SeededAvatarController* Create(engine::GameObject* parent, float size, float x);
  void UpdateAvatar(const std::string& name);
};
