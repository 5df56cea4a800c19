#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input: a level definition text. A definition the loader accepts is also built
// into a board and run for its first pass; any crash or broken board invariant aborts.
// Returns whether the loader accepted the text.
bool FuzzOneLevel(const uint8_t* data, size_t size);
