#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class PlayerAvatarController;
class SeededAvatarController;

// One contestant's bar of the episode race: how far along the course, the level reached while
// running, the medal and (podium) reward label once finished, the place among the rows.
class ContestantProgressSliderController : public engine::Component {
 public:
  static constexpr float kRunningRightOffset = -112;
  static constexpr float kFinishedRightOffset = -64;
  static constexpr int kRewarded = 3;

  bool IsPlayerSlider = false;
  int ContestantFinishTime = 0;
  int PriorityIndex = 0;
  std::string Name;
  float Value = 0;  // what the bar shows, 0..1
  engine::Ref<engine::GameObject> ContestantSlider, SliderFill, ProgressBubble, ProgressMedal, RewardLabel, RankMedal;
  engine::Ref<engine::Text> ProgressText, RankText, ContestantNameText;
  engine::Ref<engine::Image> RewardIcon;
  engine::Ref<PlayerAvatarController> PlayerAvatar;
  engine::Ref<SeededAvatarController> SeededAvatar;

  static ContestantProgressSliderController* Create(engine::GameObject* parent, float width, bool player, int priority);
  // Place q is the row's position among its siblings.
  void UpdateSlider(float Progress, int StartLevel, int LevelsCount, const std::string& name);
  void RefreshSliderValue(float Progress);
  int Place() const;
};
