#pragma once

// Constants shared by the board and the level session.
struct ConstantsGame {
  // Link length that fills the chain meter; the board sets it from the configuration.
  static inline int perfectValue = 9;
  static constexpr float BlastEffectDuration = 0.15f;
  // Physics layer of the pieces' pick colliders, and its mask for touch ray casts.
  static constexpr int BallLayer = 8;
  static constexpr int BallLayerMask = 1 << BallLayer;
  // Preference mirroring the number of level scenes opened.
  static constexpr const char* PPLaunchCount = "pp_launch_count";
};
