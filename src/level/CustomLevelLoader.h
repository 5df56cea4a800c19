#pragma once

#include "core/SingletonMB.h"
#include "board/LevelInfo.h"

// Developer level override: with useCustomLevel set the level session plays levelSOS with the
// switches below (the level session, the boosters, the tutorial and the scene switch read it).
// It counts only where the developer tools are allowed (see DebugHack).
class CustomLevelLoader : public SingletonMB<CustomLevelLoader> {
 public:
  bool useCustomLevel = false;
  LevelInfo levelSOS;
  bool ISDotsLevels = true;
  bool ISSquareConnect = true;
  bool ISBoom1Ball = true;
  bool ISBoxHint = true;
  bool ISWinStreak = true;
  bool IsNewSequence = true;
  bool UnlimitedBoosters = false;

  // The loader whose override is in force, or null.
  static CustomLevelLoader* Active();

 protected:
  void Awake() override;
};
