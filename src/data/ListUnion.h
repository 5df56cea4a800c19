#pragma once

#include <algorithm>
#include <vector>

namespace Game::Scripts::Data {

// The own list keeps its order; each id of `other` it lacks is appended in `other`'s order.
// Duplicates already in the own list stay.
inline void UnionInto(std::vector<int>& own, const std::vector<int>& other) {
  for (int id : other) {
    if (std::find(own.begin(), own.end(), id) == own.end()) own.push_back(id);
  }
}

}  // namespace Game::Scripts::Data
