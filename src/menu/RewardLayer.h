#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/PlacementType.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/present/tween/Tween.h"
#include "data/PendingGrantData.h"
#include "menu/ChestReward.h"
#include "menu/ChestType.h"
#include "menu/GiftType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class RewardItem;
class RewardPopup;

// The pop-up every reward is presented in: a chest or a gift tapped open to release up to nine
// rewards, a single reward or a short list. It counts the amounts up, doubles them once for a
// video, multiplies a cell by its x2 or x4 badge and flies the rewards to the menu's HUD on
// collection, then calls the caller's finish callback, in which the caller grants the base
// reward. The layer credits only the extras (the new value less the one before). One layer per
// showing, made by RewardSystem.InitRewardLayer; each showing is written to the grant journal
// first, so neither the base nor an extra is lost or doubled by a quit or a crash.
class RewardLayer : public engine::Component {
 public:
  using ChestReward = ::ChestReward;
  using Records = std::array<ChestReward, 9>;
  static constexpr int BUNDLE_MAXIMUM_CAPACITY = 9;
  static constexpr int kListCapacity = 5;
  static constexpr const char* kTemplate = "RewardLayer";
  static constexpr const char* kVideoPlacement = "OpenChest";

  std::string RewardPopup = "RewardPopup";  // the view's template
  engine::Ref<::RewardPopup> popUp;
  bool didOpen = false;
  int rewardsCount = 0;
  std::string coinsSprite = "CoinYellowCircle", boomSprite = "BombBlackCircle", rocketSprite = "RocketOrangeCross",
              shufflSprite = "ShuffleCyanDiamond", xpSprite = "XpPurpleDiamond", paintSprite = "PaintPinkCircle",
              Lives_infSprite = "LivesRedCircle", SkipitsSprite = "SkipitsTealBox",
              PiggyCoinsSprite = "PiggyPinkRound", PreGame_RocketSprite = "PreGameRocketOrangeDiamond",
              PreGame_BoomSprite = "PreGameBoomGreyDiamond", PreGame_ClearColorSprite = "PreGameClearGreenDiamond",
              x2RewardSprite = "X2RewardYellowDiamond";
  bool x2RV = true;
  bool isGameScene = false;
  engine::Callback<> OnFinishReward;
  engine::Ref<engine::GameObject> targetOneReward;  // its object
  engine::TweenHandle chessJump;
  engine::Vector3 ChessPos;

  void ShowChest(ChestType type, engine::GameObject* start, float startScale, const Records& records, bool rv,
                 engine::Callback<> finish);
  void ShowGift(GiftType type, engine::GameObject* start, float startScale, const Records& records, bool rv,
                engine::Callback<> finish);
  void ShowActiveReward(const ChestReward& record, engine::Transform* target, engine::Callback<> finish, float delay,
                        engine::GameObject* start, float startScale, bool collect, const std::string& header, bool rv);
  void ShowActiveRewards(const std::vector<ChestReward>& records, engine::Callback<> finish, float delay,
                         const std::string& header);

  void OpenChest();
  void OpenGift();
  void CollectRewards();
  void OpenRV(engine::GameObject* pressed);
  void DidWatchRV(bool watched);
  void MultiplyReward(RewardItem* cell, int multiplier, PlacementType placement);
  void AnimateRewardToPlace(RewardItem* cell);
  std::string GetSprite(int kind) const;

  // The grant journal entry of this showing. A caller that credited the base itself before the
  // showing (the gift meter) hands its entry over before showing; otherwise the showing opens one.
  void UseGrantEntry(int id) { grantId_ = id; }
  int grantEntry() const { return grantId_; }
  // The cells shown now (grid cells, or the single cell).
  std::vector<RewardItem*> ShownCells() const;

 protected:
  void OnDestroy() override;

 private:
  void CreatePopup();
  void ShowBundle(bool gift, int type, engine::GameObject* start, float startScale, const Records& records, bool rv,
                  engine::Callback<> finish);
  void LoadGrid(const Records& records);
  void OpenBundle();
  void SetHeader(const std::string& header);
  // Writes what is about to be shown to the grant journal (unless an entry was handed over).
  void Note(const std::vector<ChestReward>& records);

  int grantId_ = 0;
  bool doubled_ = false;
  bool videoAsked_ = false;  // a video or ticket is asked for, its answer not yet in
  bool videoDoubling_ = false;
  std::vector<Game::Scripts::Data::PendingGrantLine> videoExtras_;
  bool collected_ = false;
};
