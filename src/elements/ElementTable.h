#pragma once

#include <vector>

struct ElementRow;

// The element handlers' lines of the board's registry: which handler owns which kinds, its
// place in the board's fixed orders and its end-of-turn phases. A new kind adds its line here.
class ElementTable {
 public:
  static const std::vector<ElementRow>& Rows();
  // Gives the board's registry this table (done once before main).
  static void Install();
};
