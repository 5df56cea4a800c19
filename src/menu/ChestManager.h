#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/PlacementType.h"
#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The level chest of the menu: every tenth won level leaves a chest ("ChestNumber"); when the
// menu opens with one pending, the chest layer is queued as a pop-up. Opening it draws two or
// three cards of coins and boosters and credits them; a rewarded video draws a second set. The
// goblin chest opens the same draw without the video step.
class ChestManager : public SingletonMB<ChestManager> {
 public:
  static constexpr const char* kChestNumber = "ChestNumber";
  static constexpr double kCloseDelay = 4.0;
  enum Card { Coins = 0, Bombs = 1, Rockets = 2, Shuffles = 3 };

  engine::Ref<engine::GameObject> chestLayer, chestImage, chestOpenEffect, chestOpenEffect_Chest;
  std::array<engine::Ref<engine::GameObject>, 4> cards;         // coins, bombs, rockets, shuffles
  std::array<engine::Ref<engine::Text>, 4> valuesCard;         // bombs, rockets, shuffles, coins
  engine::Ref<engine::Text> coinsText;
  int levelNumber = 1;
  bool didShow2x = false;
  engine::Ref<engine::Image> Gift, GiftTop, GiftOpened;
  std::vector<std::string> GiftSprites, GiftTopSprites;
  engine::Ref<engine::GameObject> openButton, openRVButton, exitButton, image_C_G, exitButtn;

  void OpenChestNow(int lookIndex);
  void StartOpenEffect();
  void OpenRV(engine::GameObject* pressed);
  void DidWatchRV(bool watched);
  void RemoveChestLayer();
  void ResetValues();
  void GiveReward(PlacementType placement, const std::string& subPlacement);
  void OpenChestGoblin();
  void StartOpenChestGoblin();
  void RemoveChestGoblin();

  // The cards of the last draw, in the order a, c, b (b only when shown).
  const std::vector<int>& lastDraw() const { return lastDraw_; }

 protected:
  void OnEnable() override;

 private:
  // Where the showing is: each control acts once, in its own step (a second tap does nothing).
  enum class Step { Closed, Shown, Opened, VideoOffered, VideoAsked, VideoDrawn };

  void OpenPendingChest() { OpenChestNow(0); }
  void Draw(PlacementType placement, const std::string& subPlacement, bool consumeChests);
  engine::Text* CardText(int card) const;

  std::vector<int> lastDraw_;
  Step step_ = Step::Closed;
};
