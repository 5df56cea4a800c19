/*
 * Keeps a saved note of each reward while it is being credited, so that an interrupted run can be
 * completed without paying twice. Open stores an entry of lines, settings and marks; CreditLine
 * takes a line from pending through crediting to done, saving on the way; Finish credits what is
 * left, applies the marks and erases the entry. Recover runs Finish on entries left by an earlier
 * run, and FinishWaiting retries those held back for the piggy bank. The entries live in the
 * economy record, while batch_, unsaved_, current_ and waiting_ are shared between calls.
 */
#include "menu/GrantJournal.h"

#include <utility>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "menu/RewardSinks.h"

namespace {
constexpr engine::LogTag kLogTag{"Rewards"};
}  // namespace

using Game::Scripts::Data::EconomyData;
using Game::Scripts::Data::PendingGrantData;
using Kind = CollectionRewardItem::CollectionRewardType;

EconomyData* GrantJournal::Record() { return DataManager::Get<EconomyData>(); }

// A save writes the whole record, so it also covers done marks postponed by a batch; unsaved_ is
// cleared for that reason. onStepSaved runs after the write.
void GrantJournal::Saved(EconomyData& record) {
  unsaved_ = false;
  record.Save();
  if (onStepSaved) onStepSaved();
}

int GrantJournal::IndexOf(const EconomyData& record, int id) {
  for (size_t i = 0; i < record.PendingGrants.size(); ++i) {
    if (record.PendingGrants[i].Id == id) return static_cast<int>(i);
  }
  return -1;
}

// The pointer is good only until PendingGrants changes, so callers look the entry up again after a
// credit.
const PendingGrantData* GrantJournal::Find(int id) {
  EconomyData* record = Record();
  if (!record) return nullptr;
  int index = IndexOf(*record, id);
  return index < 0 ? nullptr : &record->PendingGrants[index];
}

int GrantJournal::PendingCount() {
  EconomyData* record = Record();
  return record ? static_cast<int>(record->PendingGrants.size()) : 0;
}

GrantJournal::Line GrantJournal::BaseLine(int kind, int value, int cell) {
  Line line;
  line.Kind = kind;
  line.Value = value;
  line.Cell = cell;
  return line;
}

// Value is left unset, because CreditLine works it out from the cell's total when the badge is
// credited.
GrantJournal::Line GrantJournal::BadgeLine(int kind, int cell, int multiplier) {
  Line line;
  line.Kind = kind;
  line.Cell = cell;
  line.Multiplier = multiplier;
  line.Base = false;
  line.SubPlacement = multiplier == 4 ? "SpinningWheel" : "RV";
  return line;
}

// Settings are absolute values, not increments, so applying them a second time during recovery
// gives the same result.
void GrantJournal::ApplySettings(const std::vector<Setting>& settings) {
  if (settings.empty()) return;
  for (const Setting& setting : settings) engine::Prefs::SetInt(setting.Key, setting.Value);
  engine::Prefs::Save();
  if (onStepSaved) onStepSaved();
}

GrantJournal::Mark GrantJournal::IntMark(const std::string& key, int value) {
  Mark mark;
  mark.Key = key;
  mark.Value = value;
  return mark;
}

GrantJournal::Mark GrantJournal::TextMark(const std::string& key, const std::string& text) {
  Mark mark;
  mark.Key = key;
  mark.Text = text;
  mark.IsText = true;
  return mark;
}

// MarksSet stops a second application within the run. If the run ends before the flag is saved,
// the marks are written again with the same values.
void GrantJournal::ApplyMarks(PendingGrantData& entry) {
  if (entry.MarksSet) return;
  entry.MarksSet = true;  // on disk with the entry's next step; until then the marks say it
  if (entry.Marks.empty()) return;
  for (const Mark& mark : entry.Marks) {
    if (mark.IsText) {
      engine::Prefs::SetString(mark.Key, mark.Text);
    } else {
      engine::Prefs::SetInt(mark.Key, mark.Value);
    }
  }
  engine::Prefs::Save();
  if (onStepSaved) onStepSaved();
}

// Adds the entry in memory only; it reaches the disk with the next save of the record. Without a
// record the marks are applied at once and 0 is returned, which callers treat as no entry.
int GrantJournal::Note(const std::vector<Line>& lines, const std::vector<Mark>& marks) {
  EconomyData* record = Record();
  if (!record) {
    engine::Log::Error(kLogTag, "no economy record; a grant is made without its safety note");
    PendingGrantData loose;
    loose.Marks = marks;
    ApplyMarks(loose);
    return 0;
  }
  PendingGrantData entry;
  entry.Id = record->NextGrantId++;
  if (record->NextGrantId <= 0) record->NextGrantId = 1;
  entry.Lines = lines;
  entry.Marks = marks;
  record->PendingGrants.push_back(std::move(entry));
  return record->PendingGrants.back().Id;
}

// The entry is saved before its settings are applied. If the run ends between the two, Finish
// finds the settings in the entry and applies them.
int GrantJournal::Open(const std::vector<Line>& lines, const std::vector<Setting>& settings,
                       const std::vector<Mark>& marks) {
  const int id = Note(lines, marks);
  EconomyData* record = Record();
  if (id == 0 || !record) {
    ApplySettings(settings);
    return 0;
  }
  record->PendingGrants.back().Settings = settings;
  Saved(*record);
  ApplySettings(settings);
  return id;
}

bool GrantJournal::OthersDone(const PendingGrantData& entry, int line) {
  for (size_t i = 0; i < entry.Lines.size(); ++i) {
    if (static_cast<int>(i) != line && entry.Lines[i].State != Line::kDone) return false;
  }
  return true;
}

// Base lines count in any state, other lines only once done. A base line of 50 and a pending badge
// give 50; after the badge has credited 50 the total is 100.
int GrantJournal::CellTotal(int id, int cell) {
  const PendingGrantData* entry = Find(id);
  if (!entry || cell < 0) return 0;
  int total = 0;
  for (const Line& line : entry->Lines) {
    if (line.Cell != cell) continue;
    if (line.Base || line.State == Line::kDone) total += line.Value;
  }
  return total;
}

// Credits one line, with saves around the grant so that a restart can tell how far it came. A
// missing entry or a finished line is left alone, so a repeated call pays nothing more.
void GrantJournal::CreditLine(int id, int lineIndex, bool bypassAnimation) {
  EconomyData* record = Record();
  int index = record ? IndexOf(*record, id) : -1;
  if (index < 0) return;
  if (lineIndex < 0 || static_cast<size_t>(lineIndex) >= record->PendingGrants[index].Lines.size()) {
    engine::Log::Error(kLogTag, "reward entry " + std::to_string(id) + " has no line " + std::to_string(lineIndex) +
                                    "; nothing credited");
    return;
  }
  Line& line = record->PendingGrants[index].Lines[lineIndex];
  if (line.State == Line::kDone) return;
  // The badge adds what is missing to reach the multiple: a cell total of 50 with multiplier 4
  // gives 3 * 50 = 150, making 200. The badge itself is not done yet, so it is not in the total.
  if (line.Multiplier > 0 && line.State == Line::kPending) {
    line.Value = (line.Multiplier - 1) * CellTotal(id, line.Cell);
  }
  line.State = Line::kCrediting;
  // The balance has to be read and saved before the grant, since Finish compares it with the later
  // balance to see whether the credit happened.
  line.Before = RewardSinks::Balance(line.Kind);
  Saved(*record);
  const Line credit = line;  // the sink may save the record, never moves it
  RewardSinks::Grant(credit.Kind, credit.Value,
                     {static_cast<PlacementType>(credit.Placement), credit.SubPlacement, bypassAnimation, !credit.Base});
  if (RewardSinks::IsTimed(credit.Kind)) engine::Prefs::Save();
  if (onStepSaved) onStepSaved();
  // The entry is looked up by id again after the sink and the callback have run.
  index = IndexOf(*record, id);
  if (index < 0) return;
  // Marks are applied before the last line is marked done, so an entry whose lines are all done on
  // disk does not lack its marks.
  if (OthersDone(record->PendingGrants[index], lineIndex)) ApplyMarks(record->PendingGrants[index]);
  Line& done = record->PendingGrants[index].Lines[lineIndex];
  done.State = Line::kDone;
  done.Before.clear();
  // Inside a batch the mark goes to disk with the next step: until then the moved balance
  // tells a restart the same.
  if (batch_ == 0) {
    Saved(*record);
  } else {
    unsaved_ = true;
  }
}

// Batches nest by counting. While one is open, CreditLine postpones the save of the done state.
GrantJournal::Batch::Batch() { ++batch_; }

// Only the outermost batch writes, and only if no later save has already covered the postponed
// state.
GrantJournal::Batch::~Batch() {
  if (--batch_ > 0 || !unsaved_) return;
  unsaved_ = false;
  if (EconomyData* record = Record()) Saved(*record);
}

// Picks the first pending base line of the same kind and value, so two equal lines are used up one
// after the other. If none matches, a new line is added and credited; without an entry the reward
// is granted directly, with no note.
void GrantJournal::GrantBase(int id, int kind, int value, PlacementType placement, bool bypassAnimation) {
  EconomyData* record = Record();
  int index = record ? IndexOf(*record, id) : -1;
  if (index < 0) {
    RewardSinks::Grant(kind, value, {placement, "", bypassAnimation, false});
    return;
  }
  std::vector<Line>& lines = record->PendingGrants[index].Lines;
  int found = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].Base && lines[i].State == Line::kPending && lines[i].Kind == kind && lines[i].Value == value) {
      found = static_cast<int>(i);
      break;
    }
  }
  if (found < 0) {
    lines.push_back(BaseLine(kind, value));
    found = static_cast<int>(lines.size()) - 1;
  }
  lines[found].Placement = static_cast<int>(placement);
  CreditLine(id, found, bypassAnimation);
}

void GrantJournal::GrantAllBase(int id, PlacementType placement, bool bypassAnimation) {
  Batch batch;
  const PendingGrantData* entry = Find(id);
  if (!entry) return;
  for (size_t i = 0; i < entry->Lines.size(); ++i) {
    // The previous credit may have changed the record, so the pointer is fetched again before it
    // is used.
    entry = Find(id);
    if (!entry) return;
    const Line& line = entry->Lines[i];
    if (line.Base && line.State == Line::kPending) GrantBase(id, line.Kind, line.Value, placement, bypassAnimation);
  }
}

// Unlike GrantAllBase this also credits extras and badges. The line count is read anew on each
// turn.
void GrantJournal::CreditAll(int id, bool bypassAnimation) {
  Batch batch;
  for (size_t i = 0;; ++i) {
    const PendingGrantData* entry = Find(id);
    if (!entry || i >= entry->Lines.size()) return;
    if (entry->Lines[i].State != Line::kDone) CreditLine(id, static_cast<int>(i), bypassAnimation);
  }
}

// Returns the amount the badge added, for example 150, or 0 if the entry is gone or no unfinished
// line matches the cell and multiplier.
int GrantJournal::CreditBadge(int id, int cell, int multiplier) {
  const PendingGrantData* entry = Find(id);
  if (!entry) return 0;
  for (size_t i = 0; i < entry->Lines.size(); ++i) {
    const Line& line = entry->Lines[i];
    if (line.Cell != cell || line.Multiplier != multiplier || line.State == Line::kDone) continue;
    CreditLine(id, static_cast<int>(i), true);
    const PendingGrantData* after = Find(id);
    return after ? after->Lines[i].Value : 0;
  }
  return 0;
}

// With Base false the line is credited even by Close, while an untaken base line is dropped.
GrantJournal::Line GrantJournal::ExtraLine(int kind, int value, int cell, PlacementType placement,
                                           const std::string& subPlacement) {
  Line line = BaseLine(kind, value, cell);
  line.Base = false;
  line.Placement = static_cast<int>(placement);
  line.SubPlacement = subPlacement;
  return line;
}

// The lines are saved but not credited here; a later CreditAll or Finish pays them.
void GrantJournal::AddLines(int id, const std::vector<Line>& lines) {
  EconomyData* record = Record();
  const int index = record ? IndexOf(*record, id) : -1;
  if (index < 0) {
    engine::Log::Warning(kLogTag, "no open reward entry " + std::to_string(id) + "; " +
                         std::to_string(lines.size()) + " lines not noted");
    return;
  }
  if (lines.empty()) return;
  std::vector<Line>& entry = record->PendingGrants[index].Lines;
  entry.insert(entry.end(), lines.begin(), lines.end());
  Saved(*record);
}

// All extras are saved in the entry before the first one is credited, so an interruption cannot
// lose the rest. Without an entry they are granted directly.
void GrantJournal::CreditExtras(int id, const std::vector<Line>& extras) {
  EconomyData* record = Record();
  int index = record ? IndexOf(*record, id) : -1;
  if (index < 0) {
    for (const Line& line : extras) {
      RewardSinks::Grant(line.Kind, line.Value,
                         {static_cast<PlacementType>(line.Placement), line.SubPlacement, true, true});
    }
    return;
  }
  std::vector<Line>& lines = record->PendingGrants[index].Lines;
  // The new lines start at the old size: with 3 lines noted and 2 extras, indexes 3 and 4 are
  // credited.
  const int first = static_cast<int>(lines.size());
  lines.insert(lines.end(), extras.begin(), extras.end());
  Saved(*record);
  Batch batch;
  for (int i = 0; i < static_cast<int>(extras.size()); ++i) CreditLine(id, first + i, true);
}

bool GrantJournal::MustWait(const Line& line) {
  // Piggy-bank coins are credited by the bank, which starts after the menu: they wait for it,
  // unless the feature is off (then the bank never comes and they are dropped).
  return line.Kind == static_cast<int>(Kind::PiggyBankCoins) && !RewardSinks::piggyBank &&
         ABTestManager::PiggyBankConfig.PiggyBank;
}

// Returns false only when lines have to wait; true means the entry is gone, including when it was
// not there to begin with.
bool GrantJournal::Finish(int id, bool recovering) {
  EconomyData* record = Record();
  if (!record || IndexOf(*record, id) < 0) return true;
  if (recovering) ApplySettings(record->PendingGrants[IndexOf(*record, id)].Settings);
  // The line a run was crediting is judged first, before any other credit moves a balance.
  for (Line& line : record->PendingGrants[IndexOf(*record, id)].Lines) {
    // For example, with Before at 120 and a credit of 50, a balance of 170 makes the line done,
    // while 120 makes it pending and it is credited below.
    if (line.State != Line::kCrediting) continue;
    // A balance that moved means the credit reached the disk and only its mark is missing.
    line.State = RewardSinks::Balance(line.Kind) != line.Before ? Line::kDone : Line::kPending;
  }
  bool waits = false;
  Batch batch;
  for (size_t i = 0;; ++i) {
    int index = IndexOf(*record, id);
    if (index < 0 || i >= record->PendingGrants[index].Lines.size()) break;
    const Line& line = record->PendingGrants[index].Lines[i];
    if (line.State == Line::kDone) continue;
    // A base line the caller chose not to take stays untaken; one a run left behind is credited.
    if (line.Base && !recovering) continue;
    if (recovering && MustWait(line)) {
      waits = true;
      continue;
    }
    CreditLine(id, static_cast<int>(i), true);
  }
  int index = IndexOf(*record, id);
  if (index < 0) return true;
  // The entry stays with its paid lines marked done, so the next attempt credits only what waited.
  // Its marks are not applied here.
  if (waits) return false;
  ApplyMarks(record->PendingGrants[index]);
  record->PendingGrants.erase(record->PendingGrants.begin() + index);
  Saved(*record);
  return true;
}

void GrantJournal::Close(int id) { Finish(id, false); }

// The ids are copied first because Finish erases entries from the list being walked.
void GrantJournal::Recover() {
  EconomyData* record = Record();
  if (!record) return;
  waiting_.clear();
  std::vector<int> ids;
  for (const PendingGrantData& entry : record->PendingGrants) ids.push_back(entry.Id);
  for (int id : ids) {
    engine::Log::Warning(kLogTag, "a reward shown by an earlier run was not fully credited; finished now");
    if (!Finish(id, true)) {
      engine::Log::Info(kLogTag, "its piggy-bank coins wait for the piggy bank");
      waiting_.push_back(id);
    }
  }
}

void GrantJournal::FinishWaiting() {
  // Emptying waiting_ before the loop lets entries that still have to wait be added again without
  // disturbing the walk.
  std::vector<int> ids = std::exchange(waiting_, {});
  for (int id : ids) {
    if (!Finish(id, true)) waiting_.push_back(id);
  }
}

// Uses the entry of the surrounding Scope if it is still open; otherwise it opens one for these
// items and closes it at the end. If none can be opened, id is 0 and GrantBase pays directly.
void GrantJournal::GrantItems(const std::vector<CollectionRewardItem>& items, PlacementType placement,
                              bool bypassAnimation) {
  Batch batch;
  int id = current_;
  const bool own = id == 0 || !Find(id);
  if (own) {
    std::vector<Line> lines;
    for (const CollectionRewardItem& item : items) lines.push_back(BaseLine(item.kind(), item.RewardValue));
    id = Open(lines);
  }
  for (const CollectionRewardItem& item : items) GrantBase(id, item.kind(), item.RewardValue, placement, bypassAnimation);
  if (own && id != 0) Close(id);
}

// Scopes nest: each remembers the entry that was current and restores it on leaving, so they must
// end in reverse order.
GrantJournal::Scope::Scope(int id) : previous_(current_) { current_ = id; }
GrantJournal::Scope::~Scope() { current_ = previous_; }
