#pragma once

#include <utility>
#include <vector>

namespace engine {

// Moves the items of list that match to the end of gone and closes the gaps, keeping the order
// of both. Nothing is destroyed here: the caller lets go of what it took out once the list is
// settled, so that a destructor which adds to or removes from the list finds it whole. match
// only looks.
template <class T, class Match>
void TakeOut(std::vector<T>& list, Match match, std::vector<T>& gone) {
  auto kept = list.begin();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (match(*it)) {
      gone.push_back(std::move(*it));
    } else {
      if (kept != it) *kept = std::move(*it);
      ++kept;
    }
  }
  list.erase(kept, list.end());
}

}  // namespace engine
