/*
 * Carries one drawing level from its start to a win or a loss. The goal test reports through
 * SetGameState, which opens the continue offer on a failure or schedules the win on completion. A
 * continue, by coins or video, clears stopUI, adds moves and goes through Resume back into play. A
 * win must send its end report before the stored level counter goes up, because the report reads
 * that counter.
 */
#include "minigames/draw/DrawGameState.h"

#include <algorithm>
#include <string>

#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "data/TrackingManager.h"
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
#include "level/AddCointEffect.h"
#include "level/CreatRandomLevel.h"
#include "level/EGP.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "minigames/MiniGameOutcome.h"
#include "minigames/draw/DrawGoal.h"

using engine::Prefs;
using Game::Scripts::Data::GameData;

namespace {

// The stored value counts levels already won, so the one in play is one more: 0 gives level 1.
// After ShowLevelWon raises it, this already names the next level.
int DrawLevel() { return Prefs::GetInt(DrawGoal::kDrawLevelNumber, 0) + 1; }

}  // namespace

void DrawGameState::Awake() {
  CurGameState = GameState::InGame;
  levelNumber = MiniGameOutcome::ClearedLevels() + 1;
  const GameData* game = DataManager::Get<GameData>();
  // Without GameData the third argument falls back to "1".
  MiniGameOutcome::Start(levelNumber, DrawLevel(), std::to_string((game ? game->DotsLevels : 0) + 1));
}

void DrawGameState::Start() {
  if (levelText) levelText->SetText("Level " + std::to_string(levelNumber));
  engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
  engine::Scheduler::After(kSkinDelay, [this] { ChangeSkin(); }, this, {.name = "DrawSkin"});
}

void DrawGameState::SetGameState(GameState state) {
  // The goal test may report the same result many times; a repeat ends here.
  if (state == CurGameState) return;
  // A state arriving while stopUI is set is still stored below, but opens nothing.
  if (state == GameState::LevelFailed && !stopUI) {
    if (!ABTestManager::GlobalConfig.LessVibrate) UtilsVibrate::Vibrate(HapticTypes::Failure);
    if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ShowExtraMoves(1, false);
    stopUI = true;
  } else if (state == GameState::LevelComplete && !stopUI) {
    // Set at once, not after the delay, so a failure reported before ShowLevelWon runs cannot open
    // the continue offer.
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
  // A missing economy counts as too few coins. A balance equal to the price is enough.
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
  // Cleared before Resume, whose goal test can only open a result while the flag is down.
  stopUI = false;
  // The moves are added to the live counter, so 0 becomes 3 and -1 becomes 2.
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
  // The moves must be added before this test, or it would still find none left.
  if (DrawGoal* goal = DrawGoal::Instance()) goal->LookForData();
  if (GameMenuManager* menu = GameMenuManager::Instance()) menu->HideExtraMoves();
  // Without this the next failure would equal the stored state, and SetGameState would return
  // before opening the offer.
  CurGameState = GameState::InGame;
}

// ---------------------------------------------------------------- the win

void DrawGameState::ShowLevelWon() {
  // Both the delayed win and the skip button's video lead here; only the first call applies the
  // grants.
  if (LevelWon) return;
  LevelWon = true;
  MiniGameOutcome::BeginWin();
  MiniGameOutcome::ReportFinished(levelNumber, "0", true);
  if (ElevatixManager* elevatix = ElevatixManager::Instance()) elevatix->TrackLevelWin(levelNumber);
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackLevelAdjustEvent(levelNumber, true);
  // Must precede the counter's increase: with 4 stored it reports level 5, and afterwards it would
  // report 6.
  EndReport(true);
  MiniGameOutcome::SaveLevel(levelNumber, "Draw");
  // This moves ChooseLevel on to the next level and keeps the first-time tutorial from showing
  // again.
  Prefs::SetInt(DrawGoal::kDrawLevelNumber, Prefs::GetInt(DrawGoal::kDrawLevelNumber, 0) + 1);
  MiniGameOutcome::CountChestAndLife(levelNumber);
  UtilsVibrate::Vibrate(HapticTypes::Success);
  if (conf) conf->SetActive(true);
  engine::Scheduler::After(
      kLevelPassDelay,
      [] {
        if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ShowLevelPass();
      },
      this, {.name = "ShowLevelPass"});
  DrawGoal* goal = DrawGoal::Instance();
  // Read before the callbacks below lower the counter; 0 or less gives no stars.
  const int moves = goal ? goal->Moves() : 0;
  engine::Vector3 from;
  if (goal && goal->movesText) {
    engine::Vector2 c = engine::RectTransform::Of(goal->movesText->gameObject())->anchoredPosition();
    from = {c.x, c.y, 0};
  }
  for (int i = 0; i < moves; ++i) {
    // One star per move left: with 3 moves they start at 0.2, 0.3 and 0.4. LessMoves runs no goal
    // test, so counting down to 0 here reports no failure.
    engine::Scheduler::After(
        kFirstStarDelay + kStarSpacing * i,
        [this, from] {
          if (AddCointEffect* stars = starsEff ? starsEff.Get() : AddCointEffect::Instance()) stars->AddNewLive(from, false);
          if (DrawGoal* g = DrawGoal::Instance()) g->LessMoves();
        },
        this, {.name = "StarFromMove"});
  }
  MiniGameOutcome::GrantCollectibles();
  Prefs::Save();
}

// ---------------------------------------------------------------- the loss

int DrawGameState::LimitedNoAdsHours() { return MiniGameOutcome::LimitedNoAdsHours(); }

void DrawGameState::StopAskingForMovies() {
  // Both ways end in ShowLevelFail: directly when ads are off or none is ready, otherwise as the
  // interstitial's callback.
  if (LimitedNoAdsHours() > 0 || !Nimbrel::IsInterstitialAvailable()) {
    ShowLevelFail();
    return;
  }
  Prefs::SetInt(kShowInAds, 1);
  GameMenuManager::ShowInterstitial(engine::Callback<>::Method(this, &DrawGameState::ShowLevelFail));
}

// The drawing level counter stays as it is, so the next start computes the same level number.
void DrawGameState::ShowLevelFail() {
  ResetCollectibles();
  if (GameMenuManager::Instance()) {
    EndReport(false);
    MiniGameOutcome::ReportFinished(levelNumber, std::to_string(levelNumber), false);
  }
  Nimbrel::HideBanner();
}

void DrawGameState::ResetCollectibles() { MiniGameOutcome::ResetCollectibles(); }

// Sends the number among drawing levels, not the overall levelNumber.
void DrawGameState::EndReport(bool win) { MiniGameOutcome::ReportEnd(DrawLevel(), "0", win); }

// ---------------------------------------------------------------- skin

void DrawGameState::ChangeSkin() {
  // Only a stored 1 selects the dark colours; a missing key gives the default ones.
  const bool dark = Prefs::GetInt(kDarkMode, 0) == 1;
  if (BG1Mesh) BG1Mesh->SetColor(dark ? darkMat1 : defaultMat1);
  if (groundMesh) groundMesh->SetColor(dark ? darkMat2 : defaultMat2);
}

void DrawGameState::DestroySelf() { engine::Objects::Destroy(gameObject()); }
