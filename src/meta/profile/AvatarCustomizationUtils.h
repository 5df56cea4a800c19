#pragma once

#include <string>

// The badge of a generated contestant, from its name alone: the same name always looks the same,
// on every screen, with nothing stored. The avatar comes from the sum of the name's ASCII bytes,
// the frame from that sum without its first two bytes.
class AvatarCustomizationUtils {
 public:
  static constexpr int MAXIMUM_LEVEL = 50;
  static constexpr int kDefaultGoldenRange = 2;
  static constexpr int kGoldenFrameId = -999;  // the monthly pass's frame: drawn apart, no sprite

  // The raw sums (not list positions): s, and s less the first two bytes.
  static int GetSeededAvatarIndex(const std::string& name);
  static int GetSeededFrameIndex(const std::string& name);

  struct Badge {
    int avatar = 0;
    int frame = 0;        // meaningless when golden
    bool golden = false;  // the golden frame and name style
    int level = 1;        // within two levels of the player's
  };
  // The look of a name with avatars and frames in the lists, the golden range, whether the
  // monthly pass runs and the player's own level.
  static Badge SeededBadge(const std::string& name, int avatars, int frames, int goldenRange, bool passRunning,
                           int playerLevel);
};
