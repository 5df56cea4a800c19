/*
 * Sets the room camera's orthographic size once, in Awake: with the default fields an aspect of
 * 0.5 gives 11.
 */
#include "meta/panels/CameraSizeToScreenAspectView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Camera.h"

void CameraSizeToScreenAspectView::Awake() {
  if (!camera) camera = gameObject()->GetComponent<engine::Camera>();
  if (!camera) {
    engine::Log::Warning("[Rooms] no camera to size on " + gameObject()->name());
    return;
  }
  camera->orthographicSize = SizeFor(camera->aspect());
}
