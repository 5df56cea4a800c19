/*
 * Runs the start-up in two halves. A coroutine waits until both the SDK and the saved records have
 * reported in, then a second half, guarded against repeats, replaces the static configuration
 * objects and starts what depends on them. The order there matters: the fetch comes first because
 * the ad pacing, the coin amount and the level limits are read from the fetched objects, and
 * leaving for the menu comes last.
 */
#include "data/ABTestManager.h"

#include <optional>
#include <string_view>

#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/Nimbrel.h"
#include "data/PlaneModeController.h"
#include "data/TrackingManager.h"
#include "data/DataManager.h"
#include "data/EconomyData.h"
#include "data/GameData.h"
#include "data/RRenData.h"
#include "data/config/ConfigRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"

namespace {
constexpr engine::LogTag kLogTag{"ABTest"};
}  // namespace

using engine::Log;
using engine::Prefs;
using Game::Scripts::Data::GameData;
using Game::Scripts::Data::RRenData;

namespace {

// Replaces the global object by the remote one when the SDK has one; whether it did.
template <class T>
bool Fetch(T& global) {
  // The remote object replaces the global whole, so fields of the two are not mixed; without one
  // the global keeps its values.
  std::optional<T> remote = Nimbrel::GetItem<T>();
  if (remote) global = std::move(*remote);
  return remote.has_value();
}

}  // namespace

void ABTestManager::Awake() { engine::Objects::DontDestroyOnLoad(gameObject()); }

void ABTestManager::Start() { StartCoroutine(StartUp(), "StartUp"); }

engine::Routine ABTestManager::StartUp() {
  Version = engine::Application::version();
  MemorySize = engine::Application::graphicsMemorySize();
  // The callback can arrive at any later time, so it holds a Ref and tests it instead of using a
  // bare this.
  engine::Ref<ABTestManager> self = this;
  Nimbrel::SubscribeOnInitFinishedEvent([self](const NimbrelInitCallbackResult&) {
    if (self) self->IsCalvettaReady = true;
  });
  // Starts the record loading that the wait below depends on; with no manager IsInitComplete stays
  // false and the wait does not end.
  if (DataManager* data = DataManager::Instance()) {
    data->Init();
  } else {
    Log::Error(kLogTag, "no save manager in the first scene; the start-up cannot finish");
  }
  // The two can finish in either order, and the second half needs both.
  co_await engine::WaitUntil{[this] { return IsCalvettaReady && DataManager::IsInitComplete(); }};
  OnLoadingFinished();
}

void ABTestManager::OnLoadingFinished() {
  if (loadingFinished_) {
    Log::Warning(kLogTag, "the start-up has already finished; ignored");
    return;
  }
  // Set before the steps run, so a call made during them is refused too.
  loadingFinished_ = true;
  Log::Info(kLogTag, "SDK and records ready; applying the remote configuration");
  FetchRemoteConfigs();
  // The configuration is read when the delay ends, not when the call is scheduled.
  engine::Scheduler::After(kAdPacingDelay, [this] { UpdateFSAndroid(); }, this);
  if (PlaneModeController* gate = PlaneModeController::Instance()) gate->OnNimbrelInitFinished();
  StartNotifications();
  if (TrackingManager* tracking = TrackingManager::Instance()) tracking->LoadTrackPlayerQuality();
  GrantFirstLaunchCoins();
  // Must come after the fetch, which could overwrite the cap, and before MaxLevels is copied
  // below: with OldControl and HardLessMovesReachedMaxV2 both on, HardLessMovesStartV2 becomes
  // 985.
  if (GlobalConfig.OldControl) DotsConfig.MaxLevels = kOldControlMaxLevels;
  GlobalConfig.LessVibrate = true;
  if (ElevatixManager* elevatix = ElevatixManager::Instance()) elevatix->Login();
  if (LevelVariations.HardLessMovesReachedMaxV2) LevelVariations.HardLessMovesStartV2 = DotsConfig.MaxLevels;
  ReadPlayerProfile();
  if (!_SC) {
    Log::Error(kLogTag, "no first-scene controller; the menu cannot be opened");
    return;
  }
  Log::Info(kLogTag, "start-up finished; opening the menu");
  _SC->ReplaceGameScene();
}

void ABTestManager::FetchRemoteConfigs() {
  ConfigRegistry::ForEach([](std::string_view name, bool fetched, auto& global) {
    if (!fetched) return;
    bool arrived = Fetch(global);
    // Applied whether or not a remote object arrived, so without in-app purchases the built-in
    // value is switched off as well.
    if (name == "PiggyBankConfig" && !Nimbrel::IsIAPEnabled()) PiggyBankConfig.PiggyBankTweakOptimization = false;
    // Needs a delivered object; built-in room settings do not start the check from here.
    if (name == "RRenConfigs" && arrived && RRenConfigs.Themed2) ApplyThemedPeriod();
  });
}

void ABTestManager::ApplyThemedPeriod() {
  // Tested again because the rooms map calls this method directly.
  if (!RRenConfigs.Themed2) return;
  RRenData* rooms = DataManager::Get<RRenData>();
  if (!rooms) {
    Log::Error(kLogTag, "no room record; the themed period is not applied");
    return;
  }
  std::optional<engine::DateTime> start = engine::DateTime::Parse(RRenConfigs.ThemedStarDate2);
  std::optional<engine::DateTime> end = engine::DateTime::Parse(RRenConfigs.ThemedEndDate2);
  if (!start || !end) {
    Log::Warning(kLogTag, "themed room dates '" + RRenConfigs.ThemedStarDate2 + "' to '" + RRenConfigs.ThemedEndDate2 +
                 "' do not read as dates; the themed period is taken as not running");
  }
  engine::DateTime now = engine::DeviceClock::Now();
  // Both bounds are exclusive: a clock exactly on the start or the end counts as outside. A date
  // that did not parse also leads to the branch that ends the period.
  if (start && end && now > *start && now < *end) {
    rooms->InThemePeriod_2 = true;
    // A missing preference reads as 1, so the first running period seen activates the room. The
    // record is saved before the preference is cleared; a run ending between the two activates the
    // room again rather than skipping it.
    if (Prefs::GetInt(kFirstHalloween, 1) == 1) {
      rooms->ThemedRoomActive_2 = true;
      rooms->Save();
      Prefs::SetInt(kFirstHalloween, 0);
    }
    return;
  }
  // The preference is not restored here, so once it is used up a later period sets InThemePeriod_2
  // but does not activate the room by itself.
  rooms->InThemePeriod_2 = false;
  rooms->ThemedRoomActive_2 = false;
  rooms->Save();
}

void ABTestManager::GrantFirstLaunchCoins() {
  // Exactly once, whatever moment a run is killed at. The order on disk is: the balance before
  // the credit (preference), the credited record (its own atomic write), then the done flag.
  // A start that finds the balance-before entry without the flag compares it with the saved
  // balance: unchanged means the credit never reached the disk and is made now; changed means
  // it did, and only the flag is missing.
  const GameData* game = DataManager::Get<GameData>();
  const Game::Scripts::Data::EconomyData* balance = DataManager::Get<Game::Scripts::Data::EconomyData>();
  bool pending = Prefs::HasKey(kSeedingCoinsBefore);
  if (Prefs::GetInt(kSeedingCoins, 0) != 0) {
    if (pending) Prefs::DeleteKey(kSeedingCoinsBefore);
    return;
  }
  // With 0 noted, a saved balance of 200 means the credit landed and only the flag is written; a
  // balance of 0 falls through to the credit below.
  if (pending && balance && balance->Coins != Prefs::GetInt(kSeedingCoinsBefore, 0)) {
    Log::Warning(kLogTag, "the first-launch coins were credited by a run that ended before noting it; not again");
    FinishFirstLaunchCoins();
    return;
  }
  // A fresh grant needs a game record at level 0. A pending note skips that test, so an
  // interrupted credit is completed even if the level has moved on.
  if (!pending && (!game || game->Level != 0)) return;
  EconomyManager* economy = EconomyManager::Instance();
  if (!economy || !balance) {
    Log::Error(kLogTag, "no coin ledger; the first-launch coins are not granted");
    return;
  }
  Prefs::SetInt(kSeedingCoinsBefore, balance->Coins);
  if (!Prefs::Save()) {
    // Without the note on disk a kill could credit twice; try again at the next start.
    Log::Error(kLogTag, "the preferences cannot be saved; the first-launch coins wait for the next start");
    Prefs::DeleteKey(kSeedingCoinsBefore);
    return;
  }
  economy->SetCoins(EconomyConfig.SpeedCoins, 0, CurrencyUsed::Non, "", PlacementType::Seeding, "", "", 0);
  FinishFirstLaunchCoins();
}

// Shared by a new credit and by one recognised from an earlier run; the flag and the removal of
// the note go out with the same save.
void ABTestManager::FinishFirstLaunchCoins() {
  Prefs::SetInt(kSeedingCoins, 1);
  Prefs::DeleteKey(kSeedingCoinsBefore);
  Prefs::Save();
}

void ABTestManager::UpdateFSAndroid() {
  // The leading :: names the type; without it the name means the static member of this class.
  const ::AdFrequencyConfigurationAndroid& ads = AdFrequencyConfigurationAndroid;
  Nimbrel::SetInterstitialAdsDisplayConditions(ads.delayInSecondsBeforeFirstInterstitialAd,
                                              ads.delayInSecondsBetweenInterstitialAds,
                                              ads.maxGamesBetweenInterstitialAds,
                                              ads.delayInSecondsBetweenRewardedVideoAndInterstitial, -1, -1.0f);
}
