#pragma once

// The live-operations adapter's switch: off by default.
struct ElevatixConfigs {
  bool Elevatix = false;
};
