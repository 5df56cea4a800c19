/*
 * Takes a scene change through a fixed chain: GoToScene settles the name and covers the screen, a
 * timer starts the LoadScene coroutine, and Uncover fades the image and destroys the overlay once
 * the load is done. The timers, the coroutine and the fade all hang on this component, so the
 * overlay has to survive the change of scene. ResolveScene also leaves its choice in the
 * preferences, where "DrawLevels" is 1 for a mini-game and 0 otherwise.
 */
#include "menu/BlackoutFader.h"

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/storage/Prefs.h"
#include "level/CustomLevelLoader.h"
#include "level/GameMenuManager.h"
#include "menu/MenuManager.h"

namespace {
constexpr engine::LogTag kLogTag{"Fader"};
}  // namespace

using engine::Prefs;

namespace {

// The saga level about to be played (the one after the last cleared).
int NextSagaLevel() {
  const Game::Scripts::Data::GameData* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return (game ? game->Level : 0) + 1;
}

// The start level counts even when it is no multiple of the spacing: with start 12 and spacing 10,
// levels 10, 12, 20 and 30 qualify.
bool IsMiniGameLevel(int level) {
  const ::GlobalConfig& config = ABTestManager::GlobalConfig;
  if (level == config.MiniGameStart) return true;
  // Keeps a spacing of 0 away from the remainder below, which would divide by zero.
  if (config.MiniGameSpacing <= 0) {
    engine::Log::Warning(kLogTag, "MiniGameSpacing " + std::to_string(config.MiniGameSpacing) +
                         " is not positive; only MiniGameStart is a mini-game level");
    return false;
  }
  return level % config.MiniGameSpacing == 0;
}

bool CustomLevelInUse() {
  CustomLevelLoader* loader = CustomLevelLoader::Instance();
  return loader && loader->useCustomLevel;
}

}  // namespace

void BlackoutFader::Awake() {
  image = GetComponent<engine::Image>();
  // A fader that starts as a loading screen keeps its cover; any other stays hidden until Cover.
  if (!isLoading) {
    if (image) image->SetEnabled(false);
    if (textLoading) textLoading->SetActive(false);
  }
  engine::Objects::DontDestroyOnLoad(Overlay());
}

void BlackoutFader::Start() {
  if (MenuManager* menu = MenuManager::Instance()) menu->fader = this;
  if (GameMenuManager* menu = GameMenuManager::Instance()) menu->fader = this;
}

// The parent is taken when there is one, so that the canvas is kept and destroyed together with
// the image.
engine::GameObject* BlackoutFader::Overlay() const {
  engine::Transform* parent = transform().parent();
  return parent ? parent->gameObject() : gameObject();
}

std::string BlackoutFader::ResolveScene(std::string name) {
  // Cleared first, so that a mini-game chosen by an earlier request does not mark this one.
  Prefs::SetInt(kDrawLevels, 0);
  const std::string requested = name;
  if (ABTestManager::GlobalConfig.MiniGame && !CustomLevelInUse() && name == kGameScene &&
      IsMiniGameLevel(NextSagaLevel())) {
    name = kDrawGameScene;
    Prefs::SetInt(kDrawLevels, 1);
  }
  // Runs after the level rule and overrides it, but only for the two level scenes: 1 opens
  // "DrawGame", 3 opens "MiniGame3", and 0 leaves the choice as it is.
  int forced = Prefs::GetInt(kForcedMiniGame, 0);
  if (forced > 0 && (name == kGameScene || name == kDrawGameScene)) {
    name = forced == 1 ? std::string(kDrawGameScene) : "MiniGame" + std::to_string(forced);
    Prefs::SetInt(kDrawLevels, 1);
  }
  // A mini-game scene this build does not have would leave the screen black for ever.
  if (name != requested && !engine::Scenes::IsRegistered(name)) {
    engine::Log::Warning(kLogTag, "scene '" + name + "' is not in this build; opening '" + requested + "' instead");
    name = requested;
    Prefs::SetInt(kDrawLevels, 0);
  }
  return name;
}

void BlackoutFader::GoToScene(std::string name, engine::Scenes::Builder build) {
  std::string resolved = ResolveScene(name);
  if (resolved != name) build = {};
  Cover();
  // Counted in real time, so that a scene left with its time scale at 0 can still be switched.
  engine::Scheduler::After(
      kLoadDelay,
      [this, resolved, build = std::move(build)] { StartCoroutine(LoadScene(resolved, build), "LoadScene"); }, this,
      {.name = "BlackoutLoad", .unscaled = true});
}

void BlackoutFader::Cover() {
  if (textLoading) textLoading->SetActive(true);
  if (!image) return;
  // A fade still running on the image would work against the colour set below.
  engine::Tweens::Kill(image.Get());
  image->SetEnabled(true);
  // Black at once: the fade to opaque lasts no time.
  image->SetColor(engine::Color::Black());
}

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine BlackoutFader::LoadScene(std::string name, engine::Scenes::Builder build) {
  if (!engine::Scenes::IsRegistered(name)) {
    engine::Log::Error(kLogTag, "there is no scene '" + name + "'; staying in '" + engine::Scenes::ActiveName() + "'");
    Uncover();
    co_return;
  }
  std::shared_ptr<const engine::Scenes::LoadOperation> load = engine::Scenes::LoadWith(name, std::move(build));
  // The wait holds a plain pointer: the compiler mishandles awaited temporaries whose captures
  // have destructors.
  const engine::Scenes::LoadOperation* operation = load.get();
  // The shared pointer stays in the coroutine's frame during the wait and keeps this plain pointer
  // valid.
  co_await engine::WaitUntil{[operation] { return operation->isDone; }};
  engine::Log::Info(kLogTag, "scene '" + name + "' is open");
  Uncover();
}

void BlackoutFader::Uncover() {
  engine::Ref<engine::GameObject> overlay = Overlay();
  auto removeOverlay = [overlay] {
    if (overlay) engine::Objects::Destroy(overlay.Get());
  };
  // Without an image there is no fade to end, so a timer of the same length, 0.1 + 0.05 = 0.15 s
  // by default, removes the overlay.
  if (!image) {
    engine::Scheduler::After(kUncoverDelay + timeFade, removeOverlay, this, {.name = "BlackoutRemove", .unscaled = true});
    return;
  }
  engine::Tweens::Fade(*image, 0.f, timeFade)
      ->SetDelay(kUncoverDelay)
      ->SetUpdate(true)
      ->SetLink(this)
      ->OnComplete(removeOverlay);
}
