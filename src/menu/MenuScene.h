#pragma once

// The menu scene. (A stand-in until the menu brings its screens: the menu manager, a play
// button that opens the level scene, and the fader.)
class MenuScene {
 public:
  static constexpr const char* kPlayButton = "MenuCanvas/PlayButton";

  static void Build();
};
