#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "support/EngineTest.h"

// A 1080x1920 screen with one canvas of the same reference size (one canvas unit = one pixel,
// the canvas centre at (540, 960)).
class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    canvasObject = engine::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
  }

  // A centred box at pos (canvas units from the parent's centre) of the given size.
  static engine::RectTransform* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                    engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    engine::RectTransform* rt = engine::RectTransform::Of(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }

  static engine::Image* ImageBox(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                 engine::Vector2 size) {
    return Box(name, parent, pos, size)->gameObject()->AddComponent<engine::Image>();
  }

  // A button with an image, counting its clicks.
  engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, int* clicks,
                             engine::Vector2 pos = {}, engine::Vector2 size = {200, 100}) {
    engine::Image* image = ImageBox(name, parent, pos, size);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }

  // The screen point of a canvas point.
  engine::Vector2 ScreenPoint(engine::Vector2 canvasPoint) const { return canvas->CanvasToScreenPoint(canvasPoint); }

  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};
