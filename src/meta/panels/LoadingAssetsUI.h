#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

// The panel shown while a room's art is on its way: the percentage, and after 10 s an exit
// button (closing it does not stop the load; a room that arrives later is still made).
class LoadingAssetsUI : public SingletonMB<LoadingAssetsUI> {
 public:
  static constexpr float kExitAfter = 10.0f;
  static constexpr float kFadeIn = 0.5f;

  engine::Ref<engine::CanvasGroup> loadingPanel;
  engine::Ref<engine::Text> percetageText;
  engine::Ref<engine::GameObject> exitButton;
  float loadingTime = 0;

  void ShowLoadingAssetsPanel();
  void UpdatePercentage(int percent);
  void HideLoadingAssetsPanel();
  void OnClickExit() { HideLoadingAssetsPanel(); }
  void ShowExitButton();
  bool shown() const;

 protected:
  void Update() override;

 private:
  bool timing_ = false;
};
