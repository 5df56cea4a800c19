#pragma once

#include "elements/GB_Element.h"

// Meteors: a landing rule that takes away an owl arriving on the bottom row. The registry holds
// no meteors line and no level reaches it (the level's Meteors count and the scene's meteors
// template are read by nothing); it needs its board given (GB) before it can remove anything.
class GB_Meteors : public GB_Element {
 public:
  using GB_Element::GB_Element;
  static constexpr double kHideAfter = 0.35;
  static constexpr float kRemoveAfter = 1.0f;

  void ReachedPoint(BallManager* droppingBallMgr, int emptyZ);
  void ActivateLogic();
};
