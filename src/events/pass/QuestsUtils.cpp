/*
 * Keeps weekly and daily quest progress as integer preference entries, one per quest id, and
 * counts a report only when its id is on the stored list of that kind. The lists are text joined
 * by "-", parsed anew on every call, so a changed list takes effect at the next report. A counted
 * report is stored first and then passed to the notifications listener, which therefore finds the
 * new total. At startup a hook connects the reporters of lower layers to the two Add methods.
 */
#include "events/pass/QuestsUtils.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "core/QuestReports.h"
#include "data/RecordServices.h"
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/storage/Prefs.h"
#include "engine/util/TextFormat.h"

using engine::Prefs;
using Kind = CollectionRewardData::Kind;

// Zero until filled. Progress of 0 or more can't cross a zero target from below, so no stamps are
// paid before then.
std::array<int, QuestsUtils::DAILY_QUESTS_COUNT> QuestsUtils::DailyQuestsMaxProgress{};

namespace {

// A static inside the function is built on first use, so the slot exists even if static
// initialisation of another source file reaches it first.
engine::Callback<int, bool>& Listener() {
  static engine::Callback<int, bool> listener;
  return listener;
}

// The parts of a list text between its "-", in order, empty ones included.
std::vector<std::string_view> Parts(std::string_view text) {
  // The views point into the caller's text, which must outlive them. "1-2-" gives "1", "2" and an
  // empty part, and empty text gives one empty part.
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (true) {
    size_t dash = text.find('-', from);
    parts.push_back(text.substr(from, dash == std::string_view::npos ? std::string_view::npos : dash - from));
    if (dash == std::string_view::npos) return parts;
    from = dash + 1;
  }
}

// A part that is a whole number (an optional "+", digits only, within int).
std::optional<int> Number(std::string_view part) {
  // from_chars rejects a leading "+", so one is taken off here. The test of ptr against end below
  // refuses trailing characters such as "5x".
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  int value = 0;
  const char* end = part.data() + part.size();
  auto [ptr, ec] = std::from_chars(part.data(), end, value);
  if (part.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

bool Contains(const std::vector<int>& list, int id) {
  for (int item : list) {
    if (item == id) return true;
  }
  return false;
}

// Adds to an int entry; a sum past the int range stays at its end instead of wrapping.
int AddTo(const std::string& key, int value) {
  // The sum is formed in 64 bits because signed int overflow is undefined; the two tests then
  // bring it back into range.
  long long sum = static_cast<long long>(Prefs::GetInt(key, 0)) + value;
  if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
  Prefs::SetInt(key, static_cast<int>(sum));
  return static_cast<int>(sum);
}

void Notify(int QuestIndex, bool daily) { Listener().Invoke(QuestIndex, daily); }

// Every start of the game points the reports of the floors below at these counters.
[[maybe_unused]] const int kStartupHook = engine::StartupHooks::Add([] { QuestsUtils::ListenToReports(); });

}  // namespace

// Puts the id into the pattern, so QUEST_PROGRESS with 5 gives "QUEST_PROGRESS_5". If formatting
// yields no value, the pattern itself becomes the key.
std::string QuestsUtils::Key(const char* pattern, int index) {
  return engine::TextFormat::Format(pattern, {std::to_string(index)}).value_or(pattern);
}

std::vector<int> QuestsUtils::ParseList(const std::string& text) {
  std::vector<int> ids;
  for (std::string_view part : Parts(text)) {
    if (std::optional<int> id = Number(part)) ids.push_back(*id);
  }
  return ids;
}

const CollectionRewardData& QuestsUtils::Rewards() {
  static const CollectionRewardData reward = CollectionRewardData::Gift({{Kind::Coins, 100}, {Kind::Bomb, 1}, {Kind::Rocket, 1}});
  return reward;
}

const CollectionRewardData& QuestsUtils::RewardsGold() {
  static const CollectionRewardData reward =
      CollectionRewardData::Gift({{Kind::Coins, 300}, {Kind::Bomb, 3}, {Kind::Rocket, 3}, {Kind::UnlimitedLives, 120}});
  return reward;
}

const CollectionRewardData& QuestsUtils::RewardsPreGameBoosters() {
  static const CollectionRewardData reward = CollectionRewardData::Gift(
      {{Kind::Coins, 100}, {Kind::Bomb, 1}, {Kind::Rocket, 1}, {Kind::UnlimitedPreGameColorClear, 30}});
  return reward;
}

const CollectionRewardData& QuestsUtils::RewardsGoldPreGameBoosters() {
  static const CollectionRewardData reward = CollectionRewardData::Gift({{Kind::Coins, 300},
                                                       {Kind::Bomb, 3},
                                                       {Kind::Rocket, 3},
                                                       {Kind::UnlimitedLives, 120},
                                                       {Kind::UnlimitedPreGameColorClear, 60}});
  return reward;
}

// There is one slot: a new listener replaces the previous one.
void QuestsUtils::SetNotificationsListener(engine::Callback<int, bool> listener) { Listener() = std::move(listener); }

// --- weekly ---

void QuestsUtils::AddWeeklyQuestValue(int QuestIndex, int Value) {
  // An id off the list returns before anything is written, so it neither gathers progress nor
  // reaches the listener.
  if (!Contains(GetCurrentWeeklyQuests(), QuestIndex)) return;
  AddTo(Key(QUEST_PROGRESS, QuestIndex), Value);
  Notify(QuestIndex, false);
}

int QuestsUtils::GetWeeklyQuestValue(int QuestIndex) { return Prefs::GetInt(Key(QUEST_PROGRESS, QuestIndex), 0); }

void QuestsUtils::ResetWeeklyQuest(int QuestIndex) { Prefs::SetInt(Key(QUEST_PROGRESS, QuestIndex), 0); }

std::vector<int> QuestsUtils::GetCurrentWeeklyQuests() { return ParseList(Prefs::GetString(CURRENT_QUESTS)); }

void QuestsUtils::ReplaceExcludedWeeklyQuests(int OldQuestIndex, const std::vector<int>& AllQuests) {
  const std::string stored = Prefs::GetString(CURRENT_QUESTS);
  const std::vector<int> current = ParseList(stored);
  // Built from the list as it stood before the rewrite. The old quest is still on it then, so it
  // can't be chosen as its own replacement.
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(AllQuests.size()); ++i) {
    if (!Contains(current, AllQuests[i])) candidates.push_back(i);
  }
  std::string text;
  size_t cursor = 0;
  const std::vector<std::string_view> parts = Parts(stored);
  for (size_t position = 0; position < parts.size(); ++position) {
    std::optional<int> id = Number(parts[position]);
    // Also drops the empty part that a trailing "-" leaves, so rewriting a list that ends in one
    // doesn't make it grow.
    if (!id) continue;
    if (*id == OldQuestIndex) {
      if (cursor == candidates.size()) {
        // Too few definitions to replace it: the id leaves the list rather than staying on it.
        engine::Log::Warning("Weekly quests: no quest left to replace quest " + std::to_string(OldQuestIndex) +
                             " with; it is dropped from the week");
        continue;
      }
      // The cursor moves on with each use, so if the old id is listed twice, each occurrence takes
      // a different candidate. Progress is zeroed because the entry may still hold a value from an
      // earlier week.
      id = candidates[cursor++];
      ResetWeeklyQuest(*id);
    }
    text += std::to_string(*id);
    // The position counts dropped parts too: "3-x-5" becomes "3-5-". With six plain ids the text
    // ends in "-", which the parser ignores.
    if (position < WEEKLY_QUESTS_COUNT) text += "-";
  }
  Prefs::SetString(CURRENT_QUESTS, text);
}

// --- daily ---

void QuestsUtils::AddDailyQuestValue(int QuestIndex, int Value) {
  // Progress is keyed by quest id, but the target and the stamp reward are keyed by this position
  // on the list, so reordering the list changes which target and reward apply.
  const int order = GetCurrentDailyQuestOrder(QuestIndex);
  if (order < 0) return;
  const std::string key = Key(DAILY_QUEST_PROGRESS, QuestIndex);
  const int before = Prefs::GetInt(key, 0);
  const int after = AddTo(key, Value);
  // Only the three positions have targets and stamps.
  if (order < DAILY_QUESTS_COUNT) {
    const int target = DailyQuestsMaxProgress[static_cast<size_t>(order)];
    // Pays only on the report that crosses the target. With a target of 10, going from 8 to 11
    // pays, and a later report starting at 11 doesn't. Resetting the quest's progress lets it
    // cross, and pay, again.
    if (before < target && after >= target)
      AddTo(DAILY_QUESTS_STAMPS, Prefs::GetInt(Key(DAILY_QUEST_REWARD, order), 0));
  }
  Notify(QuestIndex, true);
}

std::vector<int> QuestsUtils::GetCurrentDailyQuests() { return ParseList(Prefs::GetString(CURRENT_DAILY_QUESTS)); }

int QuestsUtils::GetCurrentDailyQuestOrder(int QuestIndex) {
  const std::vector<int> list = GetCurrentDailyQuests();
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (list[i] == QuestIndex) return i;
  }
  return -1;
}

int QuestsUtils::GetDailyQuestValue(int QuestIndex) { return Prefs::GetInt(Key(DAILY_QUEST_PROGRESS, QuestIndex), 0); }

void QuestsUtils::ResetDailyQuest(int QuestIndex) { Prefs::SetInt(Key(DAILY_QUEST_PROGRESS, QuestIndex), 0); }

// The lower layers call through these two members and so needn't know this class. Running it again
// just assigns the same functions.
void QuestsUtils::ListenToReports() {
  QuestReports::AddDailyQuestValue = &QuestsUtils::AddDailyQuestValue;
  Game::Scripts::Data::RecordServices::AddWeeklyQuestValue = &QuestsUtils::AddWeeklyQuestValue;
}
