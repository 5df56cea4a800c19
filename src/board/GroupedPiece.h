#pragma once

#include <vector>

#include "board/BallManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One cell of a multi-cell obstacle (a 2 x 2 oven or jam shelf, a straight log). The group's
// main cell holds its counter, looks and cool-down; a hit on any cell is handled by the main.
// Ungrouped cells (a faulty layout) have no main and take no hits.
class GroupedPiece : public engine::Component {
 public:
  bool partOfGroup = false;
  bool isMain = false;
  // The main cell; the main points to itself; empty on an ungrouped cell.
  engine::Ref<BallManager> main;
  // On the main: the other cells, in the order the group was found.
  std::vector<engine::Ref<BallManager>> members;
  // On the main: the group's removal has started, so an overlapping end-of-turn pass leaves it
  // (and its goal) alone.
  bool removing = false;

  // The main's component of type T for a cell of any group of that type; null when the piece
  // is missing, of another type or ungrouped.
  template <class T>
  static T* MainOf(BallManager* piece) {
    T* cell = piece ? piece->GetComponent<T>() : nullptr;
    BallManager* head = cell ? cell->main.Get() : nullptr;
    return head ? head->GetComponent<T>() : nullptr;
  }
  // The refusal shake when a touch on a cell cannot start a link (played by the main).
  virtual void Wiggle() {}
  // The piece's colour-blind glyphs follow the setting (for groups that show glyphs).
  virtual void UpdateColorBlindMode(bool /*flag*/) {}

 protected:
  // The refusal shake of a group's whole look, which ends at rest.
  static void WiggleLook(engine::GameObject* look);
};
