#pragma once

#include <cstddef>
#include <cstdint>

// The one entry point of a fuzz target: takes one input, aborts on a broken rule, and says
// whether the input was accepted as valid data. Fed by libFuzzer (FuzzEntry.cpp) or by the
// plain driver (FuzzDriver.cpp).
bool FuzzOneInput(const uint8_t* data, size_t size);
