/*
 * Builds one row of a ranking table from code and fills it with a contestant's data. Make creates
 * every part up front, including alternatives that share a position (medal or rank number, score
 * or XP, player's or contestant's avatar), and leaves the row hidden. SetData then picks among the
 * alternatives from the player flag and the A/B test settings, and passes the place on to SetRank.
 * Clone makes a fresh, visible row of the same size, which shows no contestant until SetData is
 * called on it.
 */
#include "events/panels/competitive/LeaderboardBanner.h"

#include <algorithm>

#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "level/LB_Slote.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/panels/PlayerAvatarController.h"
#include "meta/panels/SeededAvatarController.h"
#include "meta/profile/PlayerInfo.h"

namespace {

using W = MenuWidgets;
// The order matters: Make adds the medals in this order and SetRank shows the one at index rank -
// 1.
constexpr const char* kMedalSprites[] = {"MedalGold", "MedalSilver", "MedalBronze"};
constexpr const char* kOtherTag = "BannerTagGreyBox";
constexpr const char* kOldAvatar = "AvatarGreyCircle";
constexpr const char* kExperienceBadge = "ExperienceBlueCircle";
constexpr float kReferenceWidth = 860, kTagWidth = 14;
// x positions on a row kReferenceWidth wide; narrower rows scale them.
constexpr float kRankX = -350, kFlagX = -250, kAvatarX = -170, kNameX = 25, kExperienceX = 200, kScoreX = 330;
// Widths shrink with the row as the x positions do. At full width the rank covers -420 to -280,
// the name -100 to 150 and the score 245 to 415, all inside the row's -430 to 430.
constexpr float kRankWidth = 140, kNameWidth = 250, kScoreWidth = 170;

}  // namespace

LeaderboardBanner* LeaderboardBanner::Make(engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
  const auto& colours = MenuStyle::palette;
  const auto& sizes = MenuStyle::spacing;
  // k scales horizontal positions and text widths, while the square parts take their size from the
  // height h. A row 430 wide has k = 0.5, so the name's centre moves from 25 to 12.5.
  const float k = size.x / kReferenceWidth, h = size.y;
  // The font follows the height within limits: a height of 100 gives smallFont itself, 50 is held
  // at 0.7 of it and 150 at 1.2.
  const float font = sizes.smallFont * std::clamp(h / 100, 0.7f, 1.2f);
  engine::GameObject* row = W::Sprite(name, parent, size, {}, "BannerOtherBlueBox", colours.text);
  auto* banner = row->AddComponent<LeaderboardBanner>();
  banner->size_ = size;
  banner->bannerImage = row->GetComponent<engine::Image>();
  // Half the tag's width is added so that it lies flush with the left edge: at 860 wide its centre
  // is -430 + 7 = -423.
  banner->bannerOtherTag = W::Picture("Tag", row, {kTagWidth, h}, {-size.x / 2 + kTagWidth / 2, 0}, kOtherTag);
  banner->rankText = W::Label("Rank", row, "", {kRankX * k, 0}, {kRankWidth * k, h}, font, colours.text);
  for (const char* sprite : kMedalSprites) {
    banner->Medals.emplace_back(W::Picture(sprite, row, {h * 0.6f, h * 0.6f}, {kRankX * k, 0}, sprite)->gameObject());
  }
  banner->profilePic = W::Picture("Flag", row, {h * 0.45f, h * 0.45f}, {kFlagX * k, 0}, "");
  const float badge = h * 0.8f;
  engine::GameObject* old = W::Box("OldAvatar", row, {badge, badge}, {kAvatarX * k, 0});
  W::Picture("Avatar", old, {badge, badge}, {}, kOldAvatar);
  banner->OldAvatarParent = old;
  banner->PlayerAvatar = PlayerAvatarController::Create(row, badge, kAvatarX * k);
  banner->PlayerAvatar->gameObject()->SetActive(false);
  banner->ContestantAvatar = SeededAvatarController::Create(row, badge, kAvatarX * k);
  banner->ContestantAvatar->gameObject()->SetActive(false);
  banner->nameText = W::Label("Name", row, "", {kNameX * k, 0}, {kNameWidth * k, h}, font, colours.text);
  // Shares the row's name label with the avatar controller, which is why SetData writes no name
  // itself for the player when avatar customization is on.
  banner->PlayerAvatar->AttachedPlayerNameText = banner->nameText;
  // The experience level in a round badge, the player's and a contestant's in the same place.
  const auto experience = [&](const char* label, engine::Ref<engine::Text>& text) {
    engine::GameObject* box = W::Box(label, row, {h * 0.6f, h * 0.6f}, {kExperienceX * k, 0});
    W::Picture("Badge", box, {h * 0.6f, h * 0.6f}, {}, kExperienceBadge);
    text = W::Label("Level", box, "", {}, {h * 0.6f, h * 0.6f}, font * 0.8f, colours.text);
    box->SetActive(false);
    return box;
  };
  banner->PlayerExperienceLabel = experience("PlayerExperience", banner->PlayerExperienceText);
  banner->ContestantExperienceLabel = experience("ContestantExperience", banner->ContestantExperienceText);
  engine::GameObject* score = W::Box("Score", row, {kScoreWidth * k, h}, {kScoreX * k, 0});
  // The star takes the left end and the number the rest. With k = 1 and h = 100 the star covers
  // -85 to -45 and the label, 130 wide and centred on 20, covers -45 to 85.
  W::Picture("Star", score, {h * 0.4f, h * 0.4f}, {-kScoreWidth * k / 2 + h * 0.2f, 0}, "StarYellow");
  banner->levelText = W::Label("Value", score, "0", {h * 0.2f, 0}, {kScoreWidth * k - h * 0.4f, h}, font, colours.gold);
  banner->ScoreParent = score;
  // Occupies the same place as the score box, so the two must not be shown together; it starts
  // hidden.
  engine::GameObject* xp = W::Box("XP", row, {kScoreWidth * k, h}, {kScoreX * k, 0});
  banner->XPText = W::Label("Value", xp, "0", {}, {kScoreWidth * k, h}, font, colours.gold);
  banner->XPParent = xp;
  xp->SetActive(false);
  row->SetActive(false);
  return banner;
}

LeaderboardBanner* LeaderboardBanner::Clone(engine::GameObject* parent) const {
  // Built again from the template's size: a copied row's parts would still name the template's.
  LeaderboardBanner* copy = Make(parent, gameObject()->name(), size_);
  copy->gameObject()->SetActive(true);
  copy->transform().SetLocalScale({1, 1, 1});
  return copy;
}

void LeaderboardBanner::SetData(int rank, int score, const std::string& name, const std::string& countryCode,
                                bool isPlayer, int experienceLevel, int experiencePoints) {
  isPlayer_ = isPlayer;
  const bool leagues = ABTestManager::LeaguesConfig.Leagues;
  // Both helpers skip an empty reference, so a row lacking a part still gets the rest of its data.
  const auto show = [](const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
  };
  const auto write = [](const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  // Leagues only change the row inside this branch. Without avatar customization the boxes stay as
  // Make left them: old avatar and score visible, XP and experience badges hidden.
  if (ABTestManager::AvatarCustomizationConfig.AvatarCustomization) {
    show(OldAvatarParent, false);
    show(ScoreParent, !leagues);
    show(XPParent, leagues);
    if (PlayerAvatar) PlayerAvatar->gameObject()->SetActive(isPlayer);
    if (ContestantAvatar) ContestantAvatar->gameObject()->SetActive(!isPlayer);
    show(PlayerExperienceLabel, isPlayer && leagues);
    show(ContestantExperienceLabel, !isPlayer && leagues);
    if (leagues) {
      write(isPlayer ? PlayerExperienceText : ContestantExperienceText, std::to_string(experienceLevel));
      write(XPText, std::to_string(experiencePoints));
    }
    if (isPlayer) {
      if (PlayerAvatar) PlayerAvatar->UpdateAvatar();  // writes the player's name too
    } else {
      if (ContestantAvatar) ContestantAvatar->UpdateAvatar(name);
      write(nameText, name);
    }
  } else {
    const PlayerInfo* info = PlayerInfo::Instance();
    // Without a PlayerInfo instance the player's name is left blank.
    write(nameText, isPlayer ? (info ? info->playerName : std::string()) : name);
  }
  if (bannerImage) bannerImage->SetSprite(isPlayer ? bannerPlayer : bannerOther);
  // Dark writing on the player's bright row.
  const auto& colours = MenuStyle::palette;
  // The contestant's experience text is not in this list because its badge is only shown on other
  // rows, where the colour set in Make fits.
  for (const auto& text : {rankText, nameText, PlayerExperienceText}) {
    if (text) text->SetColor(isPlayer ? colours.darkText : colours.text);
  }
  for (const auto& text : {levelText, XPText}) {
    if (text) text->SetColor(isPlayer ? colours.darkText : colours.gold);
  }
  if (isPlayer && bannerOtherTag) bannerOtherTag->SetSprite(bannerPlayerTag);
  SetRank(rank);
  score_ = score;
  write(levelText, std::to_string(score));
  const PlayerInfo* info = PlayerInfo::Instance();
  // This test comes first, so with IAP disabled mapFlag is used even when the country code is
  // "Rand".
  if (!Nimbrel::IsIAPEnabled()) {
    flag_ = info ? info->mapFlag : "";
  } else if (countryCode == "Rand") {
    flag_ = LB_Slote::RandomFlag();
  } else {
    flag_ = info ? info->myFlag : "";
  }
  if (profilePic) profilePic->SetSprite(flag_);
}

// Ranks 1 to 3 show a medal in place of the number, and from 4 on the number appears: rank 2
// lights index 1, rank 4 lights none. A rank of 0 or less shows neither.
void LeaderboardBanner::SetRank(int rank) {
  rank_ = rank;
  if (rankText) {
    rankText->SetText(std::to_string(rank));
    rankText->gameObject()->SetActive(rank > 3);
  }
  for (size_t i = 0; i < Medals.size(); ++i) {
    if (Medals[i]) Medals[i]->SetActive(rank == static_cast<int>(i) + 1);
  }
}
