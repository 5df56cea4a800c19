/*
 * Shows, times and hides the loading panel. Showing it starts a fade and a timer; Update offers
 * the exit button once the timer reaches kExitAfter and then stops counting, and hiding ends both.
 */
#include "meta/panels/LoadingAssetsUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/CanvasGroup.h"
#include "engine/present/ui/Text.h"

void LoadingAssetsUI::ShowLoadingAssetsPanel() {
  if (exitButton) exitButton->SetActive(false);
  if (percetageText) percetageText->SetText("0%");
  if (!loadingPanel) return;
  engine::Tweens::Kill(loadingPanel.Get());
  loadingPanel->gameObject()->SetActive(true);
  engine::Ref<engine::CanvasGroup> panel = loadingPanel;
  // The fade starts from the current alpha, so showing the panel again halfway through a fade
  // doesn't make it blink.
  engine::Tweens::Float(loadingPanel->alpha(), 1, kFadeIn, [panel](float alpha) {
    if (panel) panel->SetAlpha(alpha);
  })->SetTarget(loadingPanel.Get());
  loadingTime = 0;
  timing_ = true;
}

void LoadingAssetsUI::UpdatePercentage(int percent) {
  if (percetageText) percetageText->SetText(std::to_string(percent) + "%");
}

void LoadingAssetsUI::HideLoadingAssetsPanel() {
  timing_ = false;
  if (!loadingPanel) return;
  // A fade still running would raise the alpha again after it is set to 0.
  engine::Tweens::Kill(loadingPanel.Get());
  loadingPanel->SetAlpha(0);
  loadingPanel->gameObject()->SetActive(false);
}

void LoadingAssetsUI::ShowExitButton() {
  if (exitButton) exitButton->SetActive(true);
}

bool LoadingAssetsUI::shown() const { return loadingPanel && loadingPanel->gameObject()->activeSelf(); }

void LoadingAssetsUI::Update() {
  if (!timing_) return;
  loadingTime += engine::Time::deltaTime();
  if (loadingTime >= kExitAfter) {
    ShowExitButton();
    timing_ = false;
  }
}
