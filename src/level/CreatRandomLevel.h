#pragma once

#include <string>
#include <vector>

#include "core/LevelMode.h"
#include "core/SingletonMB.h"

// Answers whether a saga level is hard or super hard and keeps the mode and the main-track
// number of the level being played. Lives for the whole run.
class CreatRandomLevel : public SingletonMB<CreatRandomLevel> {
 public:
  // The authored difficulty lists of the early saga.
  static constexpr const char* kDifficultyAsset = "Saga/difficulty.json";
  static constexpr int kListedLevels = 100;  // maxLevel when the asset does not say

  std::vector<int> hard;       // saga levels up to maxLevel that are hard
  std::vector<int> superHard;  // and super hard
  int maxLevelInDotsLevel = 0;  // not read
  int maxLevel = kListedLevels;  // the highest level the two lists cover
  LevelMode levelMode = LevelMode::Normal;
  int RunningLevelNum = 0;  // the main-track definition being played

  bool IsHardLevel(int level) const;
  bool IsSHardLevel(int level) const;
  // Reads the two lists (absent: empty) and maxLevel (absent: kListedLevels) from the asset; a
  // missing or malformed asset keeps them, with a warning.
  // Waking loads them only when no call has yet.
  void LoadDifficultyLists(const std::string& asset = kDifficultyAsset);

 protected:
  void Awake() override;

 private:
  bool listsLoaded_ = false;
};
