/*
 * Describes one level as plain data and offers visitors that hand each field to a callback
 * together with its stored name. A reader and a writer can thus share one list of fields. A new
 * field has to go into both the struct and the visitor, or code that works through the visitor
 * will not see it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "board/PlayerType.h"
#include "board/TileData.h"

enum class LevelDifficulty : int32_t { Normal = 0, Hard = 1, Superhard = 2 };

// A level definition: board size, flags, moves, goals, spawn controls and the two layouts.
// Stored as a JSON asset whose members carry these field names.
struct LevelInfo {
  // TileIndex uses the width as the length of a row and the height to find the top row, so a
  // change of either without new layouts makes the lookups land on other tiles.
  int32_t Grid_Width = 6;
  int32_t Grid_Height = 6;
  LevelDifficulty difficulty = LevelDifficulty::Normal;
  bool Spawn = true;
  bool Sort = true;
  bool IsRandom = false;
  bool StopRocket = false;
  bool DynamicDiff = true;
  // Turns the automatic goal counts on: while it is false they return 0, whatever Waters holds.
  bool Dots = false;
  int32_t moves = 10;
  // Do not expect every goal field to be spelled like its GoalId: r_Balls is, but Ice and
  // SpecialItem are Ices and SpecialItems there.
  int32_t r_Balls = 0;
  int32_t g_Balls = 0;
  int32_t b_Balls = 0;
  int32_t y_Balls = 0;
  int32_t p_Balls = 0;
  int32_t Any_Balls = 0;
  int32_t Boxes = 0;
  // This and the next two are flags, not amounts, although GoalIds has counters of the same names.
  bool Cloud = false;
  bool Water = false;
  bool Goo = false;
  int32_t Ice = 0;
  int32_t SpecialItem = 0;
  int32_t Meteors = 0;
  int32_t NestingDos = 0;
  int32_t ChicksDull = 0;
  int32_t OneSideBlock = 0;
  int32_t Joker = 0;
  int32_t Switch = 0;
  int32_t Hexa = 0;
  int32_t Pairs = 0;
  int32_t Bugs = 0;
  int32_t Gems = 0;
  int32_t Owls = 0;
  int32_t Bulls = 0;
  int32_t Honey = 0;
  int32_t Bread = 0;
  int32_t Jam = 0;
  int32_t Log = 0;
  bool stopStreak = false;
  bool ForceSpawnPearls = false;
  // The visitor passes this exact spelling as the stored name, so a rename has to cover the
  // visitor and the stored levels together.
  bool ForceSpawnLayerdBombs = false;
  bool ForceSpawnChicksDull = false;
  bool ForceSpawnHexa = false;
  bool ForceSpawnPairs = false;
  bool ForceSpawnBugs = false;
  bool ForceSpawnGems = false;
  bool ForceSpawnOwls = false;
  bool ForceSpawnBulls = false;
  int32_t maxSpecialItemsOnBoard = 2;
  int32_t maxJokersOnBoard = 7;
  int32_t maxLayredBombOnBoard = 3;
  int32_t maxChicksDullOnBoard = 3;
  int32_t maxHexaOnBoard = 4;
  int32_t maxPairsOnBoard = 4;
  int32_t maxBugsOnBoard = 4;
  int32_t maxGemsOnBoard = 4;
  int32_t maxOwlsOnBoard = 4;
  int32_t maxBullsOnBoard = 4;
  int32_t BullsSpawnRate = 10;
  // One entry per cell in TileIndex order, so a 6 x 6 board takes 36; cells past the end of a
  // shorter list read as null.
  std::vector<TileData> Tiles;
  std::vector<PlayerType> AvailableColors;
  // The cell layer, in the same order as Tiles; the automatic goal counts compare the
  // ColorTileType of its entries.
  std::vector<TileData> Waters;
  bool isTime = false;
  int32_t Time = 0;

  // Both layers run row by row from the top row down, each row left to right.
  int TileIndex(int x, int z) const;
  // The pointer leads into the Tiles vector, so it must not be kept across a change of that
  // vector.
  const TileData* TileAt(int x, int z) const;
  const TileData* WaterAt(int x, int z) const;

  // Tiles of the cell layer of that kind; 0 when the layer is not used.
  int GetObjectivesAutomatic(PlayerType kind) const;
  // Forwards to GetObjectivesAutomatic, so the two always agree.
  int GetWaterObjectivesAutomatic(PlayerType kind) const;
  // Also writes a log line with the layout index of each ice tile it counts.
  int GetIceObjectivesAutomatic() const;
  // Appends every kind to AvailableColors (a developer helper).
  void Initialize();

  // Compares member by member, both layouts included.
  bool operator==(const LevelInfo&) const = default;
};

// Visits every field in declaration order as (name, member); used by the reader and the writer.
template <class Info, class Visitor>
void ForEachLevelInfoField(Info& info, Visitor&& v) {
  // Info may be const: a writer then gets read-only references, while a reader gets ones it can
  // assign. The visitor has to accept every member type here, which means int, bool, the
  // difficulty enum and the vectors.
  v("Grid_Width", info.Grid_Width);
  v("Grid_Height", info.Grid_Height);
  v("difficulty", info.difficulty);
  v("Spawn", info.Spawn);
  v("Sort", info.Sort);
  v("IsRandom", info.IsRandom);
  v("StopRocket", info.StopRocket);
  v("DynamicDiff", info.DynamicDiff);
  v("Dots", info.Dots);
  v("moves", info.moves);
  v("r_Balls", info.r_Balls);
  v("g_Balls", info.g_Balls);
  v("b_Balls", info.b_Balls);
  v("y_Balls", info.y_Balls);
  v("p_Balls", info.p_Balls);
  v("Any_Balls", info.Any_Balls);
  v("Boxes", info.Boxes);
  v("Cloud", info.Cloud);
  v("Water", info.Water);
  v("Goo", info.Goo);
  v("Ice", info.Ice);
  v("SpecialItem", info.SpecialItem);
  v("Meteors", info.Meteors);
  v("NestingDos", info.NestingDos);
  v("ChicksDull", info.ChicksDull);
  v("OneSideBlock", info.OneSideBlock);
  v("Joker", info.Joker);
  v("Switch", info.Switch);
  v("Hexa", info.Hexa);
  v("Pairs", info.Pairs);
  v("Bugs", info.Bugs);
  v("Gems", info.Gems);
  v("Owls", info.Owls);
  v("Bulls", info.Bulls);
  v("Honey", info.Honey);
  v("Bread", info.Bread);
  v("Jam", info.Jam);
  v("Log", info.Log);
  v("stopStreak", info.stopStreak);
  v("ForceSpawnPearls", info.ForceSpawnPearls);
  v("ForceSpawnLayerdBombs", info.ForceSpawnLayerdBombs);
  v("ForceSpawnChicksDull", info.ForceSpawnChicksDull);
  v("ForceSpawnHexa", info.ForceSpawnHexa);
  v("ForceSpawnPairs", info.ForceSpawnPairs);
  v("ForceSpawnBugs", info.ForceSpawnBugs);
  v("ForceSpawnGems", info.ForceSpawnGems);
  v("ForceSpawnOwls", info.ForceSpawnOwls);
  v("ForceSpawnBulls", info.ForceSpawnBulls);
  v("maxSpecialItemsOnBoard", info.maxSpecialItemsOnBoard);
  v("maxJokersOnBoard", info.maxJokersOnBoard);
  v("maxLayredBombOnBoard", info.maxLayredBombOnBoard);
  v("maxChicksDullOnBoard", info.maxChicksDullOnBoard);
  v("maxHexaOnBoard", info.maxHexaOnBoard);
  v("maxPairsOnBoard", info.maxPairsOnBoard);
  v("maxBugsOnBoard", info.maxBugsOnBoard);
  v("maxGemsOnBoard", info.maxGemsOnBoard);
  v("maxOwlsOnBoard", info.maxOwlsOnBoard);
  v("maxBullsOnBoard", info.maxBullsOnBoard);
  v("BullsSpawnRate", info.BullsSpawnRate);
  // Passed as a whole vector; the tiles inside are not visited from here, which is what
  // ForEachTileDataField is for.
  v("Tiles", info.Tiles);
  v("AvailableColors", info.AvailableColors);
  v("Waters", info.Waters);
  v("isTime", info.isTime);
  v("Time", info.Time);
}

template <class Tile, class Visitor>
void ForEachTileDataField(Tile& tile, Visitor&& v) {
  // Follows the same pattern for a single tile, so a new TileData member needs a line here too.
  v("TileType", tile.TileType);
  v("ColorTileType", tile.ColorTileType);
  v("ColorVariation", tile.ColorVariation);
  v("DirectionVariation", tile.DirectionVariation);
  v("TileValue", tile.TileValue);
  v("TileWaterValue", tile.TileWaterValue);
}
