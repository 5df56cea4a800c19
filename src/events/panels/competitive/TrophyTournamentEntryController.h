#pragma once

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
// player's own badge and reads as "You" on the player's colour.
class TrophyTournamentEntryController : public engine::Component {
 public:
  static constexpr int kMedals = 3;

  engine::Ref<engine::Image> EntryImage;
  engine::Ref<engine::Text> RankText, NameText, ProgressText;
  engine::Ref<engine::GameObject> Medal, RewardButton;
  engine::Ref<SeededAvatarController> SeededAvatar;  // a bot's badge, from its name
  engine::Ref<PlayerAvatarController> PlayerAvatar;  // the player's own

  // Builds a row under parent (size in reference units).
  static TrophyTournamentEntryController* Create(engine::GameObject* parent, float width, float height, float y);
  void UpdateEntry(int rank, const std::string& name, int progress, int rewardedRanks);
  // Slides the row in from the right after delay seconds.
  void AnimateEntry(float delay);
};
