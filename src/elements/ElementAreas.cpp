/*
 * Collects cells or pieces around a place on the board without changing the board. Both walks
 * return lists free of duplicates in a repeatable order, using linear searches that suit small
 * groups.
 */
#include "elements/ElementAreas.h"

#include <algorithm>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"

std::vector<ContainerGrid*> ElementAreas::Cluster8(const GameBoardManager& board, ContainerGrid* start,
                                                   const std::function<bool(const ContainerGrid&)>& member,
                                                   const std::function<bool(const ContainerGrid&)>& stoppedIf,
                                                   bool* stopped) {
  std::vector<ContainerGrid*> out;
  if (stopped) *stopped = false;
  // A null or non-member start gives an empty list, with stopped already reset to false.
  if (!start || !member(*start)) return out;
  auto known = [&out](const ContainerGrid* c) { return std::find(out.begin(), out.end(), c) != out.end(); };
  // Explicit stack of (cell, next neighbour index) so that the order is the recursive walk's.
  std::vector<std::pair<ContainerGrid*, std::vector<ContainerGrid*>>> stack;
  auto enter = [&](ContainerGrid* c) {
    out.push_back(c);
    // Finding a stopper only sets the flag; the walk goes on, so the group returned is still
    // complete.
    if (stopped && stoppedIf && stoppedIf(*c)) *stopped = true;
    std::vector<ContainerGrid*> around = board.GetEightNaighbours(c);
    // Neighbours are taken from the back, so A, B, C is stored as C, B, A and A is visited first.
    std::reverse(around.begin(), around.end());
    stack.emplace_back(c, std::move(around));
  };
  enter(start);
  while (!stack.empty()) {
    auto& pending = stack.back().second;
    if (pending.empty()) {
      stack.pop_back();
      continue;
    }
    ContainerGrid* next = pending.back();
    pending.pop_back();
    // Membership in the list is tested on taking a cell, not on storing it, because a deeper
    // branch may have reached it meanwhile. Entering can reallocate the stack, so pending must not
    // be used after this.
    if (next && member(*next) && !known(next)) enter(next);
  }
  return out;
}

std::vector<BallManager*> ElementAreas::AreaPieces(const GameBoardManager& board,
                                                   const std::vector<ContainerGrid*>& cells,
                                                   const AreaOptions& options) {
  std::vector<BallManager*> out;
  auto add = [&](BallManager* p) {
    if (!p || (options.skip && options.skip(*p))) return;
    if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  };
  for (ContainerGrid* cell : cells) {
    if (!cell) continue;
    if (options.includeCenter) add(cell->GetBall());
    // Without includeCenter, a listed cell's piece can still enter here as the neighbour of
    // another listed cell.
    for (BallManager* p : board.GetEightNaighbours(cell->GridX, cell->GridZ)) add(p);
  }
  return out;
}
