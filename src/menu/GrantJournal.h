#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/PlacementType.h"
#include "data/PendingGrantData.h"
#include "menu/CollectionRewardItem.h"

namespace Game::Scripts::Data {
class EconomyData;
}

// Makes every reward credited exactly once, whenever the game is quit or killed. A reward about
// to be shown is written to the records first (an entry with one line per item, and the
// preference entries that go with it); each line is credited in three saved steps: its sink's
// balance is noted, the credit is made (saved by its sink), the line is marked done. A start
// that finds an entry (the next menu) finishes it: lines not begun are credited, a line whose
// balance still reads as noted is credited, one whose balance moved only marked done.
//
// The reward layer opens an entry for each showing and credits its badges and videos through
// it; the caller's own grant in the layer's finish callback (CollectionReward.Grant) runs inside
// the entry's scope and takes the matching base lines. A grant outside any scope is an entry of
// its own.
class GrantJournal {
 public:
  using Line = Game::Scripts::Data::PendingGrantLine;
  using Setting = Game::Scripts::Data::PendingGrantSetting;

  // A new entry, saved (and its settings written and saved to the preferences) before it
  // returns; 0 when there is no economy record (then grants go straight to their sinks).
  static int Open(const std::vector<Line>& lines = {}, const std::vector<Setting>& settings = {});
  static Line BaseLine(int kind, int value, int cell = -1);
  static Line BadgeLine(int kind, int cell, int multiplier);

  // Credits the first base line of that kind and value not yet credited (a new line when none
  // is left).
  static void GrantBase(int id, int kind, int value, PlacementType placement, bool bypassAnimation);
  // Credits every line not yet credited as it was written (its own placement).
  static void CreditAll(int id, bool bypassAnimation);
  // Credits every base line not yet credited.
  static void GrantAllBase(int id, PlacementType placement, bool bypassAnimation);
  // Credits the cell's badge of that multiplier: (m - 1) x what the cell holds so far. Returns the
  // amount credited.
  static int CreditBadge(int id, int cell, int multiplier);
  // An extra of the layer (a video doubling of one cell).
  static Line ExtraLine(int kind, int value, int cell, PlacementType placement, const std::string& subPlacement);
  // Adds lines to an open entry in one save, crediting none (the entry's steps credit them).
  static void AddLines(int id, const std::vector<Line>& lines);
  // Adds the extras together (one save: all or none survive a crash), then credits each.
  static void CreditExtras(int id, const std::vector<Line>& extras);
  // The showing is over: badges not yet landed are credited, base lines the caller did not take
  // are dropped, the entry is removed.
  static void Close(int id);
  // Finishes every entry a run left behind (all its lines credited) and removes it.
  static void Recover();

  // Grants items: inside a scope through its entry's base lines, else as an entry of their own.
  static void GrantItems(const std::vector<CollectionRewardItem>& items, PlacementType placement,
                         bool bypassAnimation);

  static const Game::Scripts::Data::PendingGrantData* Find(int id);
  static int PendingCount();
  // What the cell holds: its base and the extras already credited.
  static int CellTotal(int id, int cell);

  // While one lives, CollectionReward.Grant goes through the entry.
  class Scope {
   public:
    explicit Scope(int id);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    int previous_;
  };
  static int Current() { return current_; }

  // Called after each step of the journal is on disk (tests stop a run there).
  static inline std::function<void()> onStepSaved;

 private:
  static Game::Scripts::Data::EconomyData* Record();
  static int IndexOf(const Game::Scripts::Data::EconomyData& record, int id);
  static void CreditLine(int id, int line, bool bypassAnimation);
  static void Finish(int id, bool recovering);
  static void ApplySettings(const std::vector<Setting>& settings);
  static void Saved(Game::Scripts::Data::EconomyData& record);

  // Credits made inside a batch leave their done marks for the batch's last save.
  struct Batch {
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  static inline int current_ = 0;
  static inline int batch_ = 0;
  static inline bool unsaved_ = false;
};
