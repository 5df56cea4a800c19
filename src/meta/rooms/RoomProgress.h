#pragma once

#include <span>
#include <string>

#include "data/RRenData.h"
#include "meta/rooms/RoomSOS.h"

// The saved room lists kept in line with the catalogues, and the progress the map cards show.
// Every saved room holds Tasks + 1 task entries: the last belongs to no task and stays -1, so
// every total over a room's entries leaves it out.
class RoomProgress {
 public:
  // Brings the saved lists in line with the catalogues (the rooms map does this each time it
  // starts, before any room is loaded): fills the current room and group, grows the themed
  // list, grows and trims the main list and rewrites wrong ids, resetting rooms that lie after
  // the current one. Saves the record.
  static void SyncSavedLists(Game::Scripts::Data::RRenData& data, std::span<const RoomSOS> rooms,
                             std::span<const RoomSOS> themed);
  // A saved room with `tasks` tasks, none bought.
  static Game::Scripts::Data::RoomData FreshRoom(int roomId, int tasks);

  // Bought tasks of a room out of its tasks, 0..1 (0 for a room without tasks).
  static double RoomFraction(const Game::Scripts::Data::RoomData& room, int tasks);
  // Bought tasks over the whole themed list out of its task entries less the spare ones.
  static double ThemedFraction(const Game::Scripts::Data::RRenData& data);
  // The percentage shown on a card: the fraction x 100 cut toward zero, then "%".
  static std::string PercentText(double fraction);

 private:
  static int Bought(const Game::Scripts::Data::RoomData& room);
};
