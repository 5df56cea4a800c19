#pragma once

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The lives of the top bar: the count in the preference "Lives" (missing reads as 0; the first
// run fills it) and its label. (The least the play button needs: the count, spending one, the
// label; the refill timer and buying lives come with the lives themselves.)
class LivesButton : public SingletonMB<LivesButton> {
 public:
  static constexpr const char* kLives = "Lives";
  static constexpr const char* kFirstRunLives = "FirstRunLives";

  engine::Ref<engine::Text> livesText;

  // 5, or 8 while the collectors pass runs.
  static int GetMaximumLives();
  static int GetLives();
  static void SetLives(int lives);
  // Spends one life, unless unlimited lives run or none is left.
  void LessLive();
  void UpdateLabel();

 protected:
  // The count is read again each time, so what the level scene changed shows.
  void OnEnable() override;
  void Start() override;
};
