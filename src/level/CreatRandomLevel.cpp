/*
 * Answers whether a level is hard or super hard. Early levels are looked up in two lists read from
 * an asset; later ones follow number rules and then the difficulty written in a main-track
 * definition. Both public questions go through AnswerFor and differ in the list and difficulty
 * they pass.
 */
#include "level/CreatRandomLevel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "engine/storage/Prefs.h"
#include "level/LevelLoader.h"

namespace {
constexpr engine::LogTag kLogTag{"Level"};
}  // namespace

namespace {

// The early saga's difficulty lists: {"hard":[...],"superHard":[...],"maxLevel":N}.
struct DifficultyLists {
  std::vector<int32_t> hard;
  std::vector<int32_t> superHard;
  int32_t maxLevel = CreatRandomLevel::kListedLevels;

  template <class V>
  void Fields(V& v) {
    v("hard", hard);
    v("superHard", superHard);
    v("maxLevel", maxLevel);
  }
};

bool Contains(const std::vector<int>& list, int level) { return std::find(list.begin(), list.end(), level) != list.end(); }

bool AnswerFor(const CreatRandomLevel& self, int level, const std::vector<int>& list, LevelDifficulty wanted) {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  int variation = game ? game->Variation : 0;
  int dotsLevels = game ? game->DotsLevels : 0;
  // The lists count for variations up to 9 (9 + 1 < 11); from 10 on, even early levels take the
  // rules below.
  if (level <= self.maxLevel && variation + 1 < 11) return Contains(list, level);
  if (level % 5 == 0) return false;
  // True for 108, 128, 148 and so on, whichever difficulty is asked for, so a caller that tells
  // the two apart must choose an order. Below 100 the remainder is never positive, so nothing
  // matches.
  if (dotsLevels > ABTestManager::DotsConfig.MaxLevels && (level - 100) % 20 == 8) return true;
  // The definition the player is about to play on the main track decides, whatever the level.
  std::optional<LevelInfo> next;
  if (LevelLoader::Exists(LevelLoader::kMainTrack, dotsLevels + 1)) {
    // The definition after the player's main-track count comes first, the saved one second. With
    // neither, the answer is false.
    next = LevelLoader::LoadMain(dotsLevels + 1);
  } else if (int saved = engine::Prefs::GetInt("SavedDotLevel", 0);
             saved != 0 && LevelLoader::Exists(LevelLoader::kMainTrack, saved)) {
    next = LevelLoader::LoadMain(saved);
  }
  return next && next->difficulty == wanted;
}

}  // namespace

// An earlier explicit load, perhaps from another asset, is not overwritten on waking. The flag is
// set even when that load fails.
void CreatRandomLevel::Awake() {
  if (!listsLoaded_) LoadDifficultyLists();
}

void CreatRandomLevel::LoadDifficultyLists(const std::string& asset) {
  listsLoaded_ = true;
  std::optional<std::string> text = engine::Assets::ReadText(asset);
  if (!text) {
    engine::Log::Warning(kLogTag, "no difficulty lists in " + asset + "; no early level is hard");
    return;
  }
  std::string error;
  std::optional<DifficultyLists> lists = Game::Scripts::Data::RecordJson::Read<DifficultyLists>(*text, &error);
  if (!lists) {
    engine::Log::Warning(kLogTag, "difficulty lists in " + asset + " are malformed (" + error + "); kept as they were");
    return;
  }
  // Assigned only after the whole text has parsed, so the lists and their limit change together or
  // not at all.
  hard = std::move(lists->hard);
  superHard = std::move(lists->superHard);
  maxLevel = lists->maxLevel;
}

bool CreatRandomLevel::IsHardLevel(int level) const { return AnswerFor(*this, level, hard, LevelDifficulty::Hard); }

bool CreatRandomLevel::IsSHardLevel(int level) const {
  return AnswerFor(*this, level, superHard, LevelDifficulty::Superhard);
}
