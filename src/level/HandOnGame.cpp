/*
 * Shows where the finger is: Update reads mouse and touch input each frame and moves, shows or
 * hides the dot and hand, while Start turns the whole thing off unless the option is set.
 */
#include "level/HandOnGame.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/storage/Prefs.h"

void HandOnGame::Start() {
  if (!dot) dot = GetComponent<engine::Image>();
  isOn = engine::Prefs::GetInt(kOption, 0) == 1;
  if (isOn) return;
  SetFrameHooks(kUpdateHook, false);  // switched off, it never follows the finger
  FadeDot(0);
  if (hand) hand->SetActive(false);
}

void HandOnGame::FadeDot(float alpha) {
  if (!dot) return;
  // Update asks for a fade every frame, so the previous tween is dropped first; otherwise fades
  // would pile up on the same image.
  engine::Tweens::Kill(dot.Get());
  engine::Tweens::Fade(*dot, alpha, kFadeTime);
}

void HandOnGame::Update() {
  if (!isOn) return;
  if (isTouching) {
    FadeDot(kDotAlpha);
    if (hand) hand->SetActive(true);
    engine::Vector3 pointer = engine::Input::mousePosition();
    engine::Vector2 screen{pointer.x, pointer.y};
    if (engine::Input::touchCount() > 0) screen = engine::Input::GetTouch(0).position;
    engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
    if (engine::Canvas* canvas = rect->canvas()) rect->SetAnchoredPosition(canvas->ScreenToCanvasPoint(screen));
  } else {
    FadeDot(0);
    if (hand) hand->SetActive(false);
  }
  bool down = engine::Input::GetMouseButtonDown(0) ||
              (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
  bool up = engine::Input::GetMouseButtonUp(0) ||
            (engine::Input::touchCount() > 0 && (engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended ||
                                                 engine::Input::GetTouch(0).phase == engine::TouchPhase::Canceled));
  // Taken in after drawing, so the dot appears on the frame after the press. A press and release
  // within one frame leaves isTouching false, because up is applied last.
  if (down) isTouching = true;
  if (up) isTouching = false;
}
