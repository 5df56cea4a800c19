/*
 * Disables the mesh renderers found at start; ones added later are not touched.
 */
#include "core/HideAllMeshes.h"

#include "engine/core/GameObject.h"
#include "engine/present/anim/MeshRenderer.h"

void HideAllMeshes::Start() {
  for (engine::MeshRenderer* mesh : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    mesh->SetEnabled(false);
  }
}
