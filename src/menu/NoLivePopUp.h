#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The no-lives pop-up: the count, what is left, the refill for coins and a life for a video.
class NoLivePopUp : public engine::Component {
 public:
  engine::Ref<engine::Text> LivesCountText, NoMoreLivesText, MaximumLivesText, AddButtonMaximumLivesText;
  engine::Ref<engine::GameObject> iconFull, iconNotFull, RVButton;

  // Refills through the lives widget with the refill button held by `holder`.
  void GetLives(engine::GameObject* holder);
  void DestroyFunction();

  // "{0}" in a translated text replaced by the number.
  static std::string Formatted(const std::string& key, int value);

 protected:
  void Start() override;
  void Update() override;
};
