/*
 * Gives a button its sound, haptic and scale feedback. Start hooks OnClick to the button's click
 * event, while pointer down and up go through ScaleTo, which keeps the running tween in scaling_
 * so that the newer one replaces it.
 */
#include "core/Clicking.h"

#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"

void Clicking::Start() {
  if (!Button) Button = GetComponent<engine::Button>();
  if (!Button) {
    engine::Log::Warning("Clicking on " + gameObject()->name() + ": no button to give feedback for");
    return;
  }
  // Copied so that the listener holds no pointer to this component; changing haveHaptic after
  // Start has no effect.
  bool haptic = haveHaptic;
  Button->onClick.AddListener([haptic] { OnClick(haptic); });
  HasListener = true;
}

void Clicking::OnClick(bool haptic) {
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayClick(0);
  if (haptic) UtilsVibrate::Vibrate(HapticTypes::LightImpact);
}

void Clicking::OnDestroy() {
  if (!HasListener || !Button) return;
  Button->onClick.RemoveAllListeners();
  HasListener = false;
}

void Clicking::OnPointerDown(const engine::PointerEventData&) {
  ScaleTo(useVectors ? ScaleLessV : engine::Vector3::One() * ScaleLess, kPressTime);
}

void Clicking::OnPointerUp(const engine::PointerEventData&) {
  ScaleTo(useVectors ? scaleV : engine::Vector3::One() * scale, kReleaseTime);
}

void Clicking::ScaleTo(engine::Vector3 to, float duration) {
  // The release takes over from a press still under way (a cloned handle is another object's).
  if (scaling_ && scaling_->target() == &transform()) scaling_->Kill();
  // OutBack runs slightly past the target before settling, which gives the release its spring.
  scaling_ = engine::Tweens::Scale(transform(), to, duration)->SetEase(engine::Ease::OutBack);
}
