#pragma once

// Monetisation switches. (Only the fields read so far.)
struct MontizationTweaks {
  bool PlaneMode = true;  // the offline-play gate stays in place
};
