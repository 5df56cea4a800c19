/*
 * Plays the audio manager's sounds against a recorded event history and checks which event is
 * heard, with what parameters, pitch, position and volume. The final pitch or volume mixes several
 * sources: the event's catalogue volume, a platform factor, a stored preference and pitch ramps
 * that depend on the time between calls. The tests therefore control the platform, the preferences
 * and the virtual clock, and table rows that could affect each other restart the engine. Music is
 * checked through its live instance, as it is replaced, updated and stopped. The last test
 * compares the event names with the catalogue asset and needs no running engine.
 */
#include "core/FMODAudioManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/present/audio/AudioEvents.h"
#include "engine/present/audio/SoundCatalog.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class FMODAudioManagerTest : public EngineTest {
 protected:
  // The manager on a persistent object, started.
  FMODAudioManager* Make(RuntimePlatform platform = RuntimePlatform::Desktop) {
    // Set before the component is created, because the manager's volume multiplier follows from
    // the platform.
    Application::SetPlatform(platform);
    GameObject* go = GameObject::Create("Audio");
    // Away from the origin and different on each axis, so that a position relative to the manager
    // cannot be mistaken for a world position.
    go->transform().SetPosition({1, 2, 3});
    FMODAudioManager* made = go->AddComponent<FMODAudioManager>();
    Step();
    return made;
  }

  // Valid only once something has been played, since back() on an empty history is undefined.
  static const PlayedSound& Last() { return AudioEvents::History().back(); }
  // The path must be in the catalogue; the result of Find is used without a null check.
  static float Catalogued(const std::string& path) { return AudioEvents::Catalog().Find(path)->volume; }
};

using Dict = FMODDictionary;
using Params = std::map<std::string, float, std::less<>>;

struct PlayCase {
  const char* label;
  std::function<void(FMODAudioManager&)> play;
  // A pointer to the dictionary field instead of the path itself, so that the expected path is
  // read from the manager under test.
  std::string Dict::*event;
  Params parameters;
  float pitch = 1;
};

TEST_F(FMODAudioManagerTest, EveryOneShotPlaysItsCatalogueEventWithItsParametersAndPitch) {
  using M = FMODAudioManager;
  // Rows with a pitch other than 1 are of two kinds. CoinDrop, Bread and others pass their
  // argument straight through, while Select, BallBreak, Gem and Bill are heard at 0.8, the first
  // step of their ramps. A new one-shot needs a row here with its own event, or the distinct-event
  // check below fails.
  const std::vector<PlayCase> cases = {
      {"Link", [](M& m) { m.PlayLinkEvent(7, {}); }, &Dict::LinkEvent, {{"link_number", 7}}},
      {"Burst", [](M& m) { m.PlayBurstEvent(4, {}); }, &Dict::BurstEvent, {{"link_number", 4}}},
      {"BoosterButtonClick", [](M& m) { m.PlayBoosterButtonClickEvent(); }, &Dict::BoosterButtonClickEvent, {}},
      {"RocketPlacement", [](M& m) { m.PlayRocketPlacementEvent(); }, &Dict::RocketPlacementEvent, {}},
      {"RocketPop", [](M& m) { m.PlayRocketPopEvent(); }, &Dict::RocketPopEvent, {}},
      {"RocketFever", [](M& m) { m.PlayRocketFeverEvent(); }, &Dict::RocketFeverEvent, {}},
      {"BombPlacement", [](M& m) { m.PlayBombPlacementEvent(); }, &Dict::BombPlacementEvent, {}},
      {"BombPop", [](M& m) { m.PlayBombPopEvent(); }, &Dict::BombPopEvent, {}},
      {"Swap", [](M& m) { m.PlaySwapEvent(); }, &Dict::SwapEvent, {}},
      {"Win", [](M& m) { m.PlayWinEvent(); }, &Dict::WinEvent, {}},
      {"StarCollect", [](M& m) { m.PlayStarCollectEvent(); }, &Dict::StarCollectEvent, {}},
      {"LeaderboardScroll", [](M& m) { m.PlayLeaderboardScrollEvent(); }, &Dict::LeaderboardScrollEvent, {}},
      {"LeaderboardScrollStop", [](M& m) { m.PlayLeaderboardScrollStopEvent(); }, &Dict::LeaderboardScrollStopEvent,
       {}},
      {"LeaderboardStar", [](M& m) { m.PlayLeaderboardStarEvent(); }, &Dict::LeaderboardStarEvent, {}},
      {"QuestNotification", [](M& m) { m.PlayQuestNotificationEvent(); }, &Dict::QuestNotificationEvent, {}},
      {"GlassShattering", [](M& m) { m.PlayGlassShatteringEvent(); }, &Dict::GlassShatteringEvent, {}},
      {"RoomChangeTexture", [](M& m) { m.PlayRoomChangeTextureEvent(); }, &Dict::RoomChangeTextureEvent, {}},
      {"RoomPlaceObject", [](M& m) { m.PlayRoomPlaceObjectEvent(); }, &Dict::RoomPlaceObjectEvent, {}},
      {"WheelStop", [](M& m) { m.PlayWheelStopEvent(); }, &Dict::WheelStopEvent, {}},
      {"Fuse", [](M& m) { m.PlayFuseEvent(); }, &Dict::FuseEvent, {}},
      {"SwitchToggle", [](M& m) { m.PlaySwitchToggleEvent(); }, &Dict::SwitchToggleEvent, {}},
      {"SwitchBreak", [](M& m) { m.PlaySwitchBreakEvent(); }, &Dict::SwitchBreakEvent, {}},
      {"HPBallEat", [](M& m) { m.PlayHPBallEatEvent(); }, &Dict::HPBallEatEvent, {}},
      {"Sheep", [](M& m) { m.PlaySheepEvent(); }, &Dict::SheepEvent, {}},
      {"Grass", [](M& m) { m.PlayGrassEvent(2); }, &Dict::GrassEvent, {{"GrassIndex", 2}}},
      {"CoinDrop", [](M& m) { m.PlayCoinDropEvent(1.3f); }, &Dict::CoinDropEvent, {}, 1.3f},
      {"Powerup", [](M& m) { m.PlayPowerupEvent(); }, &Dict::PowerupEvent, {}},
      {"Balloon", [](M& m) { m.PlayBalloonSound(); }, &Dict::BalloonEvent, {}},
      {"OwlFlight", [](M& m) { m.PlayOwlFlightSound(); }, &Dict::OwlFlightEvent, {}},
      {"BullAlert", [](M& m) { m.PlayBullAlertSound(); }, &Dict::BullAlertEvent, {}},
      {"BullCharge", [](M& m) { m.PlayBullChargeSound(); }, &Dict::BullChargeEvent, {}},
      {"FloatingReward", [](M& m) { m.PlayFloatingRewardSound(); }, &Dict::FloatingRewardEvent, {}},
      {"SaleItemUnlock", [](M& m) { m.PlaySaleItemUnlockSound(); }, &Dict::SaleItemUnlockEvent, {}},
      {"Bread", [](M& m) { m.PlayBreadSound(0.9f); }, &Dict::BreadEvent, {}, 0.9f},
      {"Chick", [](M& m) { m.PlayChickSound(); }, &Dict::ChickEvent, {}},
      {"HoneySquelch", [](M& m) { m.PlayHoneySquelchSound(1.1f); }, &Dict::HoneySquelchEvent, {}, 1.1f},
      {"OvenBreak", [](M& m) { m.PlayOvenBreakSound(); }, &Dict::OvenBreakEvent, {}},
      {"Jam", [](M& m) { m.PlayJamSound(1.2f); }, &Dict::JamEvent, {}, 1.2f},
      {"Log", [](M& m) { m.PlayLogSound(0.7f); }, &Dict::LogEvent, {}, 0.7f},
      {"Fossil", [](M& m) { m.PlayFossilSound(1.4f); }, &Dict::FossilEvent, {}, 1.4f},
      {"Select", [](M& m) { m.PlaySelectEventLegacy(); }, &Dict::SelectEventLegacy, {}, 0.8f},
      {"Deselect", [](M& m) { m.PlayDeselectEventLegacy(); }, &Dict::DeselectEventLegacy, {}, 0.9f},
      {"BallBreak", [](M& m) { m.PlayBallBreakEventLegacy(); }, &Dict::BallBreakEventLegacy, {}, 0.8f},
      {"Gem", [](M& m) { m.PlayGemEventLegacy(); }, &Dict::GemEventLegacy, {}, 0.8f},
      {"BoxBreak", [](M& m) { m.PlayBoxBreakEventLegacy(); }, &Dict::BoxBreakEventLegacy, {}},
      {"DropLegacy", [](M& m) { m.PlayDropEventLegacy(); }, &Dict::DropEventLegacy, {}},
      {"SwapLegacy", [](M& m) { m.PlaySwapEventLegacy(); }, &Dict::SwapEventLegacy, {}},
      {"Coin", [](M& m) { m.PlayCoinEventLegacy(); }, &Dict::CoinEventLegacy, {}},
      {"Claim", [](M& m) { m.PlayClaimEventLegacy(); }, &Dict::ClaimEventLegacy, {}},
      {"Scroll", [](M& m) { m.PlayScrollEventLegacy(); }, &Dict::ScrollEventLegacy, {}},
      {"LevelComplete", [](M& m) { m.PlayLevelCompleteEventLegacy(); }, &Dict::LevelCompleteEventLegacy, {}},
      {"PiggyBank", [](M& m) { m.PlayPiggyBankEventLegacy(); }, &Dict::PiggyBankEventLegacy, {}},
      {"PiggyCoin", [](M& m) { m.PlayPiggyCoinEventLegacy(); }, &Dict::PiggyCoinEventLegacy, {}},
      {"FortuneWheel", [](M& m) { m.PlayFortuneWheelEventLegacy(); }, &Dict::FortuneWheelEventLegacy, {}},
      {"CollectItem", [](M& m) { m.PlayCollectItem(3); }, &Dict::CollectItem, {{"Index", 3}}},
      {"LoadingFill", [](M& m) { m.PlayLoadingFill(); }, &Dict::LoadingFill, {}},
      {"Jump", [](M& m) { m.PlayJump(1); }, &Dict::Jump, {{"Index", 1}}},
      {"Gift", [](M& m) { m.PlayGift(2); }, &Dict::Gift, {{"Index", 2}}},
      {"Bill", [](M& m) { m.PlayBill(5); }, &Dict::Bill, {{"Index", 5}}, 0.8f},
      {"Click", [](M& m) { m.PlayClick(0); }, &Dict::Click, {{"Index", 0}}},
      {"Ice", [](M& m) { m.PlayIce(); }, &Dict::Ice, {}},
      {"Water", [](M& m) { m.PlayWater(); }, &Dict::Water, {}},
      {"Drop", [](M& m) { m.PlayDrop(4); }, &Dict::Drop, {{"Index", 4}}},
      {"Spong", [](M& m) { m.PlaySpong(); }, &Dict::Spong, {}},
      {"ColorBoom", [](M& m) { m.PlayColorBoom(); }, &Dict::ColorBoom, {}},
      {"ColorBoomPop", [](M& m) { m.PlayColorBoomPop(); }, &Dict::ColorBoomPop, {}},
  };
  FMODAudioManager* audio = Make();
  std::set<std::string> heard;
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Set explicitly so that this row does not depend on the Select row having raised the ramp
    // before it.
    if (std::string(c.label) == "Deselect") audio->SelectionPitch = 0.9f;  // plays the ramp as it stands
    size_t before = AudioEvents::History().size();
    c.play(*audio);
    // Exactly one new entry is required, and the check is fatal because the lines below read the
    // newest entry as this call's sound.
    ASSERT_EQ(AudioEvents::History().size(), before + 1);
    const std::string& path = audio->FMODDictionary.*c.event;
    EXPECT_EQ(Last().path, path);
    EXPECT_EQ(Last().parameters, c.parameters);
    EXPECT_NEAR(Last().pitch, c.pitch, 1e-5f);
    heard.insert(path);
  }
  // The set drops repeated paths, so its size falls below the number of rows as soon as two rows
  // play the same event.
  EXPECT_EQ(heard.size(), cases.size()) << "no two operations share an event";
  EXPECT_FALSE(Log::Contains("has no parameter")) << "every parameter is declared in the catalogue";
  EXPECT_FALSE(Log::Contains("not in the catalogue"));
  // No frame has been stepped since the first sound, so the clock stood still and none of them can
  // have ended.
  EXPECT_EQ(AudioEvents::InstanceCount(), static_cast<int>(cases.size())) << "all still playing";
  StepSeconds(4);
  EXPECT_EQ(AudioEvents::InstanceCount(), 0) << "released one-shots free themselves when they end";
}

TEST_F(FMODAudioManagerTest, MunchPicksIndexZeroOrOne) {
  FMODAudioManager* audio = Make();
  std::set<float> seen;
  // The index is picked at random. If both values are equally likely, 40 draws miss one of them
  // with a chance of 2 in 2^40, so a failure here points to the code and not to luck.
  for (int i = 0; i < 40; ++i) {
    audio->PlayMunchEvent();
    seen.insert(Last().parameters.at("MunchIndex"));
  }
  EXPECT_EQ(seen, (std::set<float>{0, 1}));
}

TEST_F(FMODAudioManagerTest, LinkAndBurstArePlacedRelativeToTheManager) {
  FMODAudioManager* audio = Make();
  audio->PlayLinkEvent(3, {4, 4, 4});
  // The manager stands at (1, 2, 3), so (4, 4, 4) becomes (3, 2, 1); below, the manager's own
  // position becomes zero.
  EXPECT_EQ(Last().position, Vector3(3, 2, 1));
  audio->PlayBurstEvent(3, {1, 2, 3});
  EXPECT_EQ(Last().position, Vector3(0, 0, 0));
}

struct VolumeCase {
  const char* label;
  RuntimePlatform platform;
  std::optional<float> soundsVolume;  // nullopt: no entry
  float expectedFactor;               // x the event's own volume
};

TEST_F(FMODAudioManagerTest, VolumeIsEventVolumeTimesPlatformTimesPreference) {
  // The factor is the platform's 4 or 1 times the preference, which counts as 0.75 when missing:
  // on Android 4 x 0.75 = 3 and 4 x 0.25 = 1. A stored 0 is a real value and mutes, so it must not
  // be taken for a missing entry.
  const std::vector<VolumeCase> cases = {
      {"desktop, entry missing", RuntimePlatform::Desktop, std::nullopt, 0.75f},
      {"android, entry missing", RuntimePlatform::Android, std::nullopt, 3.0f},
      {"desktop, 0.5", RuntimePlatform::Desktop, 0.5f, 0.5f},
      {"iphone, 0.2", RuntimePlatform::IPhone, 0.2f, 0.2f},
      {"android, 0.25", RuntimePlatform::Android, 0.25f, 1.0f},
      {"android, muted", RuntimePlatform::Android, 0.0f, 0.0f},
  };
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    // Cleared before the manager is made, so that rows without a value really meet an absent
    // entry.
    Prefs::DeleteAll();
    if (c.soundsVolume) Prefs::SetFloat("SOUNDS_VOLUME", *c.soundsVolume);
    FMODAudioManager* audio = Make(c.platform);
    EXPECT_FLOAT_EQ(audio->VolumeMultiplier, c.platform == RuntimePlatform::Android ? 4.0f : 1.0f);
    audio->PlayLinkEvent(2, {});  // an event authored below full volume
    EXPECT_NEAR(Last().volume, Catalogued(audio->FMODDictionary.LinkEvent) * c.expectedFactor, 1e-5f);
    ASSERT_TRUE(Prefs::HasKey("SOUNDS_VOLUME")) << "written when missing";
    // The default is stored only where there was no entry; a value that was already set must come
    // through unchanged.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("SOUNDS_VOLUME"), c.soundsVolume.value_or(0.75f));
  }
  // If the event's own volume were 1, the product above would come out right even with that volume
  // left out.
  EXPECT_LT(Catalogued(FMODDictionary{}.LinkEvent), 1.0f) << "the table needs an event below full volume";
}

// One call of a ramped sound: wait, play, the pitch heard.
struct RampStep {
  double waitBefore;
  std::function<void(FMODAudioManager&)> play;
  float pitch;
};

struct RampCase {
  const char* label;
  std::vector<RampStep> steps;
};

TEST_F(FMODAudioManagerTest, PitchRampsRiseByATenthAndResetAfterTheBurst) {
  using M = FMODAudioManager;
  auto bill = [](M& m) { m.PlayBill(0); };
  // A call plays the current pitch and then moves it by 0.1 for the next one. The gap is measured
  // from the previous call, not from the first: two waits of 0.9 s add up to 1.8 s, yet the bill
  // ramp still climbs to 1.0. For ball break and gem the limit is shorter: 0.15 s continues the
  // ramp and 0.25 s restarts it. In the selection row the third select plays 1.0 and leaves 1.1,
  // which the first deselect plays before lowering it.
  const std::vector<RampCase> cases = {
      {"bill: three 0.3 s apart, then one 1.5 s later",
       {{0, bill, 0.8f}, {0.3, bill, 0.9f}, {0.3, bill, 1.0f}, {1.5, bill, 0.8f}}},
      {"bill: a call inside the second keeps the ramp", {{0, bill, 0.8f}, {0.9, bill, 0.9f}, {0.9, bill, 1.0f}}},
      {"ball break: 0.1 s apart climbs, 0.3 s later restarts",
       {{0, &M::PlayBallBreakEventLegacy, 0.8f},
        {0.1, &M::PlayBallBreakEventLegacy, 0.9f},
        {0.1, &M::PlayBallBreakEventLegacy, 1.0f},
        {0.3, &M::PlayBallBreakEventLegacy, 0.8f}}},
      {"gem: same burst rule",
       {{0, &M::PlayGemEventLegacy, 0.8f}, {0.15, &M::PlayGemEventLegacy, 0.9f}, {0.25, &M::PlayGemEventLegacy, 0.8f}}},
      {"selection: rises and falls, never resets by time",
       {{0, &M::PlaySelectEventLegacy, 0.8f},
        {0.5, &M::PlaySelectEventLegacy, 0.9f},
        {5, &M::PlaySelectEventLegacy, 1.0f},
        {5, &M::PlayDeselectEventLegacy, 1.1f},
        {0, &M::PlayDeselectEventLegacy, 1.0f},
        {0, &M::ResetSelectionPitch, 0},
        {0, &M::PlaySelectEventLegacy, 0.8f}}},
  };
  for (const RampCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case needs a new manager, as pitches and call times left by the case before would shift
    // its first step.
    Restart();
    FMODAudioManager* audio = Make();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const RampStep& s = c.steps[i];
      StepSeconds(s.waitBefore);
      size_t before = AudioEvents::History().size();
      s.play(*audio);
      // Resetting the selection pitch plays nothing, so the history does not grow and the 0 in
      // that row is not compared.
      if (AudioEvents::History().size() == before) continue;  // a reset
      EXPECT_NEAR(Last().pitch, s.pitch, 1e-4f);
    }
  }
}

TEST_F(FMODAudioManagerTest, RampsStopAtTheirBoundsInsteadOfClimbingForever) {
  FMODAudioManager* audio = Make();
  float highest = 0;
  // No time passes between these calls, so the ramp cannot restart. Without a bound the last one
  // would reach 0.8 + 39 x 0.1 = 4.7.
  for (int i = 0; i < 40; ++i) {
    audio->PlayBill(0);
    highest = std::max(highest, Last().pitch);
  }
  EXPECT_NEAR(highest, FMODAudioManager::MAX_RAMP_PITCH, 1e-4f);
  // The last call is still at the limit: the ramp stays there and does not wrap or start over.
  EXPECT_NEAR(Last().pitch, FMODAudioManager::MAX_RAMP_PITCH, 1e-4f);

  // Starts above any pitch heard here, so that the first call replaces it. Unbounded, 40 deselects
  // from 0.8 would end at -3.1.
  float lowest = 10;
  for (int i = 0; i < 40; ++i) {
    audio->PlayDeselectEventLegacy();
    lowest = std::min(lowest, Last().pitch);
  }
  EXPECT_NEAR(lowest, FMODAudioManager::MIN_RAMP_PITCH, 1e-4f) << "never at or below zero";
  // A pause of more than a second brings the bill ramp from its upper limit back to 0.8.
  StepSeconds(1.1);
  audio->PlayBill(0);
  EXPECT_NEAR(Last().pitch, 0.8f, 1e-4f);
}

TEST_F(FMODAudioManagerTest, MusicVolumeIsPlatformTimesPreferenceWithoutTheEventVolume) {
  struct Case {
    RuntimePlatform platform;
    std::optional<float> musicVolume;
    float expected;
  };
  // Android multiplies by 4 and the desktop by 1, and a missing preference counts as 1: 4 x 0.5 =
  // 2 in the first row, 4 x 1 = 4 in the last.
  for (const Case& c : std::vector<Case>{{RuntimePlatform::Android, 0.5f, 2.0f},
                                         {RuntimePlatform::Desktop, 0.5f, 0.5f},
                                         {RuntimePlatform::Desktop, std::nullopt, 1.0f},
                                         {RuntimePlatform::Android, std::nullopt, 4.0f}}) {
    SCOPED_TRACE(c.expected);
    Restart();
    Prefs::DeleteAll();
    if (c.musicVolume) Prefs::SetFloat("MUSIC_VOLUME", *c.musicVolume);
    FMODAudioManager* audio = Make(c.platform);
    audio->PlayBackgroundEventLegacy();
    // Read from the live instance, and without the catalogue volume that enters the product for
    // one-shot sounds.
    EXPECT_FLOAT_EQ(audio->BackgroundEventInstance.getVolume(), c.expected);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MUSIC_VOLUME"), c.musicVolume.value_or(1.0f));
  }
}

TEST_F(FMODAudioManagerTest, MenuMusicStartsOnceAndInGameMusicReplacesIt) {
  FMODAudioManager* audio = Make();
  const std::string menu = audio->FMODDictionary.BackgroundEventLegacy;
  const std::string level = audio->FMODDictionary.InGameBackgroundEvent;
  audio->PlayBackgroundEventLegacy();
  // Asking for menu music that is already playing must not start it again, so the count below
  // stays at 1.
  audio->PlayBackgroundEventLegacy();
  EXPECT_EQ(AudioEvents::CountPlayed(menu), 1);
  EXPECT_TRUE(audio->IsMenuBackgroundPlaying);
  // A copy of the handle is kept, because the manager's own field is about to refer to the level
  // music and the old instance could no longer be checked.
  EventInstance menuMusic = audio->BackgroundEventInstance;
  StepSeconds(1);
  EXPECT_EQ(menuMusic.getPlaybackState(), PlaybackState::Playing);

  audio->PlayInGameBackgroundEvent();
  EXPECT_FALSE(menuMusic.isValid()) << "stopped at once and freed";
  EXPECT_FALSE(audio->IsMenuBackgroundPlaying);
  EXPECT_EQ(AudioEvents::CountPlayed(level), 1);
  // Changes a parameter on the music that is already running; nothing is started again.
  audio->UpdateInGameBackgroundEvent(6);
  EXPECT_FLOAT_EQ(audio->BackgroundEventInstance.getParameterByName("link_number"), 6);

  Prefs::SetFloat("MUSIC_VOLUME", 0.3f);
  // This call applies the newly stored preference to the running instance: 0.3 x 1 on the desktop.
  audio->UpdateBackgroundEvent();
  EXPECT_FLOAT_EQ(audio->BackgroundEventInstance.getVolume(), 0.3f);

  audio->PlayBackgroundEventLegacy();
  EXPECT_EQ(AudioEvents::CountPlayed(menu), 2);
  // The menu music is the one playing now, and it is stopped all the same: both kinds of music
  // share the single BackgroundEventInstance.
  audio->StopInGameBackgroundEvent();
  EXPECT_FALSE(audio->BackgroundEventInstance.isValid());
  EXPECT_EQ(AudioEvents::ActiveCount(), 0);
  audio->PlayBackgroundEventLegacy();
  EXPECT_EQ(AudioEvents::CountPlayed(menu), 3) << "stopped music is no longer current";
}

TEST_F(FMODAudioManagerTest, PublishesItselfWhenItStartsAndOutlivesSceneLoads) {
  GameObject* go = GameObject::Create("Audio");
  FMODAudioManager* audio = go->AddComponent<FMODAudioManager>();
  // Changed before the first frame, so the later check shows that starting the component does not
  // put the ramp back.
  audio->BillPitch = 1.5f;
  EXPECT_EQ(FMODAudioManager::Instance(), nullptr) << "not before it starts";
  Step();
  EXPECT_EQ(FMODAudioManager::Instance(), audio);
  EXPECT_FLOAT_EQ(audio->BillPitch, 1.5f) << "the bill ramp is set only at construction";

  // The new scene does not create an audio object, so an instance found after the load must be the
  // one that was there before.
  Scenes::Register("Next", [] { GameObject::Create("Other"); });
  Scenes::LoadAsync("Next");
  StepSeconds(0.5);
  ASSERT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_EQ(FMODAudioManager::Instance(), audio);
}

TEST_F(FMODAudioManagerTest, VolumeGettersWriteTheirDefaults) {
  FMODAudioManager* audio = Make();
  // Cleared after the manager has started, so the getters themselves meet missing entries and have
  // to write the defaults.
  Prefs::DeleteAll();
  EXPECT_FLOAT_EQ(audio->GetSoundsVolume(), 0.75f);
  EXPECT_FLOAT_EQ(audio->GetMusicVolume(), 1.0f);
  EXPECT_TRUE(Prefs::HasKey("SOUNDS_VOLUME"));
  EXPECT_TRUE(Prefs::HasKey("MUSIC_VOLUME"));
  // A later change is returned straight away, which shows that the getter does not keep the
  // earlier value.
  Prefs::SetFloat("SOUNDS_VOLUME", 0.1f);
  EXPECT_FLOAT_EQ(audio->GetSoundsVolume(), 0.1f);
}

TEST(FMODDictionaryTest, SixtyNineDistinctReferencesAllInTheCatalogueAsset) {
  auto catalog = SoundCatalog::Load();
  ASSERT_TRUE(catalog);
  FMODDictionary dictionary;
  auto entries = dictionary.Entries();
  // Adding or removing an event changes this number and the one below. Here it counts the entries,
  // while the set counts different paths, so a path used twice passes the first check and fails
  // the second.
  ASSERT_EQ(entries.size(), 69u);
  std::set<std::string> paths;
  for (const auto& [field, path] : entries) {
    SCOPED_TRACE(std::string(field));
    EXPECT_NE(catalog->Find(*path), nullptr);
    paths.insert(*path);
  }
  EXPECT_EQ(paths.size(), 69u);
  // Music has to be marked as looping in the asset, or it would end by itself like a one-shot.
  EXPECT_TRUE(catalog->Find(dictionary.BackgroundEventLegacy)->loop);
  EXPECT_TRUE(catalog->Find(dictionary.InGameBackgroundEvent)->loop);
}

}  // namespace
