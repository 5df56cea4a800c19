#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "menu/MenuEvents.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace engine
class PlayerAvatarController;

// The profile: the player's name, avatar, frame and background, edited in the profile panel
// opened from the top bar's badge. Every avatar is owned; frames and backgrounds are bought with
// coins (buying also equips). A profile already in the record (restored from the cloud) is kept
// by the first set-up of a new install. Once the feature is unlocked, a pop-up asks the player's
// name until it has been closed once; with leagues on the panel's header shows the experience
// level, its progress and the league.
class AvatarCustomizationManager : public SingletonMB<AvatarCustomizationManager> {
 public:
  enum Kind { kAvatar = 0, kFrame = 1, kBackground = 2, kKinds = 3 };
  static constexpr const char* GENERIC_PLAYER_NAME = "Player Name";
  static constexpr int UNLOCKABLE_ITEM_COST = 250;
  static constexpr const char* kPlayerDataInitialized = "PlayerDataInitialized";
  static constexpr const char* kNotificationBudFirstTime = "NotificationBudFirstTime";
  static constexpr std::array<const char*, kKinds> kKindNames = {"avatar", "frame", "background"};

  struct Tile {
    int id = 0;
    int cost = UNLOCKABLE_ITEM_COST;
    engine::Ref<engine::GameObject> root, lockIcon, checkmarkIcon, selectionMarker;
  };

  int SelectedAvatar = 0, SelectedFrame = 0, SelectedBackground = 0;
  int SelectedItemType = 0;
  int SelectedItemCost = 0;
  int ActiveTab = 0;

  engine::Ref<engine::GameObject> PanelParent, UnlockHud, NotEnoughCoinsText, NotificationBud;
  engine::Ref<engine::Text> CoinsText, CostCoinsText, NameText;
  engine::Ref<engine::InputField> NameField;
  std::array<std::vector<Tile>, kKinds> Tiles;
  std::array<engine::Ref<engine::GameObject>, kKinds> Tabs;
  std::array<engine::Ref<engine::Image>, kKinds> TabButtons;
  // The name introduction pop-up.
  engine::Ref<engine::GameObject> IntroductionPanel;
  engine::Ref<engine::InputField> IntroductionNameInputField;
  engine::Ref<engine::Text> IntroductionNameText;
  // The league header.
  engine::Ref<engine::GameObject> LeaguesHeader;
  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Text> ProgressText, XPLevelText, LeagueText;
  engine::Ref<engine::Image> LeagueIcon, LeagueBanner;

  // The profile panel and the top bar's badge, built under the menu's canvas.
  static void Build(const MenuEvents::Places& places);
  // The saga bot's press: closes the open panel or the name introduction.
  static bool Dismiss();

  bool IsUnlocked() const;
  void TogglePanelParent(bool active);
  void CheckPanelOpenedForFirstTime();
  void ActivateTab(int tab);
  void OnItemClicked(int kind, int id, int cost);
  void BuyItem();
  void HideUnlockHud();
  // The end of editing the name: an empty text keeps the name as it was.
  void UpdatePlayerName(const std::string& text);
  void UpdatePlayerAvatars();
  // The name introduction, from the menu pop-up queue; its close frees the queue once.
  void ShowIntroductionPanel();
  void ToggleIntroductionPanel(bool active);
  bool IsIntroductionShown() const;
  // The end of editing in the introduction: an empty text keeps the name as it was.
  void UpdateIntroductionPlayerName(const std::string& text);
  void UpdateLeaguesHeader();
  void AddPlayerAvatar(PlayerAvatarController* badge);
  bool Owns(int kind, int id) const;
  int Equipped(int kind) const;

 protected:
  void OnEnable() override;

 private:
  void SetUp();
  void BuildPanel(engine::GameObject* canvas);
  void BuildLeaguesHeader(engine::GameObject* box, engine::Vector2 at);
  void BuildIntroductionPanel(engine::GameObject* canvas);
  void WriteNameFields(const std::string& name);
  void BuildTiles(engine::GameObject* parent, int kind, int count);
  void UpdateTab(int kind);
  void Unlock(int kind, int id);
  void Equip(int kind, int id);
  int& Selection(int kind);
  // "{kind}_bought" with the id and price, or "{kind}_changed" with the old and new ids.
  static void Report(int kind, int a, int b, bool bought);

  std::vector<engine::Ref<PlayerAvatarController>> playerAvatars_;
  bool introductionQueued_ = false;
};
