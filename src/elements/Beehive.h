#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// One beehive: its honey drip look and its own cool-down between two honeys.
class Beehive : public engine::Component {
 public:
  // The dripping-honey look; hidden for good once the level's honey is given.
  engine::Ref<engine::GameObject> honeyDrip;
  // Seconds until the hive can give honey again; counts down every frame and rests at 0.
  float giveHoneyCoolDown = 0;

  // Gives the hive piece its drip look.
  void Dress();
  // The hive's pulse as it gives one honey.
  void PlayHoneyGiven();

 protected:
  void Update() override;
};
