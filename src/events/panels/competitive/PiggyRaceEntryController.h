#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class PlayerAvatarController;
class SeededAvatarController;

// One row of the piggy race's leaderboard (or the sticky copy of the player's row): position,
// medal, badge, name, stars and the coins that position wins; its reward control opens the share
// bubble, and a "+N" label shows the stars gained since the last look.
class PiggyRaceEntryController : public engine::Component {
 public:
  static constexpr int kMedals = 3;
  static constexpr float kRowHeight = 68;
  static constexpr double kFloatingLabelSeconds = 1.0;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::GameObject> RewardButton, MedalIcon, FloatingLabel;
  engine::Ref<engine::Image> EntryImage;
  engine::Ref<engine::Text> RankText, NameText, ProgressText, RewardText, FloatingLabelText;
  engine::Ref<SeededAvatarController> SeededAvatar;
  engine::Ref<PlayerAvatarController> PlayerAvatar;
  bool IsFooterEntry = false;

  static PiggyRaceEntryController* Create(engine::GameObject* parent, float width, float y, bool footer);
  void UpdateEntry(int position, const std::string& name, int stars, int reward);
  void AnimateEntry(float delay);
  void ShowFloatingLabel(int value);
  void ShowBubbleParent();
};
