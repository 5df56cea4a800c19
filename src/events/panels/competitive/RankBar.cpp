/*
 * Builds one row of a ranking list and rewrites its texts as places and crowns change. Make
 * creates the medals, reward badges, avatar and labels up front, and the setters afterwards work
 * on those without building more. SetRank stores the place and then runs CheckForTopThree, which
 * derives from rank alone what is active; UpdateValues hands its crowns on to SetCrowns.
 */
#include "events/panels/competitive/RankBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "events/competitive/EndLeagueUtils.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/panels/SeededAvatarController.h"
#include "meta/profile/PlayerInfo.h"

namespace {

using W = MenuWidgets;
constexpr engine::Color kRivalRow{0.20f, 0.26f, 0.45f, 1};
constexpr engine::Color kPlayerRow{0.98f, 0.67f, 0.15f, 1};
constexpr float kMedalSize = 70, kCrownSize = 56;

}  // namespace

RankBar* RankBar::Make(engine::GameObject* parent, const std::string& name, float width, float height, bool player) {
  const MenuStyle::Palette& colours = MenuStyle::palette;
  const MenuStyle::Spacing& sizes = MenuStyle::spacing;
  engine::GameObject* row = W::Panel(name, parent, {width, height - 8}, player ? kPlayerRow : kRivalRow);
  auto* bar = row->AddComponent<RankBar>();
  bar->isPlayer = player;
  // Positions count from the row's centre, so the left edge lies at minus half the width: a row
  // 800 wide has left at -400 and its name at 20.
  const float left = -width / 2;
  const engine::Color text = player ? colours.darkText : colours.text;
  bar->rankText = W::Label("Rank", row, "", {left + 60, 0}, {100, height - 8}, sizes.labelFont, text);
  const engine::Vector2 medal{kMedalSize, kMedalSize};
  // The three medals share the spot of the rank number, so CheckForTopThree must leave just one of
  // the four active.
  bar->gold = W::Picture("Gold", row, medal, {left + 60, 0}, "MedalGold")->gameObject();
  bar->silver = W::Picture("Silver", row, medal, {left + 60, 0}, "MedalSilver")->gameObject();
  bar->bronze = W::Picture("Bronze", row, medal, {left + 60, 0}, "MedalBronze")->gameObject();
  bar->avatarController = SeededAvatarController::Create(row, height - 16, left + 170);
  // The player's row still gets an avatar controller, merely inactive, so the lines below can use
  // it for both kinds of row.
  bar->avatarController->gameObject()->SetActive(!player);
  std::string shown = "You";
  if (player) {
    if (const PlayerInfo* info = PlayerInfo::Instance()) shown = info->playerName;
  }
  bar->nameText = W::Label("Name", row, shown, {left + 420, 0}, {360, height - 8}, sizes.smallFont, text);
  bar->avatarController->AttachedPlayerNameText = bar->nameText;
  // The reward badges of the podium: the coins the rank pays at the end.
  const auto badge = [&](const char* badgeName, int rankOfBadge) {
    engine::GameObject* box = W::Box(badgeName, row, {120, height - 8}, {width / 2 - 300, 0});
    W::Label("Coins", box, std::to_string(EndLeagueUtils::RankReward(rankOfBadge)), {}, {120, height - 8},
             sizes.smallFont, colours.coin);
    return box;
  };
  bar->rewardGold = badge("RewardGold", 1);
  bar->rewardSilver = badge("RewardSilver", 2);
  bar->rewardBronze = badge("RewardBronze", 3);
  W::Picture("Crown", row, {kCrownSize, kCrownSize}, {width / 2 - 150, 0}, "CrownGoldDiamond");
  bar->crownsText = W::Label("Crowns", row, "0", {width / 2 - 70, 0}, {110, height - 8}, sizes.labelFont, text);
  // rank is still 0 here, which turns the medals and badges off until SetRank brings a place.
  bar->CheckForTopThree();
  return bar;
}

void RankBar::UpdateValues(const std::string& dummyName, int rivalCrowns) {
  if (avatarController) {
    avatarController->SEEDED_COLLECTORS_PASS_RANGE = kGoldenRange;
    avatarController->UpdateAvatar(dummyName);
  }
  if (nameText) nameText->SetText(dummyName);
  SetCrowns(rivalCrowns);
}

void RankBar::SetCrowns(int value) {
  crowns = value;
  if (crownsText) crownsText->SetText(std::to_string(value));
}

void RankBar::SetRank(int value) {
  rank = value;
  if (rankText) rankText->SetText(std::to_string(value));
  CheckForTopThree();
}

void RankBar::CheckForTopThree() {
  // Index i stands for rank i + 1 in both arrays, so their order matters: rank 2 matches i = 1,
  // which leaves silver and its badge active and the other pairs off.
  const engine::Ref<engine::GameObject>* medals[] = {&gold, &silver, &bronze};
  const engine::Ref<engine::GameObject>* rewards[] = {&rewardGold, &rewardSilver, &rewardBronze};
  for (int i = 0; i < 3; ++i) {
    if (*medals[i]) (*medals[i])->SetActive(rank == i + 1);
    if (*rewards[i]) (*rewards[i])->SetActive(rank == i + 1);
  }
  if (rankText) rankText->gameObject()->SetActive(rank < 1 || rank > 3);
}
