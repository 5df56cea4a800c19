#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class PlayerAvatarController;
class SeededAvatarController;

// One row of the world and team leaderboards: rank (a medal for 1 to 3), flag, badge, name and
// either the score (leagues off) or the experience level and points (leagues on).
class LeaderboardBanner : public engine::Component {
 public:
  // Row looks, drawn from their names.
  std::string bannerPlayer = "BannerPlayerOrangeBox", bannerOther = "BannerOtherBlueBox";
  std::string bannerPlayerTag = "BannerPlayerTagYellowBox";

  engine::Ref<engine::Text> rankText, nameText, levelText, XPText;
  engine::Ref<engine::Text> PlayerExperienceText, ContestantExperienceText;
  std::vector<engine::Ref<engine::GameObject>> Medals;  // ranks 1 to 3
  engine::Ref<engine::Image> profilePic, bannerImage, bannerOtherTag;
  engine::Ref<engine::GameObject> OldAvatarParent, PlayerExperienceLabel, ContestantExperienceLabel;
  engine::Ref<engine::GameObject> ScoreParent, XPParent;
  engine::Ref<PlayerAvatarController> PlayerAvatar;
  engine::Ref<SeededAvatarController> ContestantAvatar;

  // A hidden row template of that size under parent.
  static LeaderboardBanner* Make(engine::GameObject* parent, const std::string& name, engine::Vector2 size);
  // A shown copy of this row's look under parent.
  LeaderboardBanner* Clone(engine::GameObject* parent) const;

  // `countryCode` "Rand" draws a flag; any other shows the player's own.
  void SetData(int rank, int score, const std::string& name, const std::string& countryCode, bool isPlayer,
               int experienceLevel, int experiencePoints);
  void SetRank(int rank);

  int rank() const { return rank_; }
  int score() const { return score_; }
  bool isPlayer() const { return isPlayer_; }
  const std::string& flag() const { return flag_; }

 private:
  engine::Vector2 size_;
  int rank_ = 0, score_ = 0;
  bool isPlayer_ = false;
  std::string flag_;
};
