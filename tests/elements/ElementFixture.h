#pragma once

#include <string>
#include <vector>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardLayers.h"
#include "tests/board/TurnFixture.h"

// A settled board with cell layers drawn as text, one row per line from the top row down:
// I ice, W water, C cloud, G grass, H hay, 1-9 a switch of that group, '.' nothing.
class ElementFixture : public TurnFixture {
 protected:
  static void Layers(LevelInfo& info, const std::vector<std::string>& rows) {
    info.Dots = true;
    info.Waters.clear();
    for (const std::string& row : rows) {
      for (char c : row) {
        TileData tile;
        tile.ColorTileType = PlayerType::Empty;
        switch (c) {
          case 'I': tile.ColorTileType = PlayerType::Ice; break;
          case 'W': tile.ColorTileType = PlayerType::Water; break;
          case 'C': tile.ColorTileType = PlayerType::Cloud; break;
          case 'G': tile.ColorTileType = PlayerType::Grass; break;
          case 'H':
            tile.ColorTileType = PlayerType::Grass;
            tile.TileWaterValue = -1;
            break;
          default:
            if (c >= '1' && c <= '9') {
              tile.ColorTileType = PlayerType::Switch;
              tile.TileWaterValue = c - '0';
            }
            break;
        }
        info.Waters.push_back(tile);
      }
    }
  }

  // The layout tile of cell (x, z) of a drawn level.
  static TileData& Tile(LevelInfo& info, int x, int z) {
    return info.Tiles.at(static_cast<size_t>(x + (info.Grid_Height - 1 - z) * info.Grid_Width));
  }
  static void Put(LevelInfo& info, PlayerType kind, int x, int z, int value = 0) {
    Tile(info, x, z).ColorTileType = kind;
    Tile(info, x, z).TileValue = value;
  }
  // The same with the piece's colour.
  static void Put(LevelInfo& info, PlayerType kind, PlayerColor color, int x, int z, int value = 0) {
    Put(info, kind, x, z, value);
    Tile(info, x, z).ColorVariation = color;
  }

  ContainerGrid* Cell(int x, int z) { return board().ContainerGrids().at(x, z).Get(); }
  GameBoardLayers& layers() { return *board().GBLayer(); }
  // Removes the piece of (x, z) the way a hit that removes it does, at once.
  void Remove(int x, int z) {
    if (BallManager* p = Piece(x, z)) board().Blast()->DestroyBallNow(p);
  }
};
