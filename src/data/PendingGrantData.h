#pragma once

#include <string>
#include <vector>

namespace Game::Scripts::Data {

// One item of a reward that has been shown but not yet credited in full.
struct PendingGrantLine {
  static constexpr int kPending = 0;
  static constexpr int kCrediting = 1;  // its sink's balance before is noted; the credit may be on disk
  static constexpr int kDone = 2;

  int Kind = -1;        // the reward kind number
  int Value = 0;        // amount; for a badge line worked out when it is credited
  int Cell = -1;        // the display cell it belongs to (-1: none)
  int Multiplier = 0;   // > 0: the badge of that cell, (Multiplier - 1) x what the cell holds
  bool Base = true;     // part of the shown reward itself, granted by its caller
  int Placement = 1;    // PlacementType number of the ledger report
  std::string SubPlacement;
  int State = kPending;
  std::string Before;   // the sink's balance just before the credit (kCrediting)

  template <class V>
  void Fields(V& v) {
    v("Kind", Kind);
    v("Value", Value);
    v("Cell", Cell);
    v("Multiplier", Multiplier);
    v("Base", Base);
    v("Placement", Placement);
    v("SubPlacement", SubPlacement);
    v("State", State);
    v("Before", Before);
  }
};

// A preference entry that belongs to the grant (a consumed chest, an emptied meter): set again
// whenever the grant is finished, so it is on disk together with the credit.
struct PendingGrantSetting {
  std::string Key;
  int Value = 0;

  template <class V>
  void Fields(V& v) {
    v("Key", Key);
    v("Value", Value);
  }
};

// A caller's preference entry that says the grant was paid ("claimed", "owed", "phase ended"):
// written with the lines and set when the last line is credited, so the mark and the credit
// are never on disk one without the other. A text when IsText, else the number.
struct PendingGrantMark {
  std::string Key;
  int Value = 0;
  std::string Text;
  bool IsText = false;

  template <class V>
  void Fields(V& v) {
    v("Key", Key);
    v("Value", Value);
    v("Text", Text);
    v("IsText", IsText);
  }
  bool operator==(const PendingGrantMark&) const = default;
};

// A reward between its showing and its full credit.
struct PendingGrantData {
  int Id = 0;
  std::vector<PendingGrantLine> Lines;
  std::vector<PendingGrantSetting> Settings;
  std::vector<PendingGrantMark> Marks;
  bool MarksSet = false;  // the marks are saved in the preferences

  template <class V>
  void Fields(V& v) {
    v("Id", Id);
    v("Lines", Lines);
    v("Settings", Settings);
    v("Marks", Marks);
    v("MarksSet", MarksSet);
  }
};

}  // namespace Game::Scripts::Data
