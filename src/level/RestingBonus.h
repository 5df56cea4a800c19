#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Extra moves for a player back after days away: a pop-up shows the bonus and the tap flies the
// moves onto the moves counter one by one.
class RestingBonus : public SingletonMB<RestingBonus> {
 public:
  static constexpr double kShowDelay = 2.3;
  static constexpr int kMaxMoves = 10;
  static constexpr int kMinMoves = 2;

  engine::Ref<engine::GameObject> popUp;
  engine::Ref<engine::Text> moves;  // the level's moves text
  engine::Ref<engine::Text> extraMoves1, extraMoves2, extraMoves3;
  int ExtraMoves = 8;

  void GiveReward();
  // The player's tap on the pop-up's button.
  void RemoveAndAdd();
  void AddMove();
  void ResetValues();

 protected:
  void Awake() override;
};
