#pragma once

#include <functional>
#include <string>

#include "core/SingletonMB.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Scenes.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class BlackoutFader;
class EGP;
class LeaguesManager;
class SkipItButton;

// What the level's menu asks of the in-level coin shop (GameMenuManager::shopHooks).
struct InLevelShopHooks {
  std::function<void(engine::GameObject* area)> build = [](engine::GameObject*) {};
  std::function<void()> opened = [] {};
  std::function<void()> closed = [] {};
  // A purchase in the shop that the continue offer opened goes on with this.
  std::function<void(engine::Callback<> resume)> resumeAfterPurchase = [](engine::Callback<>) {};
  // The level's overlay shown while a purchase runs, handed to the purchase delegate.
  std::function<void(engine::GameObject* overlay)> loading = [](engine::GameObject*) {};
  // Buys the pass's in-level offer; onComplete (owner-bound) runs after the shop's own grant.
  // False when there is no shop.
  std::function<bool(const std::string& productId, engine::Callback<> onComplete)> passPurchase =
      [](const std::string&, engine::Callback<>) { return false; };
};

// What the level scene's shared UI (end-of-game pop-up, star counter, level-won screen) asks of a
// mini-game session, which lives on a floor above (GameMenuManager::miniGameHooks). The session
// points these at itself when the scenes are registered; without one they do nothing.
struct MiniGameHooks {
  std::function<void(int stage)> addMoviesCoins = [](int) {};
  std::function<void(SkipItButton*)> addMoviesVideo = [](SkipItButton*) {};
  std::function<void()> stopAskingForMovies = [] {};
  // The quit button: the streak and live-event side of leaving.
  std::function<void()> quit = [] {};
  std::function<int()> stars = [] { return 0; };
  // The saga level being played (0: none), fixed when the session started.
  std::function<int()> level = [] { return 0; };
  std::function<void()> starLanded = [] {};
  // The settings' dark-mode switch changed.
  std::function<void()> changeSkin = [] {};
  // Moves bought for a drawing session (false: no session takes them).
  std::function<bool(int moves)> addMoves = [](int) { return false; };
};

// What the level session asks of the menu, a floor above (GameMenuManager::menuHooks): its ads,
// the stored lives, the settings panel, the scene changes and the menu screen's state. The menu
// points these at itself when the scenes are registered (GameScenes::ServeLevelScene); without it
// the level shows no ad, spends no stored life and cannot leave its scene.
struct LevelMenuHooks {
  // Whether an answer is on its way (false: no video could be asked for).
  std::function<bool(engine::Callback<bool> onComplete, const std::string& placement, SkipItButton*)>
      showRewardedVideo = [](engine::Callback<bool>, const std::string&, SkipItButton*) { return false; };
  std::function<void(engine::Callback<> onComplete)> showInterstitial = [](engine::Callback<>) {};
  std::function<void(int lives)> setLives = [](int) {};
  std::function<void()> spendStoredLife = [] {};
  // The settings panel, built inactive under `canvas` (nullptr: none).
  std::function<engine::GameObject*(const std::string& name, engine::GameObject* canvas)> buildSettings =
      [](const std::string&, engine::GameObject*) -> engine::GameObject* { return nullptr; };
  std::function<void()> askNotifications = [] {};
  // The scene's fader covers the screen and loads `scene`; false when there is none.
  std::function<bool(const std::string& scene, engine::Scenes::Builder build)> goToScene =
      [](const std::string&, engine::Scenes::Builder) { return false; };
  // A new fader leads to `scene` (the level scene was not built).
  std::function<void(const std::string& scene)> leaveFor = [](const std::string&) {};
  // The menu's parts of a built level scene: the deep-link listener and the fader.
  std::function<void()> finishScene = [] {};
  // The menu screen's: its coin shop, its coin label, the meta onboarding under way.
  std::function<void()> goToShop = [] {};
  std::function<void()> updateCoinText = [] {};
  std::function<bool()> metaOnboarding = [] { return false; };
  // The leagues' payouts, made through the menu's grant journal: the league-up gift (true when
  // this call paid it) and the coins by rank still owed (the coins paid).
  std::function<bool(int league)> claimLeagueUpGift = [](int) { return false; };
  std::function<int()> payOwedCoins = [] { return 0; };
};

// The level scene's menus: the settings overlay, the end-of-game pop-up (continue offer, quit
// and failure views), the level-won screen, floating labels, and the ways back to a level or to
// the menu. While an overlay is open the board reads no touches.
class GameMenuManager : public SingletonMB<GameMenuManager> {
 public:
  static constexpr const char* kLoseScene = "LoseScene";
  static constexpr const char* kFirstLunch = "firstLunch";
  static constexpr double kLabelLife = 2.0;
  static constexpr double kComboLife = 2.5;
  static constexpr double kErrorLife = 1.5;
  // Names of the overlays and of their buttons (tests and the autoplay find them by these).
  static constexpr const char* kSettings = "SettingsOverlay";
  static constexpr const char* kEndOfGame = "EndOfGamePopup";
  static constexpr const char* kLevelWon = "LevelWonScreen";
  static constexpr const char* kGiveUpButton = "GiveUpButton";
  static constexpr const char* kRetryButton = "RetryButton";
  static constexpr const char* kMenuButton = "MenuButton";
  static constexpr const char* kContinueButton = "ContinueButton";
  static constexpr const char* kResumeButton = "ResumeButton";
  static constexpr const char* kQuitButton = "QuitButton";
  static constexpr const char* kShop = "InLevelShop";
  static constexpr const char* kCloseShopButton = "CloseShopButton";
  // The mini-games' own: the skip button and the first-time tutorial's button.
  static constexpr const char* kSkipLevelButton = "SkipLevelButton";
  static constexpr const char* kTutorialButton = "MiniGameTutorialOk";

  engine::Ref<engine::GameObject> ActiveSettings;
  engine::Ref<BlackoutFader> fader;  // handed over by the scene's fader when it starts
  bool isOpenUI = false;
  engine::Ref<engine::GameObject> ActiveShop;
  engine::Ref<engine::GameObject> shopLoading;
  bool shop_OnExtra = false;
  engine::Ref<engine::GameObject> Leaderboard;  // the level-won screen once shown
  int extraMovesCounter = 0;
  int EGPUsed = 0;
  int egpsRvUsed = 0;
  engine::Ref<engine::GameObject> ActiveEGP;
  engine::Ref<engine::GameObject> Goals;
  engine::Ref<engine::Text> textEff;     // floating label template (hidden)
  engine::Ref<engine::Text> _comboText;  // floating combo text template (hidden)
  engine::Ref<engine::Text> errorLabel;
  // The plate the error label sits on (hidden template), so that it reads over the pieces; null:
  // the label floats alone.
  engine::Ref<engine::GameObject> errorPlate;
  bool IsLevelDraw = false;
  engine::Ref<engine::GameObject> fxPivot;  // where labels appear on main-track boards
  engine::Ref<LeaguesManager> leagues;
  bool triggerPregame = false;
  // The canvas the overlays are placed on.
  engine::Ref<engine::GameObject> menuCanvas;

  void ShowSettings();
  void HidSettings();
  // The in-level coin shop comes from the shop, a floor above the level session, which points
  // these at itself when the scenes are registered (InLevelShop). Without it the panel is bare.
  static inline InLevelShopHooks shopHooks;
  static inline MiniGameHooks miniGameHooks;
  static inline LevelMenuHooks menuHooks;
  // The menu's ad calls, for the mini-games that sit beside the level session.
  static bool ShowRewardedVideo(engine::Callback<bool> onComplete, const std::string& placement,
                                SkipItButton* skipItButton);
  static void ShowInterstitial(engine::Callback<> onComplete);

  void ShowShop(bool value);
  void HideShop();
  void ShowQuitEGP();
  void ShowExtraMoves(int EGPSteps, bool Fail);
  void HideExtraMoves();
  void ShowLevelPass();
  void ShowLevelFail();
  void PlayButtonSagaClicked();
  void GoToGameScene(bool puzzle = false);
  void TryAgain() { GoToGameScene(); }
  void ReplaceScene(const std::string& sceneName, engine::Scenes::Builder build = {});
  // A floating label for 2 s.
  void AddLabel(const std::string& text);
  void AddComboText(const std::string& text, float x, float y);
  void AddLabelError(const std::string& text);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::GameObject* FloatingText(engine::GameObject* source, const std::string& text, double life);
  // A new end-of-game pop-up in place of the one shown.
  EGP* NewEGP();
  // The failure view of the end-of-game pop-up.
  void ShowFailureView();
};
