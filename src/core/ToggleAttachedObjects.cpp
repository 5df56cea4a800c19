/*
 * Mirrors the component's own enable, disable and destroy callbacks onto a list of other objects,
 * passing over references that test empty.
 */
#include "core/ToggleAttachedObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

void ToggleAttachedObjects::OnEnable() { ShowAll(true); }

void ToggleAttachedObjects::OnDisable() { ShowAll(false); }

void ToggleAttachedObjects::OnDestroy() {
  for (const auto& attached : AttachedObjects) {
    if (attached) engine::Objects::Destroy(attached.Get());
  }
}

void ToggleAttachedObjects::ShowAll(bool show) {
  for (const auto& attached : AttachedObjects) {
    if (attached) attached->SetActive(show);
  }
}
