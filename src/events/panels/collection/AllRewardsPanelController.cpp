/*
 * Adds up owed rewards by kind, shows them in a pop-up and pays them through the grant journal.
 * ShowPanel stores a showing in Prefs and queues it; when its turn comes,
 * ShowAndAddPanelToSequence settles the totals and fills the cells, and GrantRewards pays exactly
 * those totals and frees the queue. The id ties together the stored text, the granted mark and the
 * entry in showings_, while open_ names the showing on screen. After a restart, RequeueStored
 * rebuilds unpaid showings from Prefs.
 */
#include "events/panels/collection/AllRewardsPanelController.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "core/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/util/TextFormat.h"
#include "events/panels/collection/CollectionEventKit.h"
#include "events/panels/pass/EventRewardCell.h"
#include "menu/CollectionRewardVisualizer.h"
#include "menu/MenuSequence.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"

using engine::GameObject;
using engine::Prefs;
using engine::Vector2;
using W = MenuWidgets;

namespace {

constexpr engine::LogTag kLogTag{"ClaimAll"};
const MenuStyle::Palette& kColour = MenuStyle::palette;
const MenuStyle::Spacing& kSize = MenuStyle::spacing;
constexpr Vector2 kPanelSize{900, 1100};
constexpr float kCell = 150;
constexpr float kCellGap = 170;
constexpr int kColumns = 5;

// Puts the id into the pattern, so id 3 turns "AllRewardsShowing_{0}" into "AllRewardsShowing_3".
// If formatting fails, the bare pattern is the key.
std::string Key(const char* pattern, int id) {
  return engine::TextFormat::Format(pattern, {std::to_string(id)}).value_or(pattern);
}

// A bad piece costs only itself: "3,x,5" gives 3 and 5. Zero is refused because open_ uses 0 for
// no showing, and empty text gives an empty list.
std::vector<int> ParseIds(const std::string& text) {
  std::vector<int> ids;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, ',')) {
    char* end = nullptr;
    const long id = std::strtol(piece.c_str(), &end, 10);
    if (piece.empty() || *end != '\0' || id <= 0) {
      engine::Log::Warning(kLogTag, "stored showing id \"" + piece + "\" is no id; dropped");
      continue;
    }
    ids.push_back(static_cast<int>(id));
  }
  return ids;
}

std::string JoinIds(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

void Saved() {
  Prefs::Save();
  if (GrantJournal::onStepSaved) GrantJournal::onStepSaved();
}

}  // namespace

// Takes the rewards by value, so resolving them leaves the caller's list untouched and it can be
// grouped again later. A bundle holding 100 of a kind and a single reward of 50 of the same kind
// give 150 in that kind's slot.
AllRewardsPanelController::Totals AllRewardsPanelController::Group(std::vector<CollectionReward> rewards,
                                                                   const std::vector<bool>& filter) {
  Totals totals{};
  for (size_t k = 0; k < rewards.size(); ++k) {
    // A filter shorter than the list owes nothing past its end.
    if (k >= filter.size() || filter[k]) continue;
    std::vector<CollectionRewardItem> items;
    if (rewards[k].IsBundle()) {
      items = rewards[k].GetBundleRewardItems().value_or(std::vector<CollectionRewardItem>{});
    } else if (auto item = rewards[k].GetRewardItem()) {
      items.push_back(*item);
    }
    for (const CollectionRewardItem& item : items) {
      // The kind is the array index, so an item of a kind outside the table is left out of the
      // totals.
      if (item.kind() >= 0 && item.kind() < kTypes) totals[static_cast<size_t>(item.kind())] += item.RewardValue;
    }
  }
  return totals;
}

void AllRewardsPanelController::ShowPanel(const std::string& PanelTitleKey, const std::vector<CollectionReward>& Rewards,
                                          const std::vector<bool>& RewardsFilter, engine::Callback<> onComplete,
                                          PlacementType placement, const std::vector<GrantJournal::Setting>& alsoWrite) {
  if (RewardsFilter.size() < Rewards.size()) {
    engine::Log::Warning(kLogTag, "a filter of " + std::to_string(RewardsFilter.size()) + " for " +
                                      std::to_string(Rewards.size()) + " rewards; the rest count as not owed");
  }
  Showing showing;
  showing.titleKey = PanelTitleKey;
  showing.rewards = Rewards;
  showing.filter = RewardsFilter;
  showing.totals = Group(Rewards, RewardsFilter);  // on copies: the showing groups again when it opens
  showing.onComplete = std::move(onComplete);
  showing.placement = placement;
  // A missing or non-positive counter starts at 1, which keeps 0 free to mean no showing.
  const int id = std::max(1, Prefs::GetInt(kNextIdKey, 1));
  Prefs::SetInt(kNextIdKey, id + 1);
  Store(id, showing);
  std::vector<int> ids = StoredShowings();
  ids.push_back(id);
  Prefs::SetString(kShowingsKey, JoinIds(ids));
  // The caller's marks go in before the single save below. A save between the two steps could
  // leave rewards marked as claimed with no stored showing to pay them.
  for (const GrantJournal::Setting& s : alsoWrite) Prefs::SetInt(s.Key, s.Value);
  Saved();
  // The entry must be in the map before it is queued, because the queued step looks it up by id
  // and gives up its turn when it finds nothing.
  showings_[id] = std::move(showing);
  Queue(id);
}

void AllRewardsPanelController::Queue(int id) {
  MenuSequence* queue = MenuSequence::Instance();
  if (!queue) {
    engine::Log::Warning(kLogTag, "no menu queue; the showing waits for the next visit");
    return;
  }
  queue->AddSequence(engine::Callback<>::Closure([this, id] { ShowAndAddPanelToSequence(id); }, this));
}

void AllRewardsPanelController::Start() {
  engine::Scheduler::After(kRequeueDelay, [this] { RequeueStored(); }, this, {.name = "RequeueStored", .unscaled = true});
}

// Walks a snapshot of the stored ids, so Forget can rewrite the list during the loop. A showing
// that was granted or cannot be read is forgotten; the others are rebuilt and queued.
void AllRewardsPanelController::RequeueStored() {
  std::vector<int> kept;
  for (int id : StoredShowings()) {
    // ShowPanel may have run before this delayed call. Its showing is already queued, and
    // restoring it as well would queue it twice.
    if (showings_.count(id)) {
      kept.push_back(id);
      continue;
    }
    std::optional<Showing> showing = Granted(id) ? std::nullopt : Restore(id);
    if (!showing) {
      Forget(id);
      continue;
    }
    engine::Log::Info(kLogTag, "a claim-all showing an earlier visit did not pay is shown again");
    kept.push_back(id);
    showings_[id] = std::move(*showing);
    Queue(id);
  }
  if (JoinIds(kept) != Prefs::GetString(kShowingsKey)) {
    Prefs::SetString(kShowingsKey, JoinIds(kept));
    Prefs::Save();
  }
}

void AllRewardsPanelController::ShowAndAddPanelToSequence(int id) {
  auto found = showings_.find(id);
  if (found == showings_.end() || Granted(id)) {
    // Paid already (a journal entry an earlier run left finished it).
    showings_.erase(id);
    // The queue's turn has to be given back even though nothing is shown, or the pop-ups behind
    // this one would keep waiting.
    if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
    return;
  }
  Showing& showing = found->second;
  // A restored showing has no reward list, only its stored totals, so it opens with those. With a
  // list, changed totals are stored again before the panel opens, so that a restart still owes the
  // amounts shown.
  if (showing.rewards) {
    // Grouped as the level rules stand now; what is paid is what this opening shows.
    const Totals now = Group(*showing.rewards, showing.filter);
    if (now != showing.totals) {
      showing.totals = now;
      Store(id, showing);
      Saved();
    }
  }
  open_ = id;
  if (TitleText) TitleText->SetText(Localization::GetTranslation(showing.titleKey));
  for (int t = 0; t < kTypes; ++t) {
    GroupedRewards[static_cast<size_t>(t)] =
        CollectionRewardItem(static_cast<CollectionRewardItem::CollectionRewardType>(t), showing.totals[t]);
  }
  LayOutCells();
  OnComplete = showing.onComplete;
  Placement = showing.placement;
  if (Panel) Panel->SetActive(true);
}

// Centres every row by itself. Seven cells at 170 spacing in five columns make two rows: five
// cells from x -340 to 340 at y 85, then two at x -85 and 85 at y -85. The pop-in delay grows by
// 0.125 s per cell, so the seventh starts after 0.75 s.
void AllRewardsPanelController::LayOutCells() {
  std::vector<CollectionRewardVisualizer*> shown;
  for (size_t c = 0; c < RewardVisualizers.size(); ++c) {
    CollectionRewardVisualizer* cell = RewardVisualizers[c].Get();
    if (!cell) continue;
    const bool owed = c < static_cast<size_t>(kTypes) && GroupedRewards[c].RewardValue > 0;
    cell->gameObject()->SetActive(owed);
    if (owed) cell->VisualizeReward(std::make_shared<CollectionReward>(GroupedRewards[c]));
    if (owed) shown.push_back(cell);
  }
  const int n = static_cast<int>(shown.size()), columns = std::max(1, CellColumns);
  const int rows = (n + columns - 1) / columns;
  float delay = 0;
  for (int i = 0; i < n; ++i) {
    const int row = i / columns, inRow = std::min(columns, n - row * columns);
    const float x = (static_cast<float>(i % columns) - static_cast<float>(inRow - 1) / 2) * CellSpacing;
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * CellSpacing;
    if (auto* rect = engine::RectTransform::Of(shown[static_cast<size_t>(i)]->gameObject())) {
      rect->SetAnchoredPosition({x, y});
    }
    engine::Transform& t = shown[static_cast<size_t>(i)]->gameObject()->transform();
    // The cells are reused by later showings, so a scale tween left from an earlier one must not
    // run against the new one.
    engine::Tweens::Kill(&t);
    t.SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(t, 1.f, kCellScaleSeconds)->SetDelay(delay)->SetEase(engine::Ease::OutBack);
    delay += kCellSpacingSeconds;
  }
}

void AllRewardsPanelController::GrantRewards() {
  if (open_ == 0) {
    engine::Log::Warning(kLogTag, "claim pressed with no showing open; nothing granted");
    return;
  }
  const int id = open_;
  // Cleared before anything is paid, so a second press ends in the warning above and grants
  // nothing.
  open_ = 0;
  std::vector<GrantJournal::Line> lines;
  for (int t = 0; t < kTypes; ++t) {
    const CollectionRewardItem& group = GroupedRewards[static_cast<size_t>(t)];
    if (group.RewardValue <= 0) continue;
    GrantJournal::Line line = GrantJournal::BaseLine(group.kind(), group.RewardValue, t);
    line.Placement = static_cast<int>(Placement);
    lines.push_back(line);
  }
  // The showing is dropped in the entry that pays it: a kill from here on pays the entry once
  // and never shows the showing again.
  const int entry = GrantJournal::Open(lines, {{Key(kGrantedKey, id), 1}});
  if (entry == 0) {
    // No economy record to note the grant in: straight to the sinks.
    for (const CollectionRewardItem& group : GroupedRewards) {
      if (group.RewardValue > 0) group.Grant(Placement, false);
    }
  } else {
    GrantJournal::CreditAll(entry, false);
    GrantJournal::Close(entry);
  }
  // Comes after the entry is closed because it also deletes the granted mark. If the game stops
  // before this point, that mark tells RequeueStored to forget the showing instead of offering it
  // again.
  Forget(id);
  Prefs::Save();
  // Moved out of the member first, so the callback cannot run a second time from OnComplete and
  // may itself call ShowPanel.
  engine::Callback<> done = std::exchange(OnComplete, {});
  showings_.erase(id);
  done.Invoke();
  if (Panel) Panel->SetActive(false);
  // Last, once the panel is hidden: if the next showing opened at once, hiding the panel
  // afterwards would close it.
  if (MenuSequence* queue = MenuSequence::Instance()) queue->RemoveSequence();
}

std::vector<int> AllRewardsPanelController::StoredShowings() { return ParseIds(Prefs::GetString(kShowingsKey)); }

bool AllRewardsPanelController::Granted(int id) { return Prefs::GetInt(Key(kGrantedKey, id)) == 1; }

// Writes text such as "4|Some_Title|0,250,0" with one total per kind. The title key must not
// contain a bar, since Restore splits at the first two. Rewards, filter and callback are not kept,
// and saving is left to the caller.
void AllRewardsPanelController::Store(int id, const Showing& showing) {
  std::string text = std::to_string(static_cast<int>(showing.placement)) + "|" + showing.titleKey + "|";
  for (int t = 0; t < kTypes; ++t) text += (t ? "," : "") + std::to_string(showing.totals[t]);
  Prefs::SetString(Key(kShowingKey, id), text);
}

// Accepts the text only as a whole: two bars, a numeric placement, and exactly kTypes totals of
// zero or more. A text with two totals is therefore dropped with an error, and so is one stored
// under a different number of kinds.
std::optional<AllRewardsPanelController::Showing> AllRewardsPanelController::Restore(int id) {
  const std::string text = Prefs::GetString(Key(kShowingKey, id));
  const size_t bar = text.find('|');
  const size_t bar2 = bar == std::string::npos ? bar : text.find('|', bar + 1);
  Showing showing;
  std::vector<int> values;
  bool ok = bar2 != std::string::npos;
  if (ok) {
    std::stringstream in(text.substr(bar2 + 1));
    std::string piece;
    while (ok && std::getline(in, piece, ',')) {
      char* end = nullptr;
      const long v = std::strtol(piece.c_str(), &end, 10);
      ok = !piece.empty() && *end == '\0' && v >= 0;
      values.push_back(static_cast<int>(v));
    }
    char* end = nullptr;
    const std::string placementText = text.substr(0, bar);  // end points into it below
    const long placement = std::strtol(placementText.c_str(), &end, 10);
    ok = ok && bar > 0 && *end == '\0' && values.size() == static_cast<size_t>(kTypes);
    showing.placement = static_cast<PlacementType>(placement);
    showing.titleKey = text.substr(bar + 1, bar2 - bar - 1);
  }
  if (!ok) {
    engine::Log::Error(kLogTag, "stored showing " + std::to_string(id) + " \"" + text + "\" cannot be read; dropped");
    return std::nullopt;
  }
  for (int t = 0; t < kTypes; ++t) showing.totals[t] = values[static_cast<size_t>(t)];
  return showing;
}

// Changes Prefs without saving; GrantRewards saves straight afterwards.
void AllRewardsPanelController::Forget(int id) {
  std::vector<int> ids = StoredShowings();
  std::erase(ids, id);
  Prefs::SetString(kShowingsKey, JoinIds(ids));
  Prefs::DeleteKey(Key(kShowingKey, id));
  Prefs::DeleteKey(Key(kGrantedKey, id));
}

// --- the pop-up ---

AllRewardsPanelController* AllRewardsPanelController::Build(const MenuEvents::Places& places) {
  GameObject* holder = GameObject::Create("AllRewardsPanel", places.canvas);
  // Kept inactive until the panel, title and cells are set, so that the component does not go live
  // with half of its fields filled.
  holder->SetActive(false);
  auto* m = holder->AddComponent<AllRewardsPanelController>();
  GameObject* box = nullptr;
  m->Panel = CollectionEventKit::Sheet("AllRewardsPanelSheet", places.canvas, kPanelSize, kColour.popup, &box);
  const float top = kPanelSize.y / 2;
  m->TitleText = W::Label("Title", box, "", {0, top - 90}, {800, 100}, kSize.titleFont, kColour.darkText);
  // Five 150-wide cells at 170 spacing span 830 of the 840 width, and the height leaves room for
  // four rows.
  GameObject* cells = W::Panel("Cells", box, {kPanelSize.x - 60, 4 * kCellGap + 40}, kColour.page, {0, 40});
  // The cells are added in kind order because LayOutCells reads cell i as kind i. Their positions
  // are set there, once it is known which kinds are owed.
  for (int t = 0; t < kTypes; ++t) {
    m->RewardVisualizers.push_back(EventRewardCell::Build(cells, "Cell" + std::to_string(t), {}, kCell));
    m->RewardVisualizers.back()->gameObject()->SetActive(false);
  }
  m->CellSpacing = kCellGap;
  m->CellColumns = kColumns;
  W::Button("ClaimButton", box, Localization::GetTranslation("Claim_All_Button"), {0, -top + 110}, kSize.button,
            kColour.play, W::Calls(m, &AllRewardsPanelController::GrantRewards));
  holder->SetActive(true);
  return m;
}

// True means a claim was pressed. With no instance, a hidden panel or no open showing it returns
// false and pays nothing.
bool AllRewardsPanelController::Dismiss() {
  AllRewardsPanelController* m = Instance();
  if (!m || !m->Panel || !m->Panel->activeSelf() || m->open_ == 0) return false;
  m->GrantRewards();
  return true;
}
