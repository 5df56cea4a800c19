#pragma once

#include <cmath>

// A delay given in float seconds (0.15f is 0.15000000596 s) as the double the clock means: the
// nearest microsecond. Without it a wait of "0.15 s" would end a frame late whenever 0.15 s is
// a whole number of frames.
inline double ExactSeconds(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }
