/*
 * Connects the scene builders, the level session and the menu. Register sets up the report and
 * record listeners and names three scenes with their builders. ServeLevelScene fills
 * GameMenuManager::menuHooks with lambdas that forward to the menu's classes, so level code can
 * reach ads, lives, settings and the shop through the hooks. It is added to the startup hooks by a
 * namespace constant, so that happens during static initialisation. MakeFader builds the black
 * overlay that two of those hooks also use.
 */
#include "menu/GameScenes.h"

#include <string>
#include <utility>

#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/StartupHooks.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "events/pass/QuestsUtils.h"
#include "level/GameMenuManager.h"
#include "level/LevelScene.h"
#include "level/LevelSessionReport.h"
#include "menu/AdsGameManager.h"
#include "menu/BlackoutFader.h"
#include "menu/DeeplinkProcessor.h"
#include "menu/LeaguesUtils.h"
#include "menu/LivesButton.h"
#include "menu/MenuManager.h"
#include "menu/NotificationsManager.h"
#include "menu/SettingsPanel.h"
#include "menu/MenuScene.h"
#include "menu/SplashScene.h"
#include "meta/rooms/RoomCatalogue.h"

namespace {

// High enough to put the overlay above canvases with a lower sorting order.
constexpr int kOverlaySortingOrder = 1000;
// Every run's level scene is served by the menu, as the program's is.
const int kServeLevelScene = engine::StartupHooks::Add(&GameScenes::ServeLevelScene);

// Anchors at the parent's opposite corners with a zero size delta give the object its parent's
// size, whatever the screen.
void Stretch(engine::GameObject* go) {
  engine::RectTransform* rect = engine::RectTransform::Of(go);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
}

}  // namespace

// The listeners come first, so they are in place before a scene can be built from here.
void GameScenes::Register() {
  QuestsUtils::ListenToReports();
  LevelSessionReport::Listen();
  RoomCatalogue::ListenToRecords();
  engine::Scenes::Register(kFirstScene, SplashScene::Build);
  engine::Scenes::Register(kMenuScene, MenuScene::Build);
  // Opened from the menu on the saga's next level; a chosen level comes with its load.
  engine::Scenes::Register(kLevelScene, [] { LevelScene::Build(); });
}

// Assigns the whole hook set at once, replacing hooks set earlier. Designated initialisers must
// follow the order in which the members are declared, so a new hook goes in at its declared place.
void GameScenes::ServeLevelScene() {
  GameMenuManager::menuHooks = {
      .showRewardedVideo =
          [](engine::Callback<bool> onComplete, const std::string& placement, SkipItButton* skipItButton) {
            return AdsGameManager::ShowRewardedVideo(std::move(onComplete), placement, skipItButton);
          },
      .showInterstitial = [](engine::Callback<> onComplete) { AdsGameManager::ShowInterstitial(std::move(onComplete)); },
      .setLives = [](int lives) { LivesButton::SetLives(lives); },
      .spendStoredLife = [] { LivesButton::SpendStoredLife(); },
      .buildSettings = [](const std::string& name, engine::GameObject* canvas) { return SettingsPanel::Build(name, canvas, true); },
      .askNotifications =
          [] {
            // The manager may not exist in the running scene; the request is then dropped. The
            // shop and coin text hooks treat a missing menu the same way.
            if (NotificationsManager* notices = NotificationsManager::Instance()) notices->AskAuthorization();
          },
      .goToScene =
          [](const std::string& scene, engine::Scenes::Builder build) {
            // False tells the caller that no scene change was started. The builder is moved only
            // after this check.
            GameMenuManager* menu = GameMenuManager::Instance();
            if (!menu || !menu->fader) return false;
            menu->fader->GoToScene(scene, std::move(build));
            return true;
          },
      .leaveFor = [](const std::string& scene) { MakeFader(false)->GoToScene(scene); },
      .finishScene =
          [] {
            // Links that arrive during a level wait for the menu.
            engine::GameObject* links = engine::GameObject::Create("DeeplinkProcessor");
            // The object stays inactive while the component is added, so IsGameScene is already
            // true when the object becomes active.
            links->SetActive(false);
            links->AddComponent<DeeplinkProcessor>()->IsGameScene = true;
            links->SetActive(true);
            MakeFader(false);
          },
      .goToShop =
          [] {
            if (MenuManager* menu = MenuManager::Instance()) menu->GoToShop();
          },
      .updateCoinText =
          [] {
            if (MenuManager* menu = MenuManager::Instance()) menu->UpdateCoinText();
          },
      .metaOnboarding =
          [] {
            // Without a menu the answer is false.
            const MenuManager* menu = MenuManager::Instance();
            return menu && menu->isMetaOnboarding;
          },
      .claimLeagueUpGift = [](int league) { return LeaguesUtils::ClaimLeagueUpGift(league); },
      .payOwedCoins = [] { return LeaguesUtils::PayOwedCoins(); },
  };
}

// Builds canvas, black cover and text as parent and child, with the fader on the cover. The caller
// gets a pointer to that component, with textLoading and isLoading already set.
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

