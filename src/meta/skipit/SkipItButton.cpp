/*
 * Switches the button to its spent state in one call; nothing here sets it back.
 */
#include "meta/skipit/SkipItButton.h"

#include "engine/core/GameObject.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/UiTweens.h"

void SkipItButton::SkipItNow() {
  spent_ = true;
  if (engine::Image* image = ticketImage.Get()) engine::UiTweens::Fade(*image, 0.0f, kTicketFade);
  // Icon i turns to angle i about z, so both arrays must keep the same order; an unset icon is
  // skipped.
  for (size_t i = 0; i < adIcons.size(); ++i) {
    if (engine::RectTransform* icon = adIcons[i].Get()) {
      engine::Tweens::RotateLocal(icon->transform(), {0, 0, kIconAngles[i]}, kIconTurn);
    }
  }
  if (oneLessMarker) oneLessMarker->SetActive(true);
  if (button) button->SetInteractable(false);
}
