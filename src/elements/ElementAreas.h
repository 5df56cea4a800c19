#pragma once

#include <functional>
#include <vector>

class BallManager;
class ContainerGrid;
class GameBoardManager;

// The walks over the board that several elements share.
class ElementAreas {
 public:
  // The 8-connected group of start among the cells for which member holds: a depth-first walk
  // in the board's neighbour order (left, right, below, above, then the corners above-left,
  // above-right, below-left, below-right), each cell once, in the order first reached. When
  // stopped is given, stopped reports whether any member satisfies it.
  static std::vector<ContainerGrid*> Cluster8(const GameBoardManager& board, ContainerGrid* start,
                                              const std::function<bool(const ContainerGrid&)>& member,
                                              const std::function<bool(const ContainerGrid&)>& stoppedIf = nullptr,
                                              bool* stopped = nullptr);

  struct AreaOptions {
    // The cells' own pieces come first, each before its eight neighbours.
    bool includeCenter = true;
    // Pieces left out (walls, pieces already being removed...).
    std::function<bool(const BallManager&)> skip;
  };
  // The pieces on the cells and their eight neighbours, each once, in the order found.
  static std::vector<BallManager*> AreaPieces(const GameBoardManager& board, const std::vector<ContainerGrid*>& cells,
                                              const AreaOptions& options);
};
