#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class SeededAvatarController;

// One row of the champions league: rank (a medal and the reward badge for 1 to 3), the rival's
// seeded badge and name, the crowns.
class RankBar : public engine::Component {
 public:
  static constexpr int kGoldenRange = 8;

  bool isPlayer = false;
  int rank = 0;
  int crowns = 0;
  engine::Ref<engine::GameObject> rewardGold, rewardSilver, rewardBronze, gold, silver, bronze;
  engine::Ref<engine::Text> rankText, crownsText, nameText;
  engine::Ref<SeededAvatarController> avatarController;

  // A row of that width and height under parent.
  static RankBar* Make(engine::GameObject* parent, const std::string& name, float width, float height, bool player);
  // A rival's row: its badge and name from the name, its crowns.
  void UpdateValues(const std::string& dummyName, int rivalCrowns);
  void SetCrowns(int value);
  void SetRank(int value);
  // Medals and reward badges for ranks 1 to 3, the rank number below them.
  void CheckForTopThree();
};
