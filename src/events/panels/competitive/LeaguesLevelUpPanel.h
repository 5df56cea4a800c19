#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "events/competitive/LeaguesManager.h"
#include "menu/MenuEvents.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class SkipItButton;

// The menu's level-up panel and experience flight: the view LeaguesManager shows its level-ups
// and points through. Each owed level-up is one pop-up of the menu queue paying 50 coins, 100
// after a watched video; the coins and the end of the debt are one journal entry, so a quit or a
// kill between them neither loses nor doubles the coins.
class LeaguesLevelUpPanel : public SingletonMB<LeaguesLevelUpPanel>, public LeaguesManager::View {
 public:
  static constexpr const char* kVideoPlacement = "ClaimLeagueLevelUpReward";

  engine::Ref<engine::GameObject> LevelUpPanel;
  engine::Ref<engine::Text> LevelText;
  std::vector<engine::Ref<engine::Button>> LevelUpButtons;
  std::vector<engine::Ref<engine::GameObject>> LevelUpConfettis;
  engine::Ref<engine::GameObject> LevelUpTapToCollectText;
  engine::Ref<engine::GameObject> LevelUpReward;
  engine::Ref<engine::Text> RewardText;
  engine::Ref<engine::GameObject> XPNotification;
  engine::Ref<engine::Text> XPNotificationText;

  // The menu events table's row: builds the panel under the canvas.
  static void Build(const MenuEvents::Places& places);
  // The saga bot's press: collects a shown level-up.
  static bool Dismiss();

  void ToggleLevelUpPanel(bool active) override;
  void ShowXPNotification(int points) override;
  void ClaimReward(int multiplier);
  void TryClaimReward(SkipItButton* button);
  void OnRewardVideoWatched(bool completed);
  bool IsShown() const;

 protected:
  void Start() override;

 private:
  void ShowPanel();
  void BuildWidgets(engine::GameObject* canvas);

  bool queued_ = false;
  bool claiming_ = false;
};
