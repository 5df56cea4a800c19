/*
 * Boots the whole game from its first scene to the menu and checks what the start-up did: which
 * settings it fetched, what it credited, saved and logged, and in which order. A test fills
 * remoteConfigs, installs or restarts so that a new recording SDK receives them, sets the network
 * state, runs to the menu, and then compares the SDK's recorded calls with memory, preferences and
 * record files. The order is essential, because RestartApp and InstallSdks replace the SDK and
 * with it its calls, modes and hooks. Tables with several rows restart the app for each row on the
 * same data folder, so a row must put back whatever the previous one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardManager.h"
#include "data/EconomyManager.h"
#include "data/ElevatixManager.h"
#include "core/FMODAudioManager.h"
#include "core/FXManager.h"
#include "core/Localization.h"
#include "core/Nimbrel.h"
#include "data/PlaneModeController.h"
#include "data/TrackingManager.h"
#include "data/config/ConfigRegistry.h"
#include "data/EconomyData.h"
#include "data/NakamaManager.h"
#include "data/TimeManager.h"
#include "data/TrustedTime.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DeviceClock.h"
#include "level/CustomLevelLoader.h"
#include "menu/BlackoutFader.h"
#include "menu/MenuScene.h"
#include "menu/NotificationsManager.h"
#include "menu/SplashSceneMaster.h"
#include "meta/profile/PlayerInfo.h"
#include "StartupFixture.h"

using engine::Log;
using engine::Objects;
using engine::Prefs;

namespace {

class StartupTest : public StartupFixture {};

// The registry's own order is kept, since the tests expect the start-up to ask the SDK for the
// classes in exactly this order.
std::vector<std::string> FetchedClassNames() {
  std::vector<std::string> names;
  for (const ConfigEntry& e : ConfigRegistry::Entries()) {
    if (e.fetched) names.emplace_back(e.name);
  }
  return names;
}

TEST_F(StartupTest, OfflineTheFirstSceneReachesTheMenuWithEveryServiceKept) {
  SetOnline(false);
  ASSERT_TRUE(StartToMenu());
  std::vector<std::string> asked;
  for (const auto& c : sdk->CallsTo("RemoteConfig")) asked.push_back(c.args["className"]);
  std::vector<std::string> expected = FetchedClassNames();
  // The expected list comes from the same registry that the game reads, so a class dropped there
  // would go unnoticed without this fixed number.
  ASSERT_EQ(expected.size(), 32u);
  expected.push_back("PlaneModeConfig");  // the offline gate's own settings, once the SDK has started
  EXPECT_EQ(asked, expected);

  EXPECT_TRUE(Objects::FindObjectOfType<NakamaManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<DataManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<ABTestManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<TimeManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<EconomyManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<TrackingManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<ElevatixManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<FXManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<FMODAudioManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<NotificationsManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<TrustedTime>());
  EXPECT_TRUE(Objects::FindObjectOfType<Localization>());
  EXPECT_TRUE(Objects::FindObjectOfType<PlaneModeController>());
  EXPECT_TRUE(Objects::FindObjectOfType<CustomLevelLoader>());
  EXPECT_TRUE(Objects::FindObjectOfType<PlayerInfo>());
  EXPECT_FALSE(Objects::FindObjectOfType<SplashSceneMaster>());  // the first scene itself is gone
  // More than one would mean that the first scene's fader outlived its scene.
  EXPECT_EQ(Objects::FindObjectsOfType<BlackoutFader>().size(), 1u);  // the menu's own, idle

  EXPECT_EQ(wallet().Coins, 250);
  EXPECT_EQ(Prefs::GetInt(ABTestManager::kSeedingCoins), 1);
  // The exact name is expected, so whatever makes its number has to give the same one in each run
  // of the test.
  EXPECT_EQ(Prefs::GetString(PlayerInfo::kPlayerName), "Player32293");
  EXPECT_TRUE(ABTestManager::GlobalConfig.LessVibrate);
  EXPECT_TRUE(Prefs::HasKey(TimeManager::kAwayTime));  // the menu recorded the visit
  ASSERT_TRUE(NotificationsManager::Instance()->NotificationsBuffer);
  EXPECT_EQ(ABTestManager::Instance()->Version, engine::Application::version());
}

// The first start credits 250 coins (placement Seeding), reported and saved; later starts credit
// nothing.
class FirstLaunchCoinsTest : public StartupFixture {
 protected:
  // Runs a first start and two restarts with the same network state. A failed assertion leaves
  // only this helper.
  void ExpectGrantedOnce(bool online) {
    SetOnline(online);
    ASSERT_TRUE(StartToMenu());
    EXPECT_EQ(wallet().Coins, 250);
    ASSERT_EQ(SeedingCredits(), 1);
    // The first recorded transaction is taken, so the credit must come before any other that the
    // start-up reports.
    auto credit = sdk->CallsTo("TrackItemTransaction")[0].args;
    EXPECT_EQ(credit["nbUnits"], 250);
    EXPECT_EQ(credit["unitCost"], 0);
    EXPECT_FALSE(credit.contains("currencyUsed"));  // no currency
    EXPECT_EQ(credit["placement"], 17);
    // The balance after the credit: 0 + 250.
    EXPECT_EQ(credit["balance"], 250);
    // Read from the record file, not from memory: the credit has to be on disk by the time the
    // menu shows.
    EXPECT_EQ(SavedRecord("EconomyData")["Coins"], 250);
    // The session logs in exactly when the network is on, which also proves that the online run
    // really used the backend.
    EXPECT_EQ(NakamaManager::Instance()->server->IsUserAuthenticated(), online);
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE("restart " + std::to_string(run + 1));
      RestartApp();
      ASSERT_TRUE(StartToMenu());
      EXPECT_EQ(wallet().Coins, 250);
      // RestartApp installs a new SDK with an empty recording, so this counts the current run
      // alone, and 0 means that nothing was credited again.
      EXPECT_EQ(SeedingCredits(), 0);
      EXPECT_EQ(Prefs::GetInt(ABTestManager::kSeedingCoins), 1);
    }
  }
};

TEST_F(FirstLaunchCoinsTest, OfflineTheCoinsAreGrantedOnceAcrossRestarts) { ExpectGrantedOnce(false); }

TEST_F(FirstLaunchCoinsTest, OnlineTheCoinsAreGrantedOnceAcrossRestartsWithTheCloudCopies) {
  ExpectGrantedOnce(true);
  // The records went to the cloud (the copy written at the first start, before the credit, is
  // merged back at every start and keeps the local balance).
  Settle();
  EXPECT_TRUE(server().GetObject(NakamaManager::Instance()->server->UserId(), "EconomyData"));
}

TEST_F(FirstLaunchCoinsTest, APlayerPastLevelOneWithoutTheEntryGetsNothingAndTheEntryStaysMissing) {
  SetOnline(false);
  ASSERT_TRUE(StartToMenu());
  // A level above 0 marks a player who has already played, which is what keeps the start-up from
  // treating the missing entry as a first launch.
  game().Level = 1;
  game().Save();
  RestartApp();
  Prefs::DeleteKey(ABTestManager::kSeedingCoins);  // a player from before the entry existed
  ASSERT_TRUE(StartToMenu());
  // These are the coins of the first start above; a second credit would make 500.
  EXPECT_EQ(wallet().Coins, 250);
  EXPECT_EQ(SeedingCredits(), 0);
  EXPECT_FALSE(Prefs::HasKey(ABTestManager::kSeedingCoins));
}

// A run killed in the middle of the first-launch credit: the next start finishes it exactly once.
TEST_F(FirstLaunchCoinsTest, ACreditCutShortByAKillIsMadeOnceAtTheNextStart) {
  SetOnline(false);
  ASSERT_TRUE(StartToMenu());
  // The data folder survives restarts, so the path can be taken once and used for each kill.
  std::string economyFile = DataManager::Instance()->Storage().GetFilePath("EconomyData");
  // Builds the disk state a kill would leave and starts the game on it. The note holds the balance
  // before the credit, 0: a saved balance of 0 still matches it, so the credit is owed, while 250
  // shows that it was already saved.
  auto killedAt = [&](int savedCoins) {
    // What the disk holds after the kill: the balance noted before the credit (0), no flag yet,
    // and the record as far as it got.
    RestartApp();
    Prefs::DeleteKey(ABTestManager::kSeedingCoins);
    Prefs::SetInt(ABTestManager::kSeedingCoinsBefore, 0);
    // Record files hold Base64 text around JSON, so the forged record is encoded the same way.
    engine::DataFolder::WriteAllText(economyFile,
                                     engine::Base64::Encode(R"({"Coins":)" + std::to_string(savedCoins) + "}"));
    ASSERT_TRUE(StartToMenu());
  };
  killedAt(0);  // before the credited record reached the disk
  // 0 + 250 here, 250 + 0 in the second case: both roads end at the same balance, and the number
  // of reported credits tells them apart.
  EXPECT_EQ(wallet().Coins, 250);
  EXPECT_EQ(SeedingCredits(), 1);
  EXPECT_EQ(Prefs::GetInt(ABTestManager::kSeedingCoins), 1);
  // The note goes once the flag is set, so a later start finds no unfinished credit.
  EXPECT_FALSE(Prefs::HasKey(ABTestManager::kSeedingCoinsBefore));
  killedAt(250);  // after it, before the flag
  EXPECT_EQ(wallet().Coins, 250);
  EXPECT_EQ(SeedingCredits(), 0);
  EXPECT_EQ(Prefs::GetInt(ABTestManager::kSeedingCoins), 1);
  EXPECT_FALSE(Prefs::HasKey(ABTestManager::kSeedingCoinsBefore));
}

// What the game looked like at each call the start-up makes into the SDKs, in call order.
struct Moment {
  // The method's name, followed by a space and the class name for a configuration fetch.
  std::string call;
  int frame;
  bool sessionAttempted;  // the backend session's first attempt has ended
  bool firstRunRecorded;
  bool recordsReady;
  bool sdkReady;
  bool coinsGranted;  // the first-launch credit is under way (its note is stored) or done
  bool notificationsStarted;
  // This and the next field show how far the adjustments of the fetched configuration have come at
  // the time of the call.
  bool lessVibrate;
  int hardLessMovesStart;
  // The player's name is stored, so the profile has been read or created.
  bool profileRead;
  bool leaving;  // the first scene's fader has covered the screen
};

TEST_F(StartupTest, OnlineTheStepsRunInTheirOrder) {
  remoteConfigs["GlobalConfig"] = R"({"OldControl":true})";
  remoteConfigs["LevelVariations"] = R"({"HardLessMovesReachedMaxV2":true})";
  remoteConfigs["ElevatixConfigs"] = R"({"Elevatix":true})";
  // The SDK receives the configurations when it is installed, so filling the map afterwards needs
  // a new install. The mode and hooks below go onto this new SDK.
  InstallSdks();
  sdk->initMode = engine::FakePublisherSdk::InitMode::Manual;
  std::vector<Moment> moments;
  // Taken from the first SDK call on, when some services may not exist yet, hence the null checks
  // before each access.
  auto snapshot = [&moments](const std::string& call) {
    NakamaManager* nakama = NakamaManager::Instance();
    ABTestManager* startup = ABTestManager::Instance();
    NotificationsManager* notifications = NotificationsManager::Instance();
    auto* splash = Objects::FindObjectOfType<SplashSceneMaster>();
    // The values are matched to the members of Moment by position, so both must keep the same
    // order.
    moments.push_back({call, engine::Time::frameCount(), nakama && nakama->server->IsInitFinished(),
                       Prefs::GetInt("firstRun") == 1, DataManager::IsInitComplete(),
                       startup && startup->IsCalvettaReady,
                       Prefs::GetInt(ABTestManager::kSeedingCoins) == 1 || Prefs::HasKey(ABTestManager::kSeedingCoinsBefore),
                       notifications && notifications->NotificationsBuffer.has_value(),
                       ABTestManager::GlobalConfig.LessVibrate, ABTestManager::LevelVariations.HardLessMovesStartV2,
                       Prefs::HasKey(PlayerInfo::kPlayerName),
                       splash && splash->fader && splash->fader->image && splash->fader->image->enabled()});
  };
  // The probe calls this hook before it passes the call on, so a snapshot shows the game just
  // before the SDK acts.
  sdk->onCall = [&](const std::string& method, const std::string& detail) {
    snapshot(detail.empty() ? method : method + " " + detail);
  };
  liveOps->onLogin = [&] { snapshot("LiveOpsLogin"); };
  SetOnline(true);
  Boot();
  // The SDK answers late: the records are ready first and nothing is fetched meanwhile.
  ASSERT_TRUE(RunUntil([] { return DataManager::IsInitComplete(); }, 10));
  // Half a second with the records ready but the SDK silent: the start-up must keep waiting for
  // both.
  StepSeconds(0.5);
  EXPECT_EQ(sdk->CountOf("RemoteConfig"), 0);
  int answeredAt = engine::Time::frameCount();
  sdk->FinishInit();
  ASSERT_TRUE(RunUntil([this] { return InMenu() && !engine::Scenes::IsLoading(); }, 5));
  // The pacing is sent a short delay after the configuration was copied, so the menu may open
  // first.
  ASSERT_TRUE(RunUntil([&] { return sdk->CountOf("SetInterstitialPacing") > 0; }, 1));

  std::vector<std::string> calls;
  for (const Moment& m : moments) calls.push_back(m.call);
  std::vector<std::string> expected = {"Initialize"};
  for (const std::string& name : FetchedClassNames()) expected.push_back("RemoteConfig " + name);
  expected.insert(expected.end(),
                  {"RemoteConfig PlaneModeConfig", "TrackItemTransaction", "LiveOpsLogin", "SetInterstitialPacing"});
  // The list has 37 entries: Initialize at 0, the 32 fetches at 1 to 32, PlaneModeConfig at 33,
  // the credit at 34, the login at 35 and the pacing at 36. The indexes used below rest on this
  // assertion.
  ASSERT_EQ(calls, expected);

  const Moment& subscribe = moments.front();  // step 3, after the session started and the first scene's entries
  EXPECT_TRUE(subscribe.firstRunRecorded);
  // The records load while the SDK is starting; initialization does not wait for them.
  EXPECT_FALSE(subscribe.recordsReady);
  // Whether the session's first answer is already in at this point depends on the socket's timing.
  const Moment& firstFetch = moments[1];
  EXPECT_TRUE(firstFetch.sessionAttempted);
  EXPECT_TRUE(firstFetch.recordsReady);
  EXPECT_TRUE(firstFetch.sdkReady);
  EXPECT_EQ(firstFetch.frame, answeredAt + 1);  // polled once per frame
  // The credit needs the fetched amount, so it must not have begun at the first fetch.
  EXPECT_FALSE(firstFetch.coinsGranted);
  EXPECT_FALSE(firstFetch.notificationsStarted);
  const Moment& credit = moments[34];  // step 11: after the notifications (9), before the overrides (12, 13)
  EXPECT_TRUE(credit.notificationsStarted);
  EXPECT_TRUE(credit.coinsGranted);
  // The built-in value is still in place here and true by the login, which puts the override
  // between these two calls.
  EXPECT_FALSE(credit.lessVibrate);
  const Moment& login = moments[35];  // step 14: after 12 and 13, before 15, 16 and 17
  EXPECT_TRUE(login.lessVibrate);
  // Still the built-in 100, and 985 by the end of the test: the hard-levels rule is applied after
  // the login. 985 is the level maximum that the old controls bring down from 1135.
  EXPECT_EQ(login.hardLessMovesStart, 100);
  EXPECT_FALSE(login.profileRead);
  EXPECT_FALSE(login.leaving);
  EXPECT_EQ(login.frame, firstFetch.frame);  // the whole second half runs in one frame
  EXPECT_EQ(ABTestManager::LevelVariations.HardLessMovesStartV2, 985);
}

TEST_F(StartupTest, TheAdPacingReachesTheSdkATenthOfASecondAfterTheConfigurationCopy) {
  struct Row {
    const char* name;
    const char* remote;  // null: the built-in values
    // In the order in which got is built below: before the first ad, between ads, games between
    // ads, after a rewarded video, before a session's first ad. The remote object does not name
    // the last one, so it stays -1.
    std::vector<int> expected;
  } rows[] = {
      {"built-in", nullptr, {120, 90, 3, 80, -1}},
      {"remote",
       R"({"delayInSecondsBeforeFirstInterstitialAd":30,"delayInSecondsBetweenInterstitialAds":45,)"
       R"("maxGamesBetweenInterstitialAds":2,"delayInSecondsBetweenRewardedVideoAndInterstitial":60})",
       {30, 45, 2, 60, -1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    remoteConfigs.clear();
    if (row.remote) remoteConfigs["AdFrequencyConfigurationAndroid"] = row.remote;
    // The restart hands the row's configuration to a new SDK, so the hook has to be set after it.
    // It also carries over the network state, which SetOnline then replaces.
    RestartApp();
    SetOnline(false);
    // -1 stands for not seen yet; the wait below ends when pacedAt is no longer negative.
    double copiedAt = -1, pacedAt = -1;
    sdk->onCall = [&](const std::string& method, const std::string& detail) {
      if (detail == "AdFrequencyConfigurationAndroid") copiedAt = engine::Time::time();
      if (method == "SetInterstitialPacing") pacedAt = engine::Time::time();
    };
    ASSERT_TRUE(StartToMenu());
    ASSERT_TRUE(RunUntil([&] { return pacedAt >= 0; }, 1));
    EXPECT_GE(pacedAt - copiedAt, ABTestManager::kAdPacingDelay - 1e-6);
    // A timer fires on the first frame at or after its due time, so with a delay of 0.1 s the gap
    // lies between 0.1 and about 0.117 s. The tiny extra absorbs rounding.
    EXPECT_LT(pacedAt - copiedAt, ABTestManager::kAdPacingDelay + 1.0 / 60 + 1e-6);
    auto pacing = sdk->CallsTo("SetInterstitialPacing");
    ASSERT_EQ(pacing.size(), 1u);
    const auto& a = pacing[0].args;
    std::vector<int> got = {a["delayBeforeFirst"], a["delayBetween"], a["maxGamesBetween"], a["delayAfterRewarded"],
                            a["delayBeforeSessionFirst"]};
    EXPECT_EQ(got, row.expected);
    EXPECT_FLOAT_EQ(a["delayAfterAppOpen"].get<float>(), -1.0f);
  }
}

TEST_F(StartupTest, AnSdkThatNeverReportsStillReachesTheMenuAfterTheBoundedWait) {
  sdk->initMode = engine::FakePublisherSdk::InitMode::Never;
  SetOnline(false);
  Boot();
  // Stops 0.2 s short of the limit, where the game must still be waiting. The second run then has
  // 1 s to see it give up and open the menu.
  EXPECT_FALSE(RunUntil([this] { return InMenu(); }, Nimbrel::InitTimeoutSeconds - 0.2));
  EXPECT_TRUE(DataManager::IsInitComplete());
  // The records are ready, yet nothing is fetched from an SDK that has not reported.
  EXPECT_EQ(sdk->CountOf("RemoteConfig"), 0);
  ASSERT_TRUE(RunUntil([this] { return InMenu(); }, 1));
  EXPECT_TRUE(Log::Contains("the SDK did not finish starting within 10 s"));
  // The first-launch credit does not depend on the SDK's answer.
  EXPECT_EQ(wallet().Coins, 250);
}

TEST_F(StartupTest, TheStartUpAdjustmentsOfTheConfiguration) {
  struct Row {
    const char* name;
    std::map<std::string, std::string> remote;
    // The defaults are the results of a start without remote settings; a row spells out its fields
    // only as far as the last one that differs.
    bool storeEnabled = true;
    int maxLevels = 1135;
    int hardLessMovesStart = 100;
    bool piggyTweak = true;
    int coins = 250;
  } rows[] = {
      {"built-in", {}},
      {"old controls and the hard-levels rule at the maximum",
       {{"GlobalConfig", R"({"OldControl":true})"}, {"LevelVariations", R"({"HardLessMovesReachedMaxV2":true})"}},
       true, 985, 985},
      {"the hard-levels rule at the remote maximum",
       {{"DotsConfig", R"({"MaxLevels":1200})"}, {"LevelVariations", R"({"HardLessMovesReachedMaxV2":true})"}},
       true, 1200, 1200},
      {"old controls alone", {{"GlobalConfig", R"({"OldControl":true})"}}, true, 985, 100},
      {"fewer vibrations are forced", {{"GlobalConfig", R"({"LessVibrate":false})"}}},
      {"no store: no piggy-bank purchase tweak", {}, false, 1135, 100, false},
      {"remote first-launch coins", {{"EconomyConfig", R"({"SpeedCoins":500})"}}, true, 1135, 100, true, 500},
      {"a malformed remote object keeps the built-in one",
       {{"GlobalConfig", R"({"OldControl":"yes"})"}, {"EconomyConfig", "{"}}},
  };
  // Old controls lower the level maximum from 1135 to 985, and the hard-levels rule copies the
  // final maximum into HardLessMovesStartV2. Together they give 985 and 985, old controls alone
  // 985 and 100, and the rule with a remote maximum of 1200 gives 1200 twice.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    remoteConfigs = row.remote;
    RestartApp();
    // Without the flag, and with the level still at 0, each row is a first launch again and makes
    // its own credit.
    Prefs::DeleteKey(ABTestManager::kSeedingCoins);
    // Set after the restart, because the restart replaces the SDK.
    sdk->storeEnabled = row.storeEnabled;
    SetOnline(false);
    ASSERT_TRUE(StartToMenu());
    EXPECT_EQ(ABTestManager::DotsConfig.MaxLevels, row.maxLevels);
    EXPECT_EQ(ABTestManager::LevelVariations.HardLessMovesStartV2, row.hardLessMovesStart);
    EXPECT_TRUE(ABTestManager::GlobalConfig.LessVibrate);
    EXPECT_EQ(ABTestManager::PiggyBankConfig.PiggyBankTweakOptimization, row.piggyTweak);
    ASSERT_EQ(SeedingCredits(), 1);
    EXPECT_EQ(sdk->CallsTo("TrackItemTransaction")[0].args["nbUnits"], row.coins);
    // Empties and saves the wallet so that the next row's credit starts from a balance of 0.
    wallet().Coins = 0;
    wallet().Save();
  }
  EXPECT_TRUE(Log::Contains("remote GlobalConfig is unreadable; the built-in values stay"));
}

// Every fetched class arrives with one member changed; the start-up puts each object in place.
// EnergySystemConfig is never fetched, even when the service has one.
TEST_F(StartupTest, EveryFetchedClassIsReplacedByItsRemoteObject) {
  // Members the start-up or the menu rewrite after the fetch.
  const std::vector<std::string> rewritten = {"LessVibrate", "OldControl", "MaxLevels", "HardLessMovesStartV2",
                                              "HardLessMovesReachedMaxV2", "PaintMultiplier", "Themed2",
                                              "PiggyBankTweakOptimization"};
  std::map<std::string, std::pair<std::string, nlohmann::json>> changed;  // class -> (member, remote value)
  for (const ConfigEntry& entry : ConfigRegistry::Entries()) {
    // Read before the game starts, so these are the built-in values that the changed ones must
    // differ from.
    nlohmann::json object = nlohmann::json::parse(entry.toJson());
    for (auto& [key, value] : object.items()) {
      // A member that the game itself overwrites later could not show whether the remote value
      // arrived.
      if (std::find(rewritten.begin(), rewritten.end(), key) != rewritten.end()) continue;
      // Each kind of value is changed so that it surely differs: a flag is flipped, an integer
      // grows by 7, a fraction by 0.5, a text gains a letter. Lists and objects are passed over in
      // favour of the next member.
      if (value.is_boolean()) value = !value.get<bool>();
      else if (value.is_number_integer()) value = value.get<int>() + 7;
      else if (value.is_number_float()) value = value.get<double>() + 0.5;
      else if (value.is_string()) value = value.get<std::string>() + "x";
      else continue;
      changed[std::string(entry.name)] = {key, value};
      // The remote object holds this one member, so the test also covers partial objects. The
      // first suitable member is enough, and the loop stops there.
      remoteConfigs[std::string(entry.name)] = nlohmann::json{{key, value}}.dump();
      break;
    }
  }
  // The 32 fetched classes and EnergySystemConfig: each one must have offered a member to change,
  // or it would go untested.
  ASSERT_EQ(changed.size(), 33u);
  InstallSdks();
  SetOnline(false);
  ASSERT_TRUE(StartToMenu());
  for (const ConfigEntry& entry : ConfigRegistry::Entries()) {
    SCOPED_TRACE(std::string(entry.name));
    const auto& [member, remote] = changed[std::string(entry.name)];
    nlohmann::json now = nlohmann::json::parse(entry.toJson());
    if (entry.fetched) {
      EXPECT_EQ(now[member], remote) << member;
    } else {
      // The service had a changed value for this class too, so the built-in one shows that it was
      // not asked for or not applied.
      EXPECT_NE(now[member], remote) << member;
    }
  }
}

// The themed room: a remote RRenConfigs with Themed2 decides the two flags of the room record.
TEST_F(StartupTest, TheThemedRoomPeriod) {
  const char* kFormat = "yyyy-M-d H:mm";
  // Taken once, so that all rows place their dates around the same moment. The format drops the
  // seconds, which does not matter with dates at least a day away.
  engine::DateTime now = engine::DeviceClock::Now();
  auto at = [&](double days) { return (now + engine::TimeSpan::FromDays(days)).Format(kFormat); };
  auto themed = [&](bool on, const std::string& start, const std::string& end) {
    return nlohmann::json{{"Themed2", on}, {"ThemedStarDate2", start}, {"ThemedEndDate2", end}}.dump();
  };
  struct Row {
    const char* name;
    std::optional<std::string> remote;  // the remote RRenConfigs
    int firstHalloween;                 // -1: missing
    bool savedInPeriod, savedActive;    // the record before the start
    bool inPeriod, active;              // in memory after the start
    bool fileInPeriod, fileActive;      // the record file after the start
    int firstHalloweenAfter;            // -1: missing
  } rows[] = {
      {"the first start in the period", themed(true, at(-1), at(1)), -1, false, false, true, true, true, true, 0},
      {"the player left the themed room: not forced again", themed(true, at(-1), at(1)), 0, true, false, true, false,
       true, false, 0},
      {"in the period, flag in memory only until the next save", themed(true, at(-1), at(1)), 0, false, false, true,
       false, false, false, 0},
      {"the period has ended", themed(true, at(-10), at(-1)), 0, true, true, false, false, false, false, 0},
      {"the period has not begun", themed(true, at(1), at(10)), -1, true, true, false, false, false, false, -1},
      {"the theme is off", themed(false, at(-1), at(1)), -1, true, true, true, true, true, true, -1},
      {"no remote object", std::nullopt, -1, true, false, true, false, true, false, -1},
      {"a date that is no date: not running", themed(true, "soon", at(1)), -1, true, true, false, false, false, false,
       -1},
  };
  // Each row starts the game twice: once without a remote object, to load the room record and save
  // the row's flags in it, and once with the row's object, to see what the start-up makes of them.
  // With the theme running, a missing first-time entry turns both flags on and is stored as 0;
  // once it is there, the active flag is left alone.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    remoteConfigs.clear();
    RestartApp();
    SetOnline(false);
    ASSERT_TRUE(StartToMenu());
    rooms().InThemePeriod_2 = row.savedInPeriod;
    rooms().ThemedRoomActive_2 = row.savedActive;
    rooms().Save();
    // Must be in the map before the restart, which passes the map to the new SDK.
    if (row.remote) remoteConfigs["RRenConfigs"] = *row.remote;
    RestartApp();
    // The first of the two starts may have left an entry, so it is removed or overwritten just
    // before the start under test.
    if (row.firstHalloween < 0) Prefs::DeleteKey(ABTestManager::kFirstHalloween);
    else Prefs::SetInt(ABTestManager::kFirstHalloween, row.firstHalloween);
    ASSERT_TRUE(StartToMenu());
    EXPECT_EQ(rooms().InThemePeriod_2, row.inPeriod);
    EXPECT_EQ(rooms().ThemedRoomActive_2, row.active);
    nlohmann::json file = SavedRecord("RRenData");
    // The file is compared apart from memory because the two can differ: in the third row the
    // period flag is true in memory but still false on disk.
    EXPECT_EQ(file["InThemePeriod_2"], row.fileInPeriod);
    EXPECT_EQ(file["ThemedRoomActive_2"], row.fileActive);
    // -1 stands for a missing entry, as in the table, since a stored 0 has a meaning of its own.
    EXPECT_EQ(Prefs::HasKey(ABTestManager::kFirstHalloween) ? Prefs::GetInt(ABTestManager::kFirstHalloween) : -1,
              row.firstHalloweenAfter);
  }
  EXPECT_TRUE(Log::Contains("themed room dates 'soon' to"));
}

TEST_F(StartupTest, TheMenusPlayButtonOpensTheLevelSceneWithTheBoard) {
  // With the drawing game registered, the play button would not fall back to the level scene, and
  // the expectations below would not hold.
  if (engine::Scenes::IsRegistered(BlackoutFader::kDrawGameScene)) GTEST_SKIP() << "this build has the drawing game";
  SetOnline(false);
  ASSERT_TRUE(StartToMenu());
  ASSERT_EQ(game().Level, 0);  // level 1 would be the drawing game, which is not there yet
  Objects::Find(MenuScene::kPlayButton)->GetComponent<engine::Button>()->Click();
  // Offline with the one allowed offline game counted: the offline gate holds the start.
  StepSeconds(1);
  EXPECT_TRUE(InMenu());
  // The popup proves that the gate is what holds the start, not a click that had no effect.
  ASSERT_TRUE(PlaneModeController::Instance()->IsPopupShown());
  // There is no second click: the held start goes on by itself once the network is back.
  SetOnline(true);
  ASSERT_TRUE(RunUntil([] { return engine::Scenes::ActiveName() == GameScenes::kLevelScene; }, 3));
  EXPECT_TRUE(Log::Contains("scene 'DrawGame' is not in this build; opening 'Game' instead"));
  // The fallback must not count as a drawing level played.
  EXPECT_EQ(Prefs::GetInt(BlackoutFader::kDrawLevels), 0);
  EXPECT_TRUE(Objects::FindObjectOfType<GameBoardManager>());
  EXPECT_TRUE(Objects::FindObjectOfType<ABTestManager>());  // the services stay with the run
  EXPECT_TRUE(Objects::FindObjectOfType<DataManager>());
}

}  // namespace
