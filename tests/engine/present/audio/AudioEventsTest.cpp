/*
 * Plays catalogue events through AudioEvents and checks both the instance handles and the record
 * of what was started. The fixture installs a three-event catalogue, CreateInstance hands out an
 * EventInstance for a path, start() adds an entry to the history, and stepping the engine takes
 * the instance from Starting to Playing and, unless it loops, to Stopped. The catalogue, the
 * instances and the history are shared state behind static calls, and Restart resets them.
 */
#include "engine/present/audio/AudioEvents.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class AudioEventsTest : public EngineTest {
 protected:
  // The small catalogue stands in for the one from the assets, so the tests can rely on exact
  // volumes, parameters and lengths. It has to be set again for each test, because a new run goes
  // back to the asset catalogue, which has no Pop event.
  void SetUp() override {
    EngineTest::SetUp();
    SoundCatalog catalog;
    catalog.Add("event:/SFX/Pop", {.volume = 0.5f, .parameters = {"Index"}, .is3D = false, .length = 0.5f, .loop = false});
    catalog.Add("event:/SFX/Link", {.volume = 1, .parameters = {"link_number"}, .is3D = true, .length = 1, .loop = false});
    catalog.Add("event:/Music/Menu", {.volume = 1, .parameters = {}, .is3D = false, .length = 2, .loop = true});
    AudioEvents::SetCatalog(catalog);
  }
};

TEST_F(AudioEventsTest, TheAuthoredCatalogueLoadsFromTheAssets) {
  std::optional<SoundCatalog> catalog = SoundCatalog::Load();
  ASSERT_TRUE(catalog);
  const SoundEventInfo* click = catalog->Find("event:/SFX/Click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->parameters, std::vector<std::string>{"Index"});
  const SoundEventInfo* music = catalog->Find("event:/Music/Menu");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->loop);
}

TEST_F(AudioEventsTest, ABadCatalogueIsLoggedAndRefused) {
  // Three ways to fail give an empty optional: a member of the wrong type, a root that is not an
  // object, and a file that is not there. The second argument of Parse is the name that the log
  // message shows.
  EXPECT_FALSE(SoundCatalog::Parse("{\"event:/SFX/A\": {\"volume\": \"loud\"}}", "test"));
  EXPECT_FALSE(SoundCatalog::Parse("[1, 2]", "test"));
  EXPECT_FALSE(SoundCatalog::Load("Sounds/none.json"));
  EXPECT_TRUE(Log::Contains("Sound catalogue unreadable: test"));
  EXPECT_TRUE(Log::Contains("Sound catalogue missing: Sounds/none.json"));
  std::optional<SoundCatalog> partial = SoundCatalog::Parse("{\"event:/SFX/A\": {\"length\": 3}}");
  ASSERT_TRUE(partial);
  EXPECT_FLOAT_EQ(partial->Find("event:/SFX/A")->volume, 1);  // missing members keep defaults
}

TEST_F(AudioEventsTest, AStartedInstancePlaysItsLengthAndIsRecorded) {
  EventInstance pop = AudioEvents::CreateInstance("event:/SFX/Pop");
  ASSERT_TRUE(pop.isValid());
  EXPECT_FLOAT_EQ(pop.getVolume(), 0.5f);  // the authored volume
  pop.setParameterByName("Index", 3);
  pop.setPitch(1.2f);
  pop.setVolume(0.25f);
  // Six frames before the start put a known time on the clock: at 60 frames a second, 6 / 60 = 0.1
  // s, the startTime expected below.
  Step(6);
  pop.start();
  EXPECT_EQ(pop.getPlaybackState(), PlaybackState::Starting);
  Step();
  EXPECT_EQ(pop.getPlaybackState(), PlaybackState::Playing);
  EXPECT_EQ(AudioEvents::ActiveCount(), 1);

  ASSERT_EQ(AudioEvents::History().size(), 1u);
  // The entry holds the values in force at start(): volume 0.25 as set on the instance, not the
  // authored 0.5.
  const PlayedSound& played = AudioEvents::History()[0];
  EXPECT_EQ(played.path, "event:/SFX/Pop");
  EXPECT_FLOAT_EQ(played.volume, 0.25f);
  EXPECT_FLOAT_EQ(played.pitch, 1.2f);
  EXPECT_FLOAT_EQ(played.parameters.at("Index"), 3);
  EXPECT_NEAR(played.startTime, 0.1, 1e-6);

  // One frame has already played, so another 0.5 s surely passes the 0.5 s length of Pop.
  StepSeconds(0.5);
  EXPECT_EQ(pop.getPlaybackState(), PlaybackState::Stopped);
  EXPECT_EQ(AudioEvents::ActiveCount(), 0);
  EXPECT_TRUE(pop.isValid());  // not released: kept for another start
  // The same handle starts a second time and adds a second history entry, so CountPlayed counts
  // starts and not instances.
  pop.start();
  EXPECT_EQ(AudioEvents::CountPlayed("event:/SFX/Pop"), 2);
}

TEST_F(AudioEventsTest, ReleasedInstancesAreFreedOnceStopped) {
  EventInstance oneShot = AudioEvents::CreateInstance("event:/SFX/Link");
  oneShot.set3DAttributes({1, 2, 0});
  oneShot.start();
  // Releasing a playing instance only marks it: the handle stays valid until the 1 s sound has
  // ended, which the 1.1 s below covers. The history entry outlives the instance.
  oneShot.release();
  EXPECT_TRUE(oneShot.isValid());
  StepSeconds(1.1);
  EXPECT_FALSE(oneShot.isValid());
  EXPECT_EQ(AudioEvents::InstanceCount(), 0);
  EXPECT_EQ(AudioEvents::History().back().position, Vector3(1, 2, 0));

  EventInstance never = AudioEvents::CreateInstance("event:/SFX/Link");
  never.release();  // never started: freed at once
  EXPECT_FALSE(never.isValid());
}

TEST_F(AudioEventsTest, LoopsPlayUntilStoppedWithOrWithoutFade) {
  EventInstance music = AudioEvents::CreateInstance("event:/Music/Menu");
  music.start();
  music.release();
  // Ten seconds are five lengths of the 2 s loop. Neither reaching the end of the length nor the
  // earlier release stops it.
  StepSeconds(10);
  EXPECT_EQ(music.getPlaybackState(), PlaybackState::Playing);
  // Stopping with true passes through Stopping first. The next step ends it, and since it was
  // already released the handle turns invalid then. With false, as below, the state is Stopped at
  // once.
  music.stop(true);
  EXPECT_EQ(music.getPlaybackState(), PlaybackState::Stopping);
  Step();
  EXPECT_FALSE(music.isValid());

  EventInstance again = AudioEvents::CreateInstance("event:/Music/Menu");
  again.start();
  Step();
  again.stop(false);
  EXPECT_EQ(again.getPlaybackState(), PlaybackState::Stopped);
}

TEST_F(AudioEventsTest, UnknownEventsAndParametersAreHarmless) {
  EventInstance missing = AudioEvents::CreateInstance("event:/SFX/Nope");
  // The second request for the same unknown path must not log again, hence the count of 1 below.
  AudioEvents::CreateInstance("event:/SFX/Nope");
  EXPECT_FALSE(missing.isValid());
  missing.setVolume(2);
  missing.start();
  missing.release();
  EXPECT_EQ(missing.getPlaybackState(), PlaybackState::Stopped);
  EXPECT_TRUE(AudioEvents::History().empty());
  EXPECT_EQ(Log::Count("Sound event not in the catalogue: event:/SFX/Nope"), 1);

  EventInstance pop = AudioEvents::CreateInstance("event:/SFX/Pop");
  // Volume is not among the parameters the catalogue lists for Pop, so the value is not stored:
  // the call is logged and reading it back gives 0.
  pop.setParameterByName("Volume", 1);
  EXPECT_TRUE(Log::Contains("event:/SFX/Pop has no parameter \"Volume\""));
  EXPECT_FLOAT_EQ(pop.getParameterByName("Volume"), 0);
}

TEST_F(AudioEventsTest, ALongRunKeepsOnlyTheLatestSounds) {
  EventInstance pop = AudioEvents::CreateInstance("event:/SFX/Pop");
  // The history may grow to twice kHistoryKept before old entries go, so its size is checked after
  // each start. The loop index serves as the volume, which lets the last check prove that the
  // newest entry survived the trimming.
  for (size_t i = 0; i < 5 * AudioEvents::kHistoryKept; ++i) {
    pop.setVolume(static_cast<float>(i));
    pop.start();
    ASSERT_LE(AudioEvents::History().size(), 2 * AudioEvents::kHistoryKept);
  }
  ASSERT_GE(AudioEvents::History().size(), AudioEvents::kHistoryKept);
  EXPECT_FLOAT_EQ(AudioEvents::History().back().volume, static_cast<float>(5 * AudioEvents::kHistoryKept - 1));
}

TEST_F(AudioEventsTest, ANewAppStartsWithNothingPlayed) {
  AudioEvents::CreateInstance("event:/SFX/Pop").start();
  // This instance is neither started nor released, so only the restart can make its handle
  // invalid.
  EventInstance old = AudioEvents::CreateInstance("event:/SFX/Pop");
  Restart();
  EXPECT_TRUE(AudioEvents::History().empty());
  EXPECT_FALSE(old.isValid());
  EXPECT_TRUE(AudioEvents::HasEvent("event:/SFX/Click"));  // the asset catalogue again
  EXPECT_FALSE(AudioEvents::HasEvent("event:/SFX/Pop"));
}

}  // namespace
