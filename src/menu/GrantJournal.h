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
//
// An entry also carries the caller's marks: the preference entries that say the reward was paid.
// They are written with the lines and set in the step that credits the last line (or when the
// entry closes with none left), so a kill never leaves the reward paid and still on offer, nor
// marked and unpaid. An event paying its phase reward:
//
//   int id = GrantJournal::Open({GrantJournal::BaseLine(coins, 500)}, {},
//                               {GrantJournal::IntMark("EventPhase3Claimed", 1),
//                                GrantJournal::TextMark("EventOwedUntil", "")});
//   GrantJournal::CreditAll(id, false);  // the 500 coins, then both marks
//   GrantJournal::Close(id);
//
// The event offers the reward again only while "EventPhase3Claimed" is not 1.
class GrantJournal {
 public:
  using Line = Game::Scripts::Data::PendingGrantLine;
  using Setting = Game::Scripts::Data::PendingGrantSetting;
  using Mark = Game::Scripts::Data::PendingGrantMark;

  // A new entry, saved (and its settings written and saved to the preferences) before it
  // returns; 0 when there is no economy record (then grants go straight to their sinks, and the
  // marks are set at once).
  static int Open(const std::vector<Line>& lines = {}, const std::vector<Setting>& settings = {},
                  const std::vector<Mark>& marks = {});
  // A new entry put in the economy record without saving it: for a caller whose own write of
  // that record (a purchase's ledger batch) saves it with the rest. 0 without a record.
  static int Note(const std::vector<Line>& lines, const std::vector<Mark>& marks);
  static Mark IntMark(const std::string& key, int value);
  static Mark TextMark(const std::string& key, const std::string& text);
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
  // Finishes every entry a run left behind (all its lines credited, its marks set) and removes
  // it. One with piggy-bank coins waits while the piggy bank is on but not there yet.
  static void Recover();
  // The entries that waited for the piggy bank: called by the bank once it takes credits.
  static void FinishWaiting();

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
  // False when the entry must wait (it is kept).
  static bool Finish(int id, bool recovering);
  static void ApplySettings(const std::vector<Setting>& settings);
  static void ApplyMarks(Game::Scripts::Data::PendingGrantData& entry);
  static bool OthersDone(const Game::Scripts::Data::PendingGrantData& entry, int line);
  static bool MustWait(const Line& line);
  static void Saved(Game::Scripts::Data::EconomyData& record);

  // Credits made inside a batch leave their done marks for the batch's last save.
  struct Batch {
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  static inline std::vector<int> waiting_;
  static inline int current_ = 0;
  static inline int batch_ = 0;
  static inline bool unsaved_ = false;
};
