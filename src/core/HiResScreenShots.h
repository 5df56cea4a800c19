#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The makers' screenshot keys: space pauses and resumes the game's time, "t" saves the level
// picture, "s" a store picture and "g" a grid picture, all as PNG files in the data folder.
class HiResScreenShots : public SingletonMB<HiResScreenShots> {
 public:
  // Found from its Awake on, the first one only (see SingletonMB).
  static constexpr bool kPublishesItself = true;

  static constexpr const char* kScreenshotKey = "Screenshot";
  static constexpr const char* kGridScreenshotKey = "GridScreenshot";
  static constexpr const char* kLevelImagesFolder = "Resources/Level Images";
  // Rows the grid picture is moved up by.
  static constexpr int kGridOffset = 960;


  int screenshotCount = 1;
  int gridScreenshotCount = 1;
  bool isPauseGame = false;  // nothing reads it

  // Where the captures go: "<data>/Resources/Level Images/<scene>_Frame.png" and
  // "<data>/<scene>_<n>_<width>X<height>.png".
  static std::string LevelImagePath();
  static std::string StorePath(int counter);

 protected:
  void Awake() override;
  void OnDestroySpecific() override;
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Routine TakeLevelImage();
  engine::Routine TakeStoreShot(bool grid);
};
