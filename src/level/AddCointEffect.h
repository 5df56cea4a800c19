#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Collectibles flying from the board to their counters: a star to the level's star counter
// (counted when it lands), a pearl, a honey drop or a fossil to its goal slot.
class AddCointEffect : public SingletonMB<AddCointEffect> {
 public:
  static constexpr float kFlightTime = 0.5f;
  static constexpr float kStarSize = 70.f;
  static constexpr int kDailyStarQuest = 3;
  static constexpr int kWeeklyStarQuest = 8;

  engine::Ref<engine::GameObject> starTarget;  // the star counter's icon, on the level's canvas
  engine::Ref<engine::Text> starText;          // the counter's number
  engine::Ref<engine::GameObject> specialItemEndT, honeyEndT, fosseilEndT;  // their goal slots
  int flying = 0;
  int itemsLanded = 0;  // pearls, honey and fossils

  // A star from `from`: a point on the board when toScreen, else a point of the canvas (its
  // local units). Without a canvas to fly on, the star counts at once.
  void AddNewLive(engine::Vector3 from, bool toScreen);
  void AddSpecialItem(engine::Vector3 from, bool toScreen);
  void AddHoneyItem(engine::Vector3 from, bool toScreen);
  void AddFossielItem(engine::Vector3 from, bool toScreen);
  // A star reached the counter: the star quests and the piggy race count it.
  void OnStarCollected();

 private:
  // Every counted star, of a level or a mini-game, feeds the piggy race, joined or not.
  static void FeedPiggyRace();
  void Land();
  // An item to its slot: honey and fossils rise and grow first, pearls go straight.
  void FlyItem(engine::Vector3 from, bool toScreen, engine::GameObject* slot, const char* sprite, bool rises);
};
