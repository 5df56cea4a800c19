#pragma once

#include <string>

#include "core/SingletonMB.h"

class RewardLayer;

// The scenes' maker of reward layers: a fresh layer for every showing, under its own object
// (which sits on the scene's canvas).
class RewardSystem : public SingletonMB<RewardSystem> {
 public:
  std::string RewardLayer = "RewardLayer";  // the layer's template

  // The new layer, in level-scene mode when no menu controller exists; null (logged) without
  // its template.
  ::RewardLayer* InitRewardLayer();
  // Registers the layer's and the view's templates (once per process).
  static void RegisterTemplates();

 protected:
  void Awake() override;
};
