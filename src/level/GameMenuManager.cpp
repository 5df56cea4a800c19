/*
 * Opens and closes the overlays of a level scene, shows its floating labels and leaves for the
 * next scene. Overlays are built on demand under menuCanvas and held in Ref fields, and a set
 * field is what marks an overlay as open. Ads, stored lives, the shop's content and scene loading
 * are reached through the static hook structs, whose defaults do nothing or report failure. A lost
 * level goes through ShowLevelFail to the pre-game popup or the failure view. A replay goes
 * through GoToGameScene, which settles the lives before ReplaceScene runs.
 */
#include "level/GameMenuManager.h"

#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "data/TrackingManager.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "events/pass/CollectorsPassUtils.h"
#include "level/EGP.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "level/LevelPanel.h"
#include "level/LevelPass.h"
#include "level/LevelScene.h"
#include "level/PreGamePopup.h"

namespace {
constexpr engine::LogTag kLogTag{"Level"};
}  // namespace

using engine::Prefs;

namespace {

// The saved Level is one less than the level being played: a saved 4 gives 5, and with no game
// data the result is 1.
int CurrentLevel() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return (game ? game->Level : 0) + 1;
}

bool InfiniteLives() {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->GetInfinitLives();
}

// Nulls the reference right after asking for destruction, so guards such as the one in ShowShop
// see the overlay as closed at once.
void DestroyHeld(engine::Ref<engine::GameObject>& held) {
  if (held) engine::Objects::Destroy(held.Get());
  held = nullptr;
}

}  // namespace

// ---------------------------------------------------------------- scene start

void GameMenuManager::Awake() {
  // Read from Prefs once, so the key must be written before this scene starts. It later blocks the
  // shop and the pre-game popup, and lets Update work without a GameStateManager.
  IsLevelDraw = Prefs::GetInt(LevelScene::kDrawLevels, 0) == 1;
  if (TimeManager* clock = TimeManager::Instance()) clock->SaveCurrentTime();
  egpsRvUsed = 0;
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->Add_nb_games();
  shopHooks.loading(shopLoading.Get());
}

void GameMenuManager::Start() {
  if (ElevatixManager* elevatix = ElevatixManager::Instance()) elevatix->TrackLevelStart(CurrentLevel());
  // Clears the mark that ShowLevelFail sets, so a 1 lasts only from a loss until the next start of
  // this component.
  Prefs::SetInt(kLoseScene, 0);
  if (InfiniteLives()) Prefs::SetInt(GameStateManager::kLives, CollectorsPassUtils::GetMaximumLives());
}

void GameMenuManager::Update() {
  const GameStateManager* state = GameStateManager::Instance();
  // A mini-game plays until its end-of-game pop-up or its won screen opens.
  const bool playing = state ? state->CurGameState == GameState::InGame : IsLevelDraw && !ActiveEGP && !Leaderboard;
  // With the settings already open a further Escape changes nothing, because ShowSettings returns
  // early.
  if (playing && engine::Input::GetKeyDown(engine::KeyCode::Escape)) ShowSettings();
}

bool GameMenuManager::ShowRewardedVideo(engine::Callback<bool> onComplete, const std::string& placement,
                                        SkipItButton* skipItButton) {
  return menuHooks.showRewardedVideo(std::move(onComplete), placement, skipItButton);
}

void GameMenuManager::ShowInterstitial(engine::Callback<> onComplete) { menuHooks.showInterstitial(std::move(onComplete)); }

// ---------------------------------------------------------------- overlays

void GameMenuManager::ShowSettings() {
  if (ActiveSettings) return;
  engine::GameObject* panel = menuHooks.buildSettings(kSettings, menuCanvas.Get());
  if (!panel) {
    engine::Log::Error(kLogTag, "no settings panel to open in the level scene");
    return;
  }
  panel->SetActive(true);
  ActiveSettings = panel;
  isOpenUI = true;
}

void GameMenuManager::HidSettings() {
  isOpenUI = false;
  DestroyHeld(ActiveSettings);
}

void GameMenuManager::ShowShop(bool value) {
  if (!Nimbrel::IsIAPEnabled() || IsLevelDraw) return;
  // Stored before the check for an open shop, so a second call still updates the flag without
  // building another panel.
  shop_OnExtra = value;
  if (ActiveShop) return;
  // The shop screen over the whole level, on the menu's own backdrop.
  engine::GameObject* panel = PanelWidgets::Fill(kShop, menuCanvas.Get(), PanelStyle::palette.background);
  engine::GameObject* area = engine::GameObject::Create("ShopArea", panel);
  engine::RectTransform* rect = engine::RectTransform::Of(area);
  rect->SetAnchors({0, 0}, {1, 1});
  // The area is stretched over the panel; these offsets keep 200 units free at the bottom, where
  // the Close button sits, and 120 at the top.
  rect->SetOffsetMin({0, 200});
  rect->SetOffsetMax({0, -120});
  shopHooks.build(area);
  PanelWidgets::Button(kCloseShopButton, panel, "Close", {0, -860}, PanelStyle::spacing.button, PanelStyle::palette.red,
                      [this] { HideShop(); }, PanelStyle::spacing.labelFont);
  ActiveShop = panel;
  isOpenUI = true;
  shopHooks.opened();
}

void GameMenuManager::HideShop() {
  // Keeps closed() paired with opened(), and leaves isOpenUI alone when no shop was open, since
  // another overlay may have set it.
  if (!ActiveShop) return;
  DestroyHeld(ActiveShop);
  isOpenUI = false;
  shopHooks.closed();
}

EGP* GameMenuManager::NewEGP() {
  DestroyHeld(ActiveEGP);
  EGP* egp = EGP::Build(menuCanvas.Get(), kEndOfGame);
  ActiveEGP = egp->gameObject();
  return egp;
}

void GameMenuManager::ShowQuitEGP() {
  isOpenUI = false;
  DestroyHeld(ActiveSettings);
  NewEGP()->OpenQuit();
}

// Fail picks the loss view, and EGPSteps is then ignored; otherwise EGPSteps is the stage of the
// continue offer.
void GameMenuManager::ShowExtraMoves(int EGPSteps, bool Fail) {
  EGP* egp = NewEGP();
  if (Fail) {
    egp->ShowLevelFail();
  } else {
    egp->UpdateValues(EGPSteps);
  }
}

void GameMenuManager::HideExtraMoves() { DestroyHeld(ActiveEGP); }

void GameMenuManager::ShowLevelPass() {
  const GameStateManager* state = GameStateManager::Instance();
  // A mini-game's win has already saved its level: the session tells which it was.
  const int played = miniGameHooks.level();
  // Example: a mini-game won on level 7 has already saved 7, so CurrentLevel() would give 8, while
  // the session still reports 7. CurrentLevel() is the last resort, when neither source knows the
  // level.
  int level = state ? state->Level : played > 0 ? played : CurrentLevel();
  engine::GameObject* panel = LevelPass::Make(menuCanvas.Get(), kLevelWon, "Level " + std::to_string(level));
  if (state && state->conf) state->conf->SetActive(false);
  // Besides holding the panel, this stops Escape from opening the settings when there is no
  // GameStateManager.
  Leaderboard = panel;
  isOpenUI = true;
}

void GameMenuManager::ShowLevelFail() {
  // Subtracting 1 gives back the saved level, so a start level of 10 first applies while level 11
  // is being played.
  const bool preGame = !IsLevelDraw && ABTestManager::GlobalConfig2.PreBoostersv2 &&
                       CurrentLevel() - 1 >= ABTestManager::GlobalConfig2.PreGameBoostersStartLevel;
  if (ABTestManager::EGPConfig.EPGPlus1) {
    Prefs::SetInt(GameStateManager::kEGPPlus1, Prefs::GetInt(GameStateManager::kEGPPlus1, 0) + 1);
  }
  // Set before the branch, so the loss is recorded whichever screen follows.
  Prefs::SetInt(kLoseScene, 1);
  if (preGame) {
    // Without a popup instance control falls through to the failure view, so the loss still gets a
    // screen.
    if (PreGamePopup* popup = PreGamePopup::Instance()) {
      popup->OpenPopup(engine::Callback<>::Method(this, &GameMenuManager::TryAgain));
      return;
    }
  }
  ShowFailureView();
}

void GameMenuManager::ShowFailureView() {
  // Reuses the pop-up on screen, as NewEGP would destroy it and build another; a new one is made
  // only when none is open.
  EGP* egp = ActiveEGP ? ActiveEGP->GetComponent<EGP>() : nullptr;
  if (!egp) egp = NewEGP();
  egp->ShowFailureView();
  isOpenUI = true;
}

// ---------------------------------------------------------------- scene changes

void GameMenuManager::GoToGameScene(bool /*puzzle*/) {
  std::string target = LevelScene::kName;
  int lives = Prefs::GetInt(GameStateManager::kLives, 0);
  // Infinite lives refill the count and spend nothing. Otherwise a count of 1 or more costs one
  // life and replays the level, while 0, also the value of a missing key, leads to the menu scene.
  if (InfiniteLives()) {
    Prefs::SetInt(GameStateManager::kLives, CollectorsPassUtils::GetMaximumLives());
  } else if (lives > 0) {
    menuHooks.spendStoredLife();
  } else {
    target = LevelScene::kMenuScene;
  }
  // Played again on the level it was opened with.
  ReplaceScene(target, target == LevelScene::kName ? LevelScene::Again() : engine::Scenes::Builder{});
}

void GameMenuManager::PlayButtonSagaClicked() {
  GoToGameScene();
  Prefs::SetInt(kFirstLunch, 1);
  // The lives widget spends its life in the menu (it is not in this scene).
}

void GameMenuManager::ReplaceScene(const std::string& sceneName, engine::Scenes::Builder build) {
  Nimbrel::HideBanner();
  if (!menuHooks.goToScene(sceneName, std::move(build))) {
    engine::Log::Error(kLogTag, "no fader to leave the level scene with");
  }
}

// ---------------------------------------------------------------- labels

engine::GameObject* GameMenuManager::FloatingText(engine::GameObject* source, const std::string& text,
                                                  double life) {
  // With no template the text only goes to the log and the result is null, so callers check it
  // before placing the label.
  if (!source) {
    engine::Log::Info("Label: " + text);
    return nullptr;
  }
  // Copies go beside textEff even when made from another template, so the anchored positions
  // callers set share one parent; the source's own parent serves only without textEff.
  engine::Transform* parent = textEff ? textEff->transform().parent() : source->transform().parent();
  engine::GameObject* copy = engine::Objects::Clone(source, parent ? parent->gameObject() : nullptr);
  copy->SetActive(true);
  if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
  engine::Objects::Destroy(copy, life);
  return copy;
}

void GameMenuManager::AddLabel(const std::string& text) {
  engine::GameObject* label = FloatingText(textEff ? textEff->gameObject() : nullptr, text, kLabelLife);
  if (!label) return;
  engine::RectTransform* rect = engine::RectTransform::Of(label);
  if (ABTestManager::DotsConfig.Enable && fxPivot) {
    rect->SetAnchoredPosition(engine::RectTransform::Of(fxPivot.Get())->anchoredPosition());
  } else {
    rect->SetAnchoredPosition({0, 0});
  }
}

void GameMenuManager::AddComboText(const std::string& text, float x, float y) {
  engine::GameObject* label = FloatingText(_comboText ? _comboText->gameObject() : nullptr, text, kComboLife);
  if (label) engine::RectTransform::Of(label)->SetAnchoredPosition({x, y});
}

void GameMenuManager::AddLabelError(const std::string& text) {
  if (errorLabel) errorLabel->SetText(text);
  // The plate is preferred because cloning it brings its background along; without it the bare
  // label is cloned, and with neither the text is only logged.
  engine::GameObject* source = errorPlate ? errorPlate.Get() : errorLabel ? errorLabel->gameObject() : nullptr;
  engine::GameObject* label = FloatingText(source, text, kErrorLife);
  if (label) engine::RectTransform::Of(label)->SetAnchoredPosition({0, 0});
}
