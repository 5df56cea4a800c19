/*
 * Carries the bookkeeping around a mini-game level: analytics at start and end, then the rewards
 * and records of a win or the losses of a defeat. The functions keep no state of their own; they
 * work on the saved game record, the prefs and the event utilities, and the caller decides which
 * to run and in what order. That order matters around SaveLevel, because the level number in
 * several reports is derived from the saved record.
 */
#include "minigames/MiniGameOutcome.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/FMODAudioManager.h"
#include "core/Nimbrel.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/competitive/TrophyTournamentUtils.h"
#include "events/pass/CollectorsPassUtils.h"
#include "events/pass/QuestsUtils.h"
#include "level/CreatRandomLevel.h"
#include "level/GameStateManager.h"

using engine::Prefs;
using Game::Scripts::Data::GameData;

namespace {

constexpr int kDailyQuestMiniGameWon = 29;

// "current_level" is the saved level plus one, so it must be read before SaveLevel stores the win.
// With 11 levels cleared it reports 12; after saving 12 it would report 13.
Nimbrel::Properties LevelProperties(int miniLevel) {
  Nimbrel::Properties p = Nimbrel::Properties::object();
  p["draw_level"] = miniLevel;
  p["current_level"] = MiniGameOutcome::ClearedLevels() + 1;
  return p;
}

void Track(const std::string& name, const Nimbrel::Properties& properties) {
  Nimbrel::TrackCustomEvent(name, properties, "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

}  // namespace

int MiniGameOutcome::ClearedLevels() {
  const GameData* game = DataManager::Get<GameData>();
  // Without a record no level counts as cleared, so the reports name level 1.
  return game ? game->Level : 0;
}

void MiniGameOutcome::Start(int levelNumber, int miniLevel, const std::string& levelDefinitionID) {
  // Tries are counted per level, under a key ending in the level number, and only for levels above
  // kTriesFromLevel.
  if (levelNumber > kTriesFromLevel) {
    const std::string tries = kLevelTries + std::to_string(levelNumber);
    Prefs::SetInt(tries, Prefs::GetInt(tries, 0) + 1);
  }
  Nimbrel::ShowBanner();
  Track("Draw Level Start", LevelProperties(miniLevel));
  GameStartedParameters started;
  started.level = std::to_string(levelNumber);
  started.ordinal = levelNumber;
  started.loop = 0;
  started.levelDefinitionID = levelDefinitionID;
  const CreatRandomLevel* modes = CreatRandomLevel::Instance();
  // Without a level generator instance the mode is reported as Normal.
  started.gameMode = modes ? modes->levelMode : LevelMode::Normal;
  started.eventProperties = Nimbrel::Properties::object();
  started.eventProperties["draw_level"] = miniLevel;
  started.eventProperties["sfx"] = Prefs::GetFloat("SOUNDS_VOLUME", 0);
  started.eventProperties["music"] = Prefs::GetFloat("MUSIC_VOLUME", 0);
  started.eventProperties["color_blind"] = Prefs::GetInt("COLORBLIND_ON", 0);
  started.eventProperties["haptics"] = Prefs::GetInt("VIBRATIONS_ON", 0);
  Nimbrel::OnGameStarted(started);
}

void MiniGameOutcome::ReportEnd(int miniLevel, const std::string& levelDefinitionID, bool win) {
  Nimbrel::Properties p = LevelProperties(miniLevel);
  p["win"] = win;
  Track("Draw Level End", p);
  GameFinishedParameters finished;
  // The level comes from the saved record here, while ReportFinished takes it from its caller and
  // so does not depend on whether the win is already saved.
  finished.level = std::to_string(ClearedLevels() + 1);
  finished.levelDefinitionID = levelDefinitionID;
  finished.score = 0;
  finished.status = win;
  finished.gameEndReason = win ? GameEndReasonType::Other : GameEndReasonType::OutOfMoves;
  Nimbrel::OnGameFinished(finished);
}

void MiniGameOutcome::ReportFinished(int levelNumber, const std::string& levelDefinitionID, bool win) {
  GameFinishedParameters finished;
  finished.level = std::to_string(levelNumber);
  finished.levelDefinitionID = levelDefinitionID;
  finished.score = 0;
  finished.status = win;
  Nimbrel::OnGameFinished(finished);
}

void MiniGameOutcome::BeginWin() {
  Nimbrel::HideBanner();
  // The gifts are not granted here: the two flags are only left in the prefs.
  Prefs::SetInt(GameStateManager::kGive1Gift, 1);
  Prefs::SetInt(GameStateManager::kGivePaint, 1);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayWinEvent();
}

void MiniGameOutcome::SaveLevel(int levelNumber, std::string_view game) {
  if (GameData* record = DataManager::Get<GameData>()) {
    // The level is set, not incremented, so a repeated call with the same number leaves the same
    // record.
    record->Level = levelNumber;
    if (DataManager* data = DataManager::Instance()) data->Save(*record);
  } else {
    engine::Log::Warning("[" + std::string(game) + "] no game record; the win of level " + std::to_string(levelNumber) +
                         " is not kept");
  }
}

void MiniGameOutcome::CountChestAndLife(int levelNumber) {
  // Every tenth level adds a chest: 10, 20, 30 and so on.
  if (levelNumber % 10 == 0) {
    Prefs::SetInt(GameStateManager::kChestNumber, Prefs::GetInt(GameStateManager::kChestNumber, 0) + 1);
    Prefs::Save();
  }
  // The new life is capped at the current maximum: with a maximum of 5, 4 lives become 5 and 5
  // stay 5.
  Prefs::SetInt(GameStateManager::kLives,
                std::min(Prefs::GetInt(GameStateManager::kLives, 0) + 1, CollectorsPassUtils::GetMaximumLives()));
}

// Each event advances only while its own config switch is on; the collectors pass must also be
// active at this moment.
void MiniGameOutcome::GrantCollectibles() {
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(kDailyQuestMiniGameWon, 1);
  if (ABTestManager::SpaceMissionConfig.SpaceMission) SpaceMissionUtils::SetSpaceMissionLevelWon(true);
  if (ABTestManager::TrophyTournamentConfig.TrophyTournament) TrophyTournamentUtils::SetAccumulatedProgress(1);
  if (ABTestManager::VuzaZidConfig.VuzaZid) VuzaZidUtils::IncreaseProgress();
  if (ABTestManager::CollectorsPassConfig.CollectorsPass && CollectorsPassUtils::IsCollectorsPassActive()) {
    CollectorsPassUtils::SetAccumulatedProgress(1);
  }
}

void MiniGameOutcome::ResetCollectibles() {
  // The two events lose differently: space mission progress drops to 0, while the other goes
  // through its own decrease. Quests, tournament and pass are left as they are.
  if (ABTestManager::SpaceMissionConfig.SpaceMission) SpaceMissionUtils::SetPlayerProgress(0);
  if (ABTestManager::VuzaZidConfig.VuzaZid) VuzaZidUtils::DecreaseCoffees();
}

int MiniGameOutcome::LimitedNoAdsHours() {
  std::optional<engine::DateTime> end = engine::PrefDate::FromText(Prefs::GetString(kLimitedNoAds, ""));
  // A missing or unreadable end date counts as no running period.
  if (!end) return 0;
  double left = (*end - engine::DeviceClock::Now()).TotalHours();
  // Any time left counts as a running period, a part of an hour or whole days.
  return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}
