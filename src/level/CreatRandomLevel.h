#pragma once

#include "core/SingletonMB.h"
#include "level/LevelMode.h"

// Decides the mode of the level being played. (Only the mode so far; the level session brings
// the choice itself.)
class CreatRandomLevel : public SingletonMB<CreatRandomLevel> {
 public:
  LevelMode levelMode = LevelMode::Normal;
};
