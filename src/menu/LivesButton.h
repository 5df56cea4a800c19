#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The lives of the top bar: the count in the preference "Lives" (full when absent) and its
// label. (The least the play button needs: the count, spending one, the label; the refill
// timer and buying lives come with the lives themselves.)
class LivesButton : public SingletonMB<LivesButton> {
 public:
  static constexpr const char* kLives = "Lives";
  static constexpr int kMaximumLives = 5;

  engine::Ref<engine::Text> livesText;

  static int GetMaximumLives();
  static int GetLives();
  static void SetLives(int lives);
  // Spends one life, unless unlimited lives run or none is left.
  void LessLive();
  void UpdateLabel();

 protected:
  void Start() override;
};
