#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One stage of the onboarding saga strip: the level number, its fill bar, gift icons of a tenth
// level, difficulty marks, the next / current / passed marks, the first-try badge and the
// episode race's flags.
class SagaStage : public engine::Component {
 public:
  int StageNumber = 0;
  float loading = 0;  // the fill bar's value
  engine::Ref<engine::Text> label;
  engine::Ref<engine::GameObject> loadingBar, gift, giftOpen, hard, superHard, confi, next, current, passed, firstTry;
  std::vector<engine::Ref<engine::GameObject>> EpisodeRaceStartFlags;
  engine::Ref<engine::GameObject> EpisodeRaceEndFlag;

  // A stage under parent at the given local height (size in the strip's units).
  static SagaStage* Create(engine::GameObject* parent, float width, float height);
  void SetLoading(float value);
  // Does nothing: the strip's stages are not buttons.
  void GoToGameScene() {}
};
