/*
 * Start resolves the camera and the canvas once; Update reuses them every frame and does nothing
 * while either is missing.
 */
#include "core/LookAtMainCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Camera.h"
#include "engine/present/ui/Canvas.h"

void LookAtMainCamera::Start() {
  MainCamera = engine::Camera::main();
  MainCanvas = GetComponent<engine::Canvas>();
  if (!MainCamera || !MainCanvas) {
    engine::Log::Warning("LookAtMainCamera on '" + gameObject()->name() + "' needs a main camera and a canvas");
    return;
  }
  MainCanvas->SetWorldCamera(MainCamera.Get());
}

void LookAtMainCamera::Update() {
  if (!MainCamera || !MainCanvas) return;
  engine::Vector3 away = transform().position() - MainCamera->transform().position();
  // A canvas practically at the camera's position gives no direction to look along, so it keeps
  // its last rotation.
  if (away.SqrMagnitude() < 1e-12f) return;
  MainCanvas->transform().SetRotation(engine::Quaternion::LookRotation(away));
}
