/*
 * Runs a looping sprite animation as a chain of single timers: each step shows a frame and
 * schedules the next, until a stop cancels the pending one.
 */
#include "events/panels/pass/LightsCompositionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Image.h"

namespace {
constexpr const char* kNextFrame = "LightsComposition.Next";
}

engine::Image* LightsCompositionController::Shown() {
  if (!Image) Image = gameObject()->GetComponent<engine::Image>();
  return Image.Get();
}

void LightsCompositionController::ShowFrame(int frame) {
  engine::Image* image = Shown();
  if (image && frame >= 0 && frame < static_cast<int>(LightsCompositions.size())) {
    image->SetSprite(LightsCompositions[static_cast<size_t>(frame)]);
  }
}

void LightsCompositionController::StartLightsComposition() {
  if (LightsCompositions.empty()) return;
  // With three frames and FrameIndex 0, the calls show 1, 2, 0.
  FrameIndex = (FrameIndex + 1) % static_cast<int>(LightsCompositions.size());
  ShowFrame(FrameIndex);
  // Without this, a second start while running would leave two chains going.
  engine::Scheduler::CancelNamed(this, kNextFrame);
  engine::Scheduler::After(kFrameTime, [this] { StartLightsComposition(); }, this, {.name = kNextFrame});
}

void LightsCompositionController::StopLightsComposition() {
  ShowFrame(0);
  engine::Scheduler::CancelNamed(this, kNextFrame);
}
