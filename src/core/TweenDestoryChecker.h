#pragma once

#include "engine/core/Component.h"

// Kills the tweens on its object's transform (without completing them) when it is destroyed.
class TweenDestoryChecker : public engine::Component {
 protected:
  void OnDestroy() override;
};
