#include "minigames/draw/DrawGameState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/EconomyManager.h"
#include "core/ElevatixManager.h"
#include "core/FMODAudioManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "core/TrackingManager.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Screen.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/PrefDate.h"
#include "events/collection/SpaceMissionUtils.h"
#include "events/collection/VuzaZidUtils.h"
#include "events/competitive/TrophyTournamentUtils.h"
#include "events/pass/CollectorsPassUtils.h"
#include "events/pass/QuestsUtils.h"
#include "level/AddCointEffect.h"
#include "level/CreatRandomLevel.h"
#include "level/EGP.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "minigames/draw/DrawGoal.h"

using engine::Prefs;
using Game::Scripts::Data::GameData;

namespace {

constexpr int kDailyQuestDrawWon = 29;

int ClearedLevels() {
  const GameData* game = DataManager::Get<GameData>();
  return game ? game->Level : 0;
}

int DrawLevel() { return Prefs::GetInt(DrawGoal::kDrawLevelNumber, 0) + 1; }

Nimbrel::Properties DrawProperties() {
  Nimbrel::Properties p = Nimbrel::Properties::object();
  p["draw_level"] = DrawLevel();
  p["current_level"] = ClearedLevels() + 1;
  return p;
}

void Track(const std::string& name, const Nimbrel::Properties& properties) {
  Nimbrel::TrackCustomEvent(name, properties, "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}

}  // namespace

void DrawGameState::Awake() {
  CurGameState = GameState::InGame;
  levelNumber = ClearedLevels() + 1;
  if (levelNumber > kTriesFromLevel) {
    const std::string tries = kLevelTries + std::to_string(levelNumber);
    Prefs::SetInt(tries, Prefs::GetInt(tries, 0) + 1);
  }
  Nimbrel::ShowBanner();
  Track("Draw Level Start", DrawProperties());
  GameStartedParameters started;
  started.level = std::to_string(levelNumber);
  started.ordinal = levelNumber;
  started.loop = 0;
  const GameData* game = DataManager::Get<GameData>();
  started.levelDefinitionID = std::to_string((game ? game->DotsLevels : 0) + 1);
  const CreatRandomLevel* modes = CreatRandomLevel::Instance();
  started.gameMode = modes ? modes->levelMode : LevelMode::Normal;
  started.eventProperties = DrawProperties();
  started.eventProperties.erase("current_level");
  started.eventProperties["sfx"] = Prefs::GetFloat("SOUNDS_VOLUME", 0);
  started.eventProperties["music"] = Prefs::GetFloat("MUSIC_VOLUME", 0);
  started.eventProperties["color_blind"] = Prefs::GetInt("COLORBLIND_ON", 0);
  started.eventProperties["haptics"] = Prefs::GetInt("VIBRATIONS_ON", 0);
  Nimbrel::OnGameStarted(started);
}

void DrawGameState::Start() {
  if (levelText) levelText->SetText("Level " + std::to_string(levelNumber));
  engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
  engine::Scheduler::After(kSkinDelay, [this] { ChangeSkin(); }, this, {.name = "DrawSkin"});
}

void DrawGameState::SetGameState(GameState state) {
  if (state == CurGameState) return;
  if (state == GameState::LevelFailed && !stopUI) {
    if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::Failure);
    if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ShowExtraMoves(1, false);
    stopUI = true;
  } else if (state == GameState::LevelComplete && !stopUI) {
    stopUI = true;
    Nimbrel::HideBanner();
    engine::Scheduler::After(kWinDelay, [this] { ShowLevelWon(); }, this, {.name = "DrawWin"});
  }
  CurGameState = state;
}

// ---------------------------------------------------------------- continues

void DrawGameState::AddMoviesCoins(int /*stage*/) {
  EconomyManager* economy = EconomyManager::Instance();
  const int price = ABTestManager::EGPConfig.EGP_1;
  GameMenuManager* menu = GameMenuManager::Instance();
  if (!economy || economy->GetCoins() < price) {
    if (menu) {
      menu->AddLabelError(Localization::GetTranslation("Need_coins"));
      menu->ShowShop(true);
    }
    return;
  }
  economy->SetCoins(-price, 0, CurrencyUsed::Non, "", PlacementType::ExtraMoves, "", "draw_egp", 0);
  AddMovies(true, kContinueMoves);
}

void DrawGameState::AddMoviesVideo(SkipItButton* skipItButton) {
  GameMenuManager::ShowRewardedVideo(engine::Callback<bool>::Method(this, &DrawGameState::AddMoviesRV),
                                     kExtraMovesPlacement, skipItButton);
}

void DrawGameState::AddMoviesRV(bool rewarded) {
  if (!rewarded) return;
  stopUI = false;
  if (DrawGoal* goal = DrawGoal::Instance()) goal->AddMoves(kContinueMoves);
  if (GameMenuManager* menu = GameMenuManager::Instance()) menu->egpsRvUsed += 1;
  Resume();
}

void DrawGameState::AddMovies(bool granted, int moves) {
  if (!granted) return;
  stopUI = false;
  if (DrawGoal* goal = DrawGoal::Instance()) goal->AddMoves(moves);
  Resume();
}

void DrawGameState::Resume() {
  if (DrawGoal* goal = DrawGoal::Instance()) goal->LookForData();
  if (GameMenuManager* menu = GameMenuManager::Instance()) menu->HideExtraMoves();
  CurGameState = GameState::InGame;
}

// ---------------------------------------------------------------- the win

void DrawGameState::ShowLevelWon() {
  if (LevelWon) return;
  LevelWon = true;
  Nimbrel::HideBanner();
  Prefs::SetInt(GameStateManager::kGive1Gift, 1);
  Prefs::SetInt(GameStateManager::kGivePaint, 1);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayWinEvent();
  GameFinishedParameters finished;
  finished.level = std::to_string(levelNumber);
  finished.levelDefinitionID = "0";
  finished.score = 0;
  finished.status = true;
  Nimbrel::OnGameFinished(finished);
  if (ElevatixManager* elevatix = ElevatixManager::Instance()) elevatix->TrackLevelWin(levelNumber);
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackLevelAdjustEvent(levelNumber, true);
  EndReport(true);
  if (GameData* game = DataManager::Get<GameData>()) {
    game->Level = levelNumber;
    if (DataManager* data = DataManager::Instance()) data->Save(*game);
  } else {
    engine::Log::Warning("[Draw] no game record; the win of level " + std::to_string(levelNumber) + " is not kept");
  }
  Prefs::SetInt(DrawGoal::kDrawLevelNumber, Prefs::GetInt(DrawGoal::kDrawLevelNumber, 0) + 1);
  if (levelNumber % 10 == 0) {
    Prefs::SetInt(GameStateManager::kChestNumber, Prefs::GetInt(GameStateManager::kChestNumber, 0) + 1);
    Prefs::Save();
  }
  Prefs::SetInt(GameStateManager::kLives,
                std::min(Prefs::GetInt(GameStateManager::kLives, 0) + 1, CollectorsPassUtils::GetMaximumLives()));
  UtilsVibrate::Vibrate(HapticTypes::Success);
  if (conf) conf->SetActive(true);
  engine::Scheduler::After(
      kLevelPassDelay,
      [] {
        if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ShowLevelPass();
      },
      this, {.name = "ShowLevelPass"});
  DrawGoal* goal = DrawGoal::Instance();
  const int moves = goal ? goal->Moves() : 0;
  engine::Vector3 from;
  if (goal && goal->movesText) {
    engine::Vector2 c = engine::RectTransform::Of(goal->movesText->gameObject())->anchoredPosition();
    from = {c.x, c.y, 0};
  }
  for (int i = 0; i < moves; ++i) {
    engine::Scheduler::After(
        kFirstStarDelay + kStarSpacing * i,
        [this, from] {
          if (AddCointEffect* stars = starsEff ? starsEff.Get() : AddCointEffect::Instance()) stars->AddNewLive(from, false);
          if (DrawGoal* g = DrawGoal::Instance()) g->LessMoves();
        },
        this, {.name = "StarFromMove"});
  }
  GrantCollectibles();
  Prefs::Save();
}

void DrawGameState::GrantCollectibles() {
  if (ABTestManager::QuestsConfig.DailyQuests) QuestsUtils::AddDailyQuestValue(kDailyQuestDrawWon, 1);
  if (ABTestManager::SpaceMissionConfig.SpaceMission) SpaceMissionUtils::SetSpaceMissionLevelWon(true);
  if (ABTestManager::TrophyTournamentConfig.TrophyTournament) TrophyTournamentUtils::SetAccumulatedProgress(1);
  if (ABTestManager::VuzaZidConfig.VuzaZid) VuzaZidUtils::IncreaseProgress();
  if (ABTestManager::CollectorsPassConfig.CollectorsPass && CollectorsPassUtils::IsCollectorsPassActive()) {
    CollectorsPassUtils::SetAccumulatedProgress(1);
  }
}

// ---------------------------------------------------------------- the loss

int DrawGameState::LimitedNoAdsHours() {
  std::optional<engine::DateTime> end = engine::PrefDate::FromText(Prefs::GetString(kLimitedNoAds, ""));
  if (!end) return 0;
  double left = (*end - engine::DeviceClock::Now()).TotalHours();
  // Any time left counts as a running period, a part of an hour or whole days.
  return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void DrawGameState::StopAskingForMovies() {
  if (LimitedNoAdsHours() > 0 || !Nimbrel::IsInterstitialAvailable()) {
    ShowLevelFail();
    return;
  }
  Prefs::SetInt(kShowInAds, 1);
  GameMenuManager::ShowInterstitial(engine::Callback<>::Method(this, &DrawGameState::ShowLevelFail));
}

void DrawGameState::ShowLevelFail() {
  ResetCollectibles();
  if (GameMenuManager::Instance()) {
    EndReport(false);
    GameFinishedParameters finished;
    finished.level = std::to_string(levelNumber);
    finished.levelDefinitionID = std::to_string(levelNumber);
    finished.score = 0;
    finished.status = false;
    Nimbrel::OnGameFinished(finished);
  }
  Nimbrel::HideBanner();
}

void DrawGameState::ResetCollectibles() {
  if (ABTestManager::SpaceMissionConfig.SpaceMission) SpaceMissionUtils::SetPlayerProgress(0);
  if (ABTestManager::VuzaZidConfig.VuzaZid) VuzaZidUtils::DecreaseCoffees();
}

void DrawGameState::EndReport(bool win) {
  Nimbrel::Properties p = DrawProperties();
  p["win"] = win;
  Track("Draw Level End", p);
  GameFinishedParameters finished;
  finished.level = std::to_string(ClearedLevels() + 1);
  finished.levelDefinitionID = "0";
  finished.score = 0;
  finished.status = win;
  finished.gameEndReason = win ? GameEndReasonType::Other : GameEndReasonType::OutOfMoves;
  Nimbrel::OnGameFinished(finished);
}

// ---------------------------------------------------------------- skin

void DrawGameState::ChangeSkin() {
  const bool dark = Prefs::GetInt(kDarkMode, 0) == 1;
  if (BG1Mesh) BG1Mesh->SetColor(dark ? darkMat1 : defaultMat1);
  if (groundMesh) groundMesh->SetColor(dark ? darkMat2 : defaultMat2);
}

void DrawGameState::DestroySelf() { engine::Objects::Destroy(gameObject()); }
