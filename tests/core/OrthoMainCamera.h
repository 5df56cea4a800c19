#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"

// An orthographic main camera looking along +z on a 1080x1920 screen.
inline engine::Camera* MakeOrthoMainCamera(engine::Vector3 position, float orthographicSize) {
  engine::Screen::SetResolution(1080, 1920);
  engine::GameObject* go = engine::GameObject::Create("Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition(position);
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = orthographicSize;
  return camera;
}
