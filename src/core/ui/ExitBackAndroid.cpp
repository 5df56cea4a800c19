/*
 * Deactivates the object rather than destroying it, so it can be shown again.
 */
#include "core/ui/ExitBackAndroid.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void ExitBackAndroid::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) gameObject()->SetActive(false);
}
