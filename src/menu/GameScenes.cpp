#include "menu/GameScenes.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "events/pass/QuestsUtils.h"
#include "level/LevelScene.h"
#include "level/LevelSessionReport.h"
#include "menu/BlackoutFader.h"
#include "menu/MenuScene.h"
#include "menu/SplashScene.h"
#include "meta/rooms/RoomCatalogue.h"

namespace {

constexpr int kOverlaySortingOrder = 1000;

void Stretch(engine::GameObject* go) {
  engine::RectTransform* rect = engine::RectTransform::Of(go);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
}

}  // namespace

void GameScenes::Register() {
  QuestsUtils::ListenToReports();
  LevelSessionReport::Listen();
  RoomCatalogue::ListenToRecords();
  engine::Scenes::Register(kFirstScene, SplashScene::Build);
  engine::Scenes::Register(kMenuScene, MenuScene::Build);
  // Opened from the menu on the saga's next level; a chosen level comes with its load.
  engine::Scenes::Register(kLevelScene, [] { LevelScene::Build(); });
}

BlackoutFader* GameScenes::MakeFader(bool isLoading) {
  engine::GameObject* overlay = engine::GameObject::Create("BlackoutCanvas");
  overlay->AddComponent<engine::Canvas>()->SetSortingOrder(kOverlaySortingOrder);
  engine::GameObject* cover = engine::GameObject::Create("Blackout", overlay);
  Stretch(cover);
  cover->AddComponent<engine::Image>()->SetColor(engine::Color::Black());
  engine::GameObject* text = engine::GameObject::Create("LoadingText", cover);
  Stretch(text);
  text->AddComponent<engine::Text>()->SetText("Loading...");
  auto* fader = cover->AddComponent<BlackoutFader>();
  fader->textLoading = text;
  fader->isLoading = isLoading;
  return fader;
}

