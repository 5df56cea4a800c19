#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Stars flying to the level's star counter: each one that lands raises the level's stars.
// (The stars only; the other collectibles' flights come with the flying collectibles.)
class AddCointEffect : public SingletonMB<AddCointEffect> {
 public:
  static constexpr float kFlightTime = 0.5f;
  static constexpr float kStarSize = 70.f;

  engine::Ref<engine::GameObject> starTarget;  // the star counter's icon, on the level's canvas
  engine::Ref<engine::Text> starText;          // the counter's number
  int flying = 0;

  // A star from `from`: a point on the board when toScreen, else a point of the canvas (its
  // local units). Without a canvas to fly on, the star counts at once.
  void AddNewLive(engine::Vector3 from, bool toScreen);

 private:
  void Land();
};
