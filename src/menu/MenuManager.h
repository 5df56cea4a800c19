#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "menu/ChestType.h"
#include "menu/CollectionReward.h"
#include "menu/CollectionRewardItem.h"
#include "menu/GiftType.h"
#include "menu/MenuShopHooks.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class BlackoutFader;

// The menu scene's controller. When the menu opens it repairs the saved level counters,
// starts the music, sets the paint multiplier and slides the HUD in; its play button leads to
// the level scene (pre-level pop-up, lives, the scene switch, the life spent). For the rest of
// the menu it is a service: HUD panels for the features' indicators, coin and collectible
// flights, coin labels, red messages, the settings, no-lives and no-internet panels, the way
// to the shop and the report of the tab opened.
class MenuManager : public SingletonMB<MenuManager> {
 public:
  static constexpr const char* kLevelSafe = "LevelSafe";
  static constexpr const char* kLevelDotSafe = "LevelDotSafe";
  static constexpr const char* kUnlimitedLives = "UnlimitedLives";
  static constexpr const char* kFirstLunch = "firstLunch";
  static constexpr double kEntranceDelay = 0.1;
  static constexpr float kSideSlide = 400;
  static constexpr float kEndSlide = 600;
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kSlideDelay = 0.25f;
  static constexpr double kRedMessageLife = 1.5;
  static constexpr int kFlightSpeed = 1200;

  // Pop-up templates (named builders) and their open copies, made under the controller.
  std::string settings_UI;
  engine::Ref<engine::GameObject> ActiveSettings;
  engine::Ref<BlackoutFader> fader;  // handed over by the scene's fader when it starts
  bool isOpenUI = false;
  bool isMetaOnboarding = false;
  engine::Ref<engine::GameObject> shopLoading;
  std::string noLives_UI;
  engine::Ref<engine::GameObject> ActiveNoLives;
  std::string noInternet_UI;
  engine::Ref<engine::Text> errorLabel;
  // The plate the red message sits on (hidden template); null: the label shows alone.
  engine::Ref<engine::GameObject> errorPlate;
  engine::Ref<engine::GameObject> coinPrefab;
  engine::Ref<engine::GameObject> RocketParticle, GreenBallParticle;
  engine::Ref<engine::Text> RocketParticleText, GreenBallParticleText;
  engine::Ref<engine::GameObject> X2RewardsTag;
  std::vector<engine::Ref<engine::Text>> coinTexts;
  engine::Ref<engine::RectTransform> HomeScreenParent;
  engine::Ref<engine::RectTransform> LeftHud, RightHud, BottomHud, TopHud;
  // Resting anchored positions: x of the side panels, y of the top and bottom ones.
  float LeftHudDefaultPos = 0, RightHudDefaultPos = 0, BottomHudDefaultPos = 0, TopHudDefaultPos = 0;
  engine::Ref<engine::Button> PlayButton_;
  engine::Ref<engine::RectTransform> PlayButtonTransform, PaintNav;
  // The pre-level booster pop-up, set by it when it starts: opens with the continuation its
  // play button runs.
  std::function<void(engine::Callback<>)> preGamePopup;

  // --- play flow ---
  void PlayButtonSagaClicked();
  void PlayButtonDone();
  void GoToGameScene(bool IsPuzzle = true);
  void ReplaceScene(const std::string& sceneName);

  // --- panels ---
  void ShowSettings();
  void HidSettings();
  void ShowNoLives();
  void HideNoLives(bool Destroy);
  void ShowNoInternet();
  void GoToShop();

  // --- HUD ---
  void EntranceAnimation();
  void ExitAnimation();
  void UpdateCoinText();
  void AddCoins(int v);
  void AddLabelRed(const std::string& text);

  // --- flights ---
  // max + 1 coins fly to the top bar's coin icon, 0.04 s apart; endPoint is not read.
  void DoCoinAnimation(int max, engine::Vector3 startPoint, engine::Vector3 endPoint, float delay);
  void DoVovoriVizaAnimation(engine::Transform* Target, int Count, engine::Callback<> OnCompleted);
  void DoRurorOrozudAnimation(engine::Transform* Target, int Count, engine::Callback<> OnCompleted);
  void DoParticlesAnimation(engine::GameObject* Particle, engine::Text* ParticleText, engine::Transform* Target,
                            int Count, engine::Callback<> OnCompleted, engine::Vector3 StartPoint, float delay);
  void CopyAndMove(engine::GameObject* obj, engine::Transform* target, engine::Callback<> onFinish);

  void TrackOpenedTabEvent(int TabIndex);
  static std::string TabName(int TabIndex);
  static int PaintMultiplierFor(int level);

  // --- developer panel (built only where developer tools are allowed) ---
  static constexpr const char* kForcedMiniGame = "ForcedMiniGame";
  static constexpr const char* kDrawLevelNumber = "DrawLevelNumber";
  static constexpr const char* kLevelNumber = "LevelNumber";
  static constexpr const char* kStopDataCloudLoad = "StopDataCloudLoad";
  static constexpr const char* kWeeklyLBTime = "WeeklyLBTime";
  // The panel and its operations exist in debug builds, or where the developer mode was switched on
  // in a build that allows developer tools; never in a release build by default.
  static bool DeveloperSwitchesAllowed();
  engine::Ref<engine::Text> skipText, skipDrawLevelText, ForcedMiniGameNameText, DebugTimeText, ListenersCountText;
  engine::Ref<engine::GameObject> DebugHack_;
  int ForcedMiniGame = 0;
  static inline int ListenersCount = 0;  // kept across menu visits
  static inline MenuShopHooks shopHooks;

  void SkipLevel();
  void SkipLevel10();
  void SkipDrawLevel();
  void ResetLevel();
  void CycleForcedMiniGame();
  void AddPaints();
  void TriggerNotification();
  void SwitchCloudDataLoad();
  void LeaguesAdvanceTime();
  void LeaguesAdvanceRank();
  void SetCurrentLeague(const std::string& field);
  void DebugStartWeekend(const std::string& field);
  void DebugEndWeekend(const std::string& field);
  void UpdateListenersCount(int value);
  void DebugAddX2Rewards();
  // The play button's double-rewards badge, redrawn after the period was extended.
  void UpdatePlayButton2xRewards();
  void UpdateDebugSkipButton(int levelNumber);
  void UpdateDebugSkipDrawLevelButton();
  // Reward demos: one pop-up of every kind, queued through the menu's pop-up queue.
  CollectionRewardItem Reward_0{CollectionRewardItem::CollectionRewardType::Coins, 50};
  CollectionRewardItem Reward_1{CollectionRewardItem::CollectionRewardType::Rocket, 5};
  CollectionReward Gift{{Reward_0, Reward_1}, CollectionReward::BundleType::Gift, 0};
  CollectionReward Chest{{Reward_0, Reward_1}, CollectionReward::BundleType::Chest, 0};
  void GiveReward();
  void GiveRewards();
  void GiveGift(GiftType type);
  void GiveChest(ChestType type);
  void DebugGiveRewards();
  // The queued pop-ups of GiveReward and GiveRewards (one operation each, so queued once).
  void ShowDemoReward();
  void ShowDemoRewards();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Entrance();
  void RepairLevelCounters();
  void SlideFrom(engine::RectTransform* panel, float startX);
  void SlideHud(bool entering);
  engine::GameObject* SpawnCoin(engine::Vector3 startPoint, float delay);
  engine::GameObject* FlyCollectible(engine::GameObject* Particle, engine::Transform* Target, float delay,
                      std::function<void()> onArrival);
  engine::Transform* EffectLayer() const;
  // A shown copy of the pop-up template under the controller (nullptr, logged, without one).
  engine::GameObject* OpenPopup(const std::string& templateName);
};
