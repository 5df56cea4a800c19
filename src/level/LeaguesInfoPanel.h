#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The leagues' info panel: how a period promotes, keeps or demotes, and the ladder of the six
// leagues, the player's marker climbing onto the current one, the gifts still to earn behind
// their buttons (a bubble shows what each holds).
class LeaguesInfoPanel : public engine::Component {
 public:
  static constexpr float kStep = 196, kMoveTime = 1, kPulse = 1.125f, kPulseTime = 0.5f, kCheckTime = 1;
  static constexpr float kBubbleMargin = 64, kBubbleCell = 128;
  static constexpr std::array<const char*, 4> kRewardSprites = {"BombBlackCircle", "RocketOrangeCross",
                                                                "ShuffleCyanDiamond", "SkipitsTealBox"};

  engine::Ref<engine::GameObject> LeaguesInfoPanelRoot;
  std::vector<engine::Ref<engine::GameObject>> InfoPanelDescriptions;
  std::vector<engine::Ref<engine::Text>> InfoPanelDescriptionTexts;
  std::vector<engine::Ref<engine::Image>> LeagueIcons;
  std::vector<engine::Ref<engine::GameObject>> UnlockBadges, UnlockBadgesV2, GiftInfoButtons, CheckBadges;
  engine::Ref<engine::GameObject> HighlightIndicator, InfoAvatarIndicator;
  engine::Ref<engine::GameObject> GiftInfoPanel, GiftInfoBubbleParent, RewardInfoBubble;
  std::vector<engine::Ref<engine::GameObject>> RewardParents;  // the item, the coins
  engine::Ref<engine::Image> InfoRewardIcon;
  engine::Ref<engine::Text> InfoRewardText, InfoRewardCoinsText;

  // The hidden panel under canvas.
  static LeaguesInfoPanel* Make(engine::GameObject* canvas);

  void ToggleLeaguesInfoPanel(bool active);
  void AnimateLeaguesInfoPanel();
  void ShowGiftInfo(int league);
  bool shown() const;
  bool storedGiftClaimed() const { return IsRewardClaimedStored; }

 private:
  int League() const;
  // The markers stand on the current league: its icon pulses, the league below gets its check.
  void OnLadderArrived(int league);
  bool IsRewardClaimedStored = false;
};
