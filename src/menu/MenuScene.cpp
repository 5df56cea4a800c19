#include "menu/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "menu/GameScenes.h"
#include "menu/MenuManager.h"

void MenuScene::Build() {
  auto* menu = engine::GameObject::Create("MenuManager")->AddComponent<MenuManager>();
  engine::GameObject* canvas = engine::GameObject::Create("MenuCanvas");
  canvas->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
  engine::GameObject* play = engine::GameObject::Create("PlayButton", canvas);
  engine::RectTransform* rect = engine::RectTransform::Of(play);
  rect->SetSizeDelta({500, 180});
  rect->SetAnchoredPosition({0, -300});
  play->AddComponent<engine::Image>()->SetSprite("PlayButton");
  menu->playButton = play->AddComponent<engine::Button>();
  engine::GameObject* label = engine::GameObject::Create("Label", play);
  engine::RectTransform::Of(label)->SetSizeDelta({500, 180});
  label->AddComponent<engine::Text>()->SetText("Play");
  GameScenes::MakeFader(false);
}
