#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The saga map's play button: the next level's number, its hard or super-hard look, the
// onboarding layout and the double-rewards badge.
class PlayButton : public engine::Component {
 public:
  engine::Ref<engine::Text> PlayText;
  std::vector<engine::Ref<engine::GameObject>> Hard, SHard, newEdit;
  engine::Ref<engine::GameObject> bgNormal, oldEdit;
  float defaultXpos = 0;
  engine::Ref<engine::GameObject> X2Rewards;
  engine::Ref<engine::Text> X2RewardsText;

  void Update2xRewards();
  static constexpr const char* kBadgeStep = "Update2xRewards";
  void ResetPlayButton();

 protected:
  void Start() override;
};
