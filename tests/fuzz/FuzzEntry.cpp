/*
 * Passes each libFuzzer input to FuzzOneInput, ignoring whether it was accepted.
 */
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzOneInput(data, size);
  return 0;
}
