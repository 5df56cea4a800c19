#include "menu/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "menu/GameScenes.h"
#include "menu/MenuManager.h"

namespace {

constexpr engine::Color kPlayButtonColor{0.16f, 0.52f, 0.24f, 1};

}  // namespace

void MenuScene::Build() {
  auto* menu = engine::GameObject::Create("MenuManager")->AddComponent<MenuManager>();
  engine::GameObject* canvas = engine::GameObject::Create("MenuCanvas");
  canvas->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
  engine::GameObject* play = engine::GameObject::Create("PlayButton", canvas);
  engine::RectTransform* rect = engine::RectTransform::Of(play);
  rect->SetSizeDelta({500, 180});
  rect->SetAnchoredPosition({0, -300});
  auto* face = play->AddComponent<engine::Image>();
  face->SetSprite("PlayButton");
  face->SetColor(kPlayButtonColor);  // the white label needs a dark face to be read
  menu->playButton = play->AddComponent<engine::Button>();
  engine::GameObject* label = engine::GameObject::Create("Label", play);
  engine::RectTransform::Of(label)->SetSizeDelta({500, 180});
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("Play");
  text->SetFontSize(90);
  GameScenes::MakeFader(false);
}
