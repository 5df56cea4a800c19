/*
 * Plays the clip while its page is near the anchor and parks it once the page moves away. After a
 * short warm-up, in which the clip plays wherever the page is, Update decides by distance on each
 * frame. The stopped and beingStopped flags keep it from starting ResetStep again while the page
 * stays away.
 */
#include "menu/TutorialClipPanal.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/present/device/VideoPlayer.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/RectTransform.h"

void TutorialClipPanal::Start() {
  if (!clip) return;
  clip->Play();
  initializeCounter = kInitialiseTime;
  initialized = false;
  engine::Ref<TutorialClipPanal> self = this;
  // Tests the captured Ref first, so a clip end reported after the page is gone does nothing.
  replayListener_ = clip->loopPointReached.AddListener([self](engine::VideoPlayer* vid) {
    if (self) self->Replay(vid);
  });
}

void TutorialClipPanal::Replay(engine::VideoPlayer* vid) {
  if (!vid) {
    engine::Log::Warning("TutorialClipPanal: replay without a video player");
    return;
  }
  vid->Stop();
  vid->Play();
}

void TutorialClipPanal::ResetVideoSlides() {
  // A routine left running would later set stopped again over the flags cleared here.
  if (engine::Scheduler::IsRunning(reset_)) engine::Scheduler::Stop(reset_);
  stopped = false;
  beingStopped = false;
  initialized = false;
  initializeCounter = kInitialiseTime;
}

float TutorialClipPanal::DistanceFromAnchor() const {
  // Without an anchor the distance is 0, which counts as centred, so the clip keeps playing.
  if (!anchorPoint || !clip) return 0;
  const auto* player = engine::RectTransform::Of(clip->gameObject());
  const engine::Rect a = anchorPoint->ScreenRect();
  const engine::Rect p = player->ScreenRect();
  const engine::Canvas* canvas = player->canvas();
  // Screen rectangles are in pixels: 60 pixels at a scale of 2 are 30 units, beyond kCentred.
  const float pixelsPerUnit = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  return std::fabs((p.x + p.width / 2) - (a.x + a.width / 2)) / pixelsPerUnit;
}

void TutorialClipPanal::Update() {
  if (!clip) return;
  if (!initialized) {
    initializeCounter -= engine::Time::deltaTime();
    if (!clip->isPlaying()) clip->Play();
    if (initializeCounter < 0) {
      initialized = true;
      initializeCounter = kInitialiseTime;
    }
    return;
  }
  if (DistanceFromAnchor() < kCentred) {
    if (!clip->isPlaying()) {
      if (engine::Scheduler::IsRunning(reset_)) engine::Scheduler::Stop(reset_);
      stopped = false;
      beingStopped = false;
      clip->Play();
    }
    return;
  }
  if (beingStopped || stopped) return;
  reset_ = StartCoroutine(ResetStep());
}

// Off centre: the clip runs a moment so the still shows a fresh frame, then stands.
engine::Routine TutorialClipPanal::ResetStep() {
  // Raised before the waits, so Update does not start a second routine during them.
  beingStopped = true;
  clip->Stop();
  co_await engine::WaitForSeconds{kResetStep};
  if (clip) clip->Play();
  co_await engine::WaitForSeconds{kResetStep};
  if (clip) clip->Stop();
  stopped = true;
  beingStopped = false;
}
