#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class PlayerAvatarController;
class SeededAvatarController;

// One leaderboard row of the trophy tournament: rank, medal, badge, name, reward gift and
// trophies. A bot's row shows the seeded badge of its name; the player's row ("*") shows the
// player's own badge and reads as "You" on the player's row art. The gift opens the rewards
// bubble of the row's place (the footer copy: of the player's place).
class TrophyTournamentEntryController : public engine::Component {
 public:
  static constexpr int kMedals = 3;
  static constexpr std::array<const char*, kMedals> MedalSprites = {"Medal1YellowCircle", "Medal2GreyCircle",
                                                                    "Medal3BrownCircle"};
  // One per bundle skin.
  static constexpr std::array<const char*, 4> RewardSprites = {"TrophyGift0OrangeBox", "TrophyGift1PurpleBox",
                                                               "TrophyGift2PinkBox", "TrophyGift3CyanBox"};
  // 0 a bot's row, 1 the player's.
  static constexpr std::array<const char*, 2> EntrySprites = {"ContestantRowPanel", "PlayerRowPanel"};

  engine::Ref<engine::Image> EntryImage, MedalIcon;
  engine::Ref<engine::Text> RankText, NameText, ProgressText;
  engine::Ref<engine::GameObject> RewardButton;
  engine::Ref<SeededAvatarController> SeededAvatar;  // a bot's badge, from its name
  engine::Ref<PlayerAvatarController> PlayerAvatar;  // the player's own
  bool IsFooterEntry = false;

  // Builds a row under parent (size in reference units).
  static TrophyTournamentEntryController* Create(engine::GameObject* parent, float width, float height, float y,
                                                 bool footer = false);
  // rewardSkin: the bundle skin of the place's reward, or -1 for a place without one.
  void UpdateEntry(int rank, const std::string& name, int progress, int rewardSkin);
  // Slides the row in from the right after delay seconds.
  void AnimateEntry(float delay);
};
