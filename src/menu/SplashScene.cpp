/*
 * Builds the first scene in one pass: the controller, then the services, the profile object, the
 * logo and finally the fader. The start-up manager is the link between them: it receives the
 * controller and two callbacks through which it reaches the notifications and the player profile.
 * Those two objects are created further down, so the callbacks look their instance up when they
 * run, not when they are set.
 */
#include "menu/SplashScene.h"

#include "data/DebugHack.h"
#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "core/FXTemplates.h"
#include "core/HiResScreenShots.h"
#include "core/Localization.h"
#include "data/PlaneModeController.h"
#include "data/TrackingManager.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/NakamaManager.h"
#include "data/TimeManager.h"
#include "data/TrustedTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/ui/Canvas.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "level/CreatRandomLevel.h"
#include "level/CustomLevelLoader.h"
#include "menu/BlackoutFader.h"
#include "menu/GameScenes.h"
#include "menu/MenuManager.h"
#include "menu/NotificationsManager.h"
#include "menu/SplashSceneMaster.h"
#include "meta/profile/PlayerInfo.h"

namespace {

template <class T>
T* Service(const char* name) {
  return engine::GameObject::Create(name)->AddComponent<T>();
}

// For the services that do not keep their object themselves.
template <class T>
T* KeptService(const char* name) {
  T* service = Service<T>(name);
  // The mark is put on the object, not on the component, so the service outlives the change to the
  // menu scene.
  engine::Objects::DontDestroyOnLoad(service->gameObject());
  return service;
}

void MakeSplashArt() {
  engine::GameObject* canvas = engine::GameObject::Create("SplashCanvas");
  // Sizes below are in units of this portrait reference: the logo's 600 of 1080 units is about 56
  // percent of the reference width.
  canvas->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
  engine::GameObject* logo = engine::GameObject::Create("Logo", canvas);
  engine::RectTransform* rect = engine::RectTransform::Of(logo);
  rect->SetSizeDelta({600, 600});
  logo->AddComponent<engine::Image>()->SetSprite("SplashLogo");
}

void MakeProfile() {
  auto* profile = Service<PlayerInfo>("PlayerInfo");
  // Index i ties both lists together: flags[i] is the sprite for kFlagCountries[i], so reordering
  // the countries moves the sprite names along with them.
  for (size_t i = 0; i < PlayerInfo::kFlagCountries.size(); ++i) {
    profile->flags[i] = std::string("Flag_") + PlayerInfo::kFlagCountries[i];
  }
  profile->myFlag = "Flag_Default";
}

}  // namespace

void SplashScene::Build() {
  // Objects wake in this order once the scene is built; the controller starts before the
  // start-up manager, so the first-run entries and the language are in place when it runs.
  auto* splash = engine::GameObject::Create("SplashSceneMaster")->AddComponent<SplashSceneMaster>();
  KeptService<Localization>("Localization");
  KeptService<TrustedTime>("TrustedTime");
  Service<NakamaManager>("NakamaManager");
  Service<DataManager>("DataManager");
  auto* startUp = Service<ABTestManager>("ABTestManager");
  startUp->_SC = splash;
  // Captures nothing and does nothing when no notifications manager exists at the time of the
  // call.
  startUp->StartNotifications = [] {
    if (NotificationsManager* notifications = NotificationsManager::Instance()) notifications->Initialize();
  };
  startUp->ReadPlayerProfile = [] {
    if (PlayerInfo* profile = PlayerInfo::Instance()) profile->GetPlayerData();
  };
  Service<TimeManager>("TimeManager");
  Service<EconomyManager>("EconomyManager");
  Service<TrackingManager>("TrackingManager");
  Service<ElevatixManager>("ElevatixManager");
  MenuManager::shopHooks.startService();
  FXTemplates::Build(*Service<FXManager>("FXManager"));
  Service<FMODAudioManager>("FMODAudioManager");
  auto* notifications = Service<NotificationsManager>("NotificationsManager");
  // Sits on the same object as its manager, so the two share one lifetime.
  notifications->GameNotificationsManager = notifications->gameObject()->AddComponent<GameNotificationsManager>();
  KeptService<PlaneModeController>("PlaneModeController");
  Service<CustomLevelLoader>("CustomLevelLoader");
  KeptService<CreatRandomLevel>("CreatRandomLevel");
  // The makers' screenshot keys would pause a player's game on the space bar.
  if (DebugHack::IsDeveloperMode()) Service<HiResScreenShots>("HiResScreenShots");
  MakeProfile();
  MakeSplashArt();
  // The controller needs this before it hands over: with no fader, ReplaceGameScene logs an error
  // and the app stays in the first scene.
  splash->fader = GameScenes::MakeFader(false);
}
