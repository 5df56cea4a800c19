#pragma once

// The first scene of the app: the persistent services of the whole run, each on its own object
// kept across scene loads, and the first scene's controller with its fader.
class SplashScene {
 public:
  static void Build();
};
