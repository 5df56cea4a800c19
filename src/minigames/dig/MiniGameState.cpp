/*
 * Runs one digging level from its start report to its win or loss. SetGameState is the gate: the
 * first end it accepts sets stopUI, and later ends start no second sequence. A win waits, then
 * reports, grants, saves and opens the level-pass screen; a loss goes through an interstitial,
 * unless ads are suspended, to the failure reports. Stars are counted here and in the goals, and
 * delayed steps are scheduled with this object as their owner.
 */
#include "minigames/dig/MiniGameState.h"

#include <string>

#include "core/Nimbrel.h"
#include "data/TrackingManager.h"
#include "core/UtilsVibrate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Screen.h"
#include "engine/present/ui/Text.h"
#include "engine/storage/Prefs.h"
#include "level/AddCointEffect.h"
#include "level/CreatRandomLevel.h"
#include "level/GameMenuManager.h"
#include "minigames/MiniGameOutcome.h"
#include "minigames/dig/DigGameGoal.h"

namespace {

// The template being played, as the level records name it.
std::string RunningLevel() {
  // Without a mode object the records name level "0".
  const CreatRandomLevel* modes = CreatRandomLevel::Instance();
  return std::to_string(modes ? modes->RunningLevelNum : 0);
}

}  // namespace

void MiniGameState::Awake() {
  CurGameState = GameState::InGame;
  if (starText) starText->SetText("0");
  // Taken once, as the level after the cleared ones: 12 cleared gives 13. The win's reports and
  // its save use this stored number, so they agree even when the cleared count changes meanwhile.
  levelNumber = MiniGameOutcome::ClearedLevels() + 1;
}

void MiniGameState::Start() {
  if (levelText) levelText->SetText("Level " + std::to_string(levelNumber));
  engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
  engine::Scheduler::After(kSkinDelay, [this] { ChangeSkin(); }, this, {.name = "DigSkin"});
}

void MiniGameState::LevelChosen(int index) {
  // Stored before the report, which passes it on; ReportEnd and the rating event use it later.
  MiniGameLevelNumber = index;
  // Reported once the level is chosen, so that both level records name the level played.
  MiniGameOutcome::Start(levelNumber, MiniGameLevelNumber, RunningLevel());
}

void MiniGameState::SetGameState(GameState state) {
  if (state == CurGameState) return;
  GameMenuManager* menu = GameMenuManager::Instance();
  if (state == GameState::LevelFailed) {
    // With noEGP on, the offer counts as already used, so a loss takes the first branch below:
    // stopUI is set, ShowExtraMoves(0, true) is called and the interstitial step follows.
    if (noEGP) didAddMove = true;
    if (!stopUI) {
      if (didAddMove) {
        stopUI = true;
        if (noEGP && menu) menu->ShowExtraMoves(0, true);
        StopAskingForMovies();
      } else {
        // A continue offer; never reached while noEGP stays on (a digging level has no moves).
        didAddMove = true;
        UtilsVibrate::Vibrate(HapticTypes::Failure);
        if (menu) menu->ShowExtraMoves(1, false);
        stopUI = true;
      }
    }
  } else if (state == GameState::LevelComplete && !stopUI) {
    // Set at once and not after the delay, so that a loss arriving while the win waits cannot
    // start its own sequence. CurGameState still takes the later state.
    stopUI = true;
    Nimbrel::HideBanner();
    engine::Scheduler::After(kWinDelay, [this] { ShowLevelWon(); }, this, {.name = "DigWin"});
  }
  CurGameState = state;
}

// ---------------------------------------------------------------- stars

void MiniGameState::AddStars(int v, engine::Vector3 pos) {
  // The session's count and the goals' count grow by the same v. Two stars per connection make the
  // counter read 6 after three connections, yet each call sends a single flight.
  stars += v;
  if (starText) starText->SetText(std::to_string(stars));
  engine::Scheduler::After(
      kStarDelay,
      [this, pos] {
        // Looked up when the delay is over, not when it is scheduled, falling back to the instance
        // if starsEff is empty.
        if (AddCointEffect* effect = starsEff ? starsEff.Get() : AddCointEffect::Instance()) effect->AddNewLive(pos, true);
      },
      this, {.name = "DigStar"});
  if (DigGameGoal* goal = DigGameGoal::Instance()) goal->stars += v;
}

// ---------------------------------------------------------------- the win

void MiniGameState::ShowLevelWon() {
  // The grants below must be paid once, so a second call leaves before touching them.
  if (LevelWon) return;
  LevelWon = true;
  MiniGameOutcome::BeginWin();
  MiniGameOutcome::ReportFinished(levelNumber, std::to_string(levelNumber), true);
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackLevelAdjustEvent(levelNumber, true);
  MiniGameOutcome::ReportEnd(MiniGameLevelNumber, RunningLevel(), true);
  if (DigGameGoal::Instance()) DigGameGoal::AddLevel();
  MiniGameOutcome::CountChestAndLife(levelNumber);
  MiniGameOutcome::GrantCollectibles();
  // The level is saved last and the preferences at once after it: a kill between the two
  // loses this win's extras but never pays them twice (the level is not played again).
  MiniGameOutcome::SaveLevel(levelNumber, "Dig");
  engine::Prefs::Save();
  UtilsVibrate::Vibrate(HapticTypes::Success);
  // The banner shows first; the level-pass screen follows after kLevelPassDelay.
  if (conf) conf->SetActive(true);
  engine::Scheduler::After(
      kLevelPassDelay,
      [] {
        if (GameMenuManager* menu = GameMenuManager::Instance()) menu->ShowLevelPass();
      },
      this, {.name = "ShowLevelPass"});
}

// ---------------------------------------------------------------- the loss

void MiniGameState::StopAskingForMovies() {
  // Hours left without ads skip both the kShowInAds mark and the interstitial, and go straight to
  // the failure.
  if (MiniGameOutcome::LimitedNoAdsHours() > 0) {
    ShowLevelFail();
    return;
  }
  engine::Prefs::SetInt(MiniGameOutcome::kShowInAds, 1);
  // Straight from the SDK: no availability test; a missing ad still completes.
  engine::Ref<MiniGameState> self = this;
  // The callback may come after the scene has gone, so it holds a Ref and looks the session up
  // again instead of using this.
  Nimbrel::ShowInterstitial([self] {
    if (MiniGameState* state = self.Get()) state->ShowLevelFail();
  });
}

void MiniGameState::ShowLevelFail() {
  ResetCollectibles();
  // The failure is reported only while a menu exists; the reset, the haptic and the hidden banner
  // do not depend on it.
  if (GameMenuManager::Instance()) {
    MiniGameOutcome::ReportEnd(MiniGameLevelNumber, RunningLevel(), false);
    MiniGameOutcome::ReportFinished(levelNumber, std::to_string(levelNumber), false);
  }
  UtilsVibrate::Vibrate(HapticTypes::Failure);
  Nimbrel::HideBanner();
}

void MiniGameState::ResetCollectibles() { MiniGameOutcome::ResetCollectibles(); }

// ---------------------------------------------------------------- rating

void MiniGameState::ShowRateLevel() {
  // A toggle: a second tap on the rating button closes the pop-up without an answer.
  isPopup = !isPopup;
  if (ratePopup) ratePopup->SetActive(isPopup);
}

void MiniGameState::Like(bool liked) {
  isPopup = false;
  if (ratePopup) ratePopup->SetActive(false);
  // Either answer removes the button, so the level is rated once at most through it.
  if (rateButton) rateButton->SetActive(false);
  Nimbrel::Properties p = Nimbrel::Properties::object();
  p["mode"] = kRateMode;
  p["mini_Level"] = MiniGameLevelNumber;
  // Counted afresh, unlike levelNumber, so it follows a cleared count that has moved since Awake.
  p["current_Level"] = MiniGameOutcome::ClearedLevels() + 1;
  p["Like"] = liked;
  Nimbrel::TrackCustomEvent("Rate Level", p, "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
}
